/*
 * Registers both embedded resource collections, the program's and its translations.
 */
#include "appresources.h"

#include <QtCore/qglobal.h>

void registerResources()
{
    Q_INIT_RESOURCE(pendra);
    Q_INIT_RESOURCE(pendra_translations);
}
