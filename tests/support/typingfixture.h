#ifndef TYPINGFIXTURE_H
#define TYPINGFIXTURE_H

#include <QString>
#include <QtTest>

class MdiChildEditor;
class MdiChildAliasEditor;
class MslTextEditor;
class QCompleter;

// A script window of either kind, shown and active, whose main view (with the
// window's own checker) has the keyboard focus. Keys go where a keyboard's
// go: to the open completion popup when there is one, else to the view.
// One window serves many cases: setState starts each afresh.
//
// Texts with a caret are written with "¦" for it (a "|" is the script's own
// pipe); control code 0x03 as "^K".
class TypingFixture
{
public:
    enum Kind { Remote, AliasFile };
    explicit TypingFixture(Kind kind = Remote);
    ~TypingFixture();
    TypingFixture(const TypingFixture &) = delete;
    TypingFixture &operator=(const TypingFixture &) = delete;

    // Closes every popup and the call tip, makes the view editable with its
    // typing flags clear, replaces the text (the checker checks it) and puts
    // the caret at the "¦".
    void setState(const QString &marked);
    QString state() const;

    // Each character is its own key: "\n" Return, "\t" Tab, "\b" Backspace,
    // "\x1b" Escape, "←" and "→" the Left and Right arrow keys; capital
    // letters and the shifted signs of a US keyboard carry Shift.
    void type(const QString &keys);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The visible popup's completer among the view's five, or null.
    QCompleter *openCompleter() const;
    // The rows the open popup lists, in order.
    QStringList popupRows() const;

    MslTextEditor *view = nullptr;

private:
    QWidget *window = nullptr;
};

#endif // TYPINGFIXTURE_H
