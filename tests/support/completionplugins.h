#ifndef COMPLETIONPLUGINS_H
#define COMPLETIONPLUGINS_H

#include "plugindll.h"

#include <QDir>
#include <QtTest>

// Loads the plugins of the completion and call-tip tests (tests/plugins:
// tips.so and nulls/nulllists.so) as the workbench loads its own at start:
// from "plugins" below the working folder.
inline void loadCompletionPlugins()
{
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(PENDRA_BINARY_DIR "/tests/plugins/completion")));
    loadPlugins();
    QVERIFY(QDir::setCurrent(saved));
    QCOMPARE(loadedPlugins.size(), 2);
}

#endif // COMPLETIONPLUGINS_H
