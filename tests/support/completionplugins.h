#ifndef COMPLETIONPLUGINS_H
#define COMPLETIONPLUGINS_H

#include "plugindll.h"

#include <QtTest>

// Loads the plugins of the completion and call-tip tests (tests/plugins:
// tips.so and nulls/nulllists.so) as the workbench loads its own at start:
// from "plugins" below the program's folder.
inline void loadCompletionPlugins()
{
    loadPlugins(QStringLiteral(PENDRA_BINARY_DIR "/tests/plugins/completion"));
    QCOMPARE(loadedPlugins.size(), 2);
}

#endif // COMPLETIONPLUGINS_H
