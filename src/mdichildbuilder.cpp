#include "mdichildbuilder.h"

MdiChildBuilder::MdiChildBuilder(QWidget *parent)
    : QMainWindow(parent)
{
}
