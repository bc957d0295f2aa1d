/*
 * Drives an editor window for typing tests. The constructor builds a remote or alias editor
 * window, shows and activates it, and gives its main view the focus. setState loads a marked text
 * and places the caret. type and key send key clicks to whichever of popup or view a keyboard
 * would reach. state, openCompleter and popupRows read back the result. The caret mark and the
 * two-character ^K form of control code 0x03 convert both ways between setState and state, so
 * expected texts compare directly.
 */
#include "typingfixture.h"

#include "calltip.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "msltexteditor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>

namespace {

const QChar colorCode(0x03);
const QChar caretMark(0xA6); // ¦

// The receiver of a key: the open popup (it hands the key to the view first,
// as its completer does) or the view.
QWidget *keyTarget(QWidget *view)
{
    QWidget *popup = QApplication::activePopupWidget();
    return popup ? popup : view;
}

// Shift goes with capitals and with the shifted signs of a US layout.
bool needsShift(QChar ch)
{
    return ch.isUpper() || QStringLiteral("~!@#$%^&*()_+{}|:\"<>?").contains(ch);
}

} // namespace

TypingFixture::TypingFixture(Kind kind)
{
    if (kind == Remote) {
        auto *remote = new MdiChildEditor(nullptr);
        view = remote->mainView;
        window = remote;
    } else {
        auto *alias = new MdiChildAliasEditor(nullptr);
        view = alias->mainView;
        window = alias;
    }
    // If activation or focus fails, QVERIFY marks the test failed and returns early from the
    // constructor.
    window->resize(600, 400);
    window->show();
    QApplication::setActiveWindow(window);
    view->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(view->hasFocus());
}

TypingFixture::~TypingFixture()
{
    delete window;
}

void TypingFixture::setState(const QString &marked)
{
    // Popups of any window, this one's or another fixture's.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->hide();
    view->callTip->hide();
    view->setReadOnly(false);
    // These flags are cleared so that one case's typing does not carry into the next.
    view->parenAutoClosed = false;
    view->braceTyped = false;
    QApplication::setActiveWindow(window);
    view->setFocus();
    QString text = marked;
    text.replace(QLatin1String("^K"), colorCode);
    // The caret position is the mark's index, counted after ^K has become one character. For
    // example, "ab^K¦c" becomes "ab", 0x03, "c" with the caret at 3.
    const int caret = text.indexOf(caretMark);
    text.remove(caret, 1);
    view->setPlainText(text);
    QTextCursor c(view->document());
    c.setPosition(caret);
    view->setTextCursor(c);
}

QString TypingFixture::state() const
{
    QString text = view->toPlainText();
    // The mark is inserted before 0x03 is written back as ^K, so the position counts the control
    // code as one character.
    text.insert(view->textCursor().position(), caretMark);
    return text.replace(colorCode, QLatin1String("^K"));
}

void TypingFixture::type(const QString &keys)
{
    for (const QChar ch : keys) {
        // The named control characters and the two arrows become key presses; everything else is
        // clicked as a character.
        switch (ch.unicode()) {
        case '\n':
            key(Qt::Key_Return);
            break;
        case '\t':
            key(Qt::Key_Tab);
            break;
        case '\b':
            key(Qt::Key_Backspace);
            break;
        case 0x1b:
            key(Qt::Key_Escape);
            break;
        case 0x2190: // ←
            key(Qt::Key_Left);
            break;
        case 0x2192: // →
            key(Qt::Key_Right);
            break;
        default:
            // Other characters are clicked on the open popup when there is one, else on the view.
            QTest::keyClick(keyTarget(view), ch.toLatin1(), needsShift(ch) ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
}

void TypingFixture::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyTarget(view), key, modifiers);
}

QCompleter *TypingFixture::openCompleter() const
{
    // The five completers are checked in this order, and the first whose popup is visible is
    // returned. A null completer is skipped.
    for (QCompleter *c : {view->comCompleter, view->propCompleter, view->identCompleter, view->colorCompleter,
                          view->varCompleter}) {
        if (c && c->popup()->isVisible())
            return c;
    }
    return nullptr;
}

QStringList TypingFixture::popupRows() const
{
    QStringList rows;
    if (QCompleter *c = openCompleter()) {
        // The rows come from the completion model, which holds the entries left after the
        // completer's prefix filter, in the order the popup shows them.
        const QAbstractItemModel *list = c->completionModel();
        for (int i = 0; i < list->rowCount(); ++i)
            rows << list->index(i, 0).data().toString();
    }
    return rows;
}
