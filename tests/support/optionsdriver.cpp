/*
 * Builds the main window over a desktop without mIRC, moves combo boxes by key presses, and turns
 * highlight formats into strings that can be compared.
 */
#include "optionsdriver.h"

#include "mainwindow.h"
#include "nomirclink.h"
#include "themestore.h"

#include <QComboBox>
#include <QTest>
#include <QTextCharFormat>

namespace OptionsDriver {

// The fake desktop is created in the initializer list, so it is installed before the window is
// built.
Host::Host()
    : noMirc(new NoMircLink)
{
    initFormatNames();
    mainWindow.reset(new MainWindow);
}

Host::~Host() = default;

void chooseEntry(QComboBox *combo, int entry)
{
    // Each press moves one entry: going from index 1 to entry 3 takes two Down presses.
    while (combo->currentIndex() < entry)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > entry)
        QTest::keyClick(combo, Qt::Key_Up);
}

QString look(const QTextCharFormat &format)
{
    const QFont font = format.font();
    // Colours are written with alpha as hex and styles as their enum numbers, so two formats give
    // the same text only when every listed property matches.
    return QStringLiteral("bg %1/%2 fg %3/%4 line %5 style %6 underline %7 font %8 %9pt weight %10 "
                          "italic %11 overline %12 strikeout %13")
        .arg(format.background().color().name(QColor::HexArgb))
        .arg(int(format.background().style()))
        .arg(format.foreground().color().name(QColor::HexArgb))
        .arg(int(format.foreground().style()))
        .arg(format.underlineColor().name(QColor::HexArgb))
        .arg(int(format.underlineStyle()))
        .arg(format.fontUnderline())
        .arg(font.family())
        .arg(font.pointSize())
        .arg(format.fontWeight())
        .arg(format.fontItalic())
        .arg(format.fontOverline())
        .arg(format.fontStrikeOut());
}

QStringList themeLooks()
{
    QStringList looks;
    // Kept in themeFormats order, so two lists compare category by category.
    for (const QTextCharFormat &format : themeFormats)
        looks << look(format);
    return looks;
}

} // namespace OptionsDriver
