/*
 * Lists, in toolbox order, the control kinds the dialog designer offers, each with its tool tip,
 * icon file, default size and a factory for its widget, and finds kinds by name or by the drag
 * format a drop carries. The table is built on the first call and lives for the process, so
 * pointers into it stay valid.
 */
#include "designerkinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// Serves the kinds that need nothing beyond the widget's parent constructor.
template<class W>
QWidget *plain(QWidget *parent)
{
    return new W(parent);
}

QWidget *passwordEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// A label without text or picture draws nothing at all: its outline shows
// where it is, so that it can be found and pressed again.
QWidget *outlinedLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

// The orientation is fixed per instantiation, so each scroll-bar kind gets its own factory with
// the plain signature.
template<Qt::Orientation orientation>
QWidget *scrollBar(QWidget *parent)
{
    return new QScrollBar(orientation, parent);
}

} // namespace

const QVector<DesignerKind> &designerKinds()
{
    // Tab Page and Menubar have no size and a null create, which makes them not droppable.
    static const QVector<DesignerKind> kinds{
        {"button", "Button", "button.bmp", {75, 23}, plain<QPushButton>},
        {"edit", "Edit Box", "edit.bmp", {100, 20}, plain<QLineEdit>},
        {"pass", "Password Edit Box", "pass.bmp", {100, 20}, passwordEdit},
        {"rich", "Rich Edit Box", "rich.bmp", {104, 84}, plain<QTextEdit>},
        {"text", "Label", "text.bmp", {56, 14}, outlinedLabel},
        {"link", "Hyperlink Label", "link.bmp", {56, 14}, outlinedLabel},
        {"combo", "Combo Box", "combo.bmp", {131, 24}, plain<QComboBox>},
        {"list", "List Box", "list.bmp", {100, 80}, plain<QListWidget>},
        {"checkList", "Check List Box", "checkList.bmp", {100, 80}, plain<QListWidget>},
        {"check", "Check Box", "check.bmp", {88, 19}, plain<QCheckBox>},
        {"radioList", "Radio List Box", "radioList.bmp", {100, 80}, plain<QListWidget>},
        {"radio", "Radio Button", "radio.bmp", {99, 19}, plain<QRadioButton>},
        {"icon", "Image Icon", "icon.bmp", {150, 150}, outlinedLabel},
        {"box", "Group Box", "box.bmp", {100, 80}, plain<QGroupBox>},
        {"tab", "Tab Control", "tab.bmp", {150, 120}, plain<QTabWidget>},
        {"tabPage", "Tab Page", "tabPage.bmp", {}, nullptr},
        {"vscroll", "Vertical Scroll Bar", "vscroll.bmp", {16, 160}, scrollBar<Qt::Vertical>},
        {"hscroll", "Horizontal Scroll Bar", "hscroll.bmp", {160, 16}, scrollBar<Qt::Horizontal>},
        {"menu", "Menubar", "menu.png", {}, nullptr},
    };
    return kinds;
}

const DesignerKind *designerKind(const QString &name)
{
    for (const DesignerKind &kind : designerKinds()) {
        // A linear scan; the first match wins, and the pointer refers into the static table.
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

QString designerFormat(const QString &kind)
{
    return QStringLiteral("gui/") + kind;
}

QString droppableKindIn(const QMimeData &data)
{
    for (const DesignerKind &kind : designerKinds()) {
        // Kinds that are not droppable are skipped: data carrying only gui/tabPage yields an empty
        // string.
        if (kind.droppable() && data.hasFormat(designerFormat(kind.name)))
            return kind.name;
    }
    return QString();
}

bool isScrollingKind(const QString &kind)
{
    // Each of these four is built on a scroll area widget, a QTextEdit or a QListWidget.
    return kind == QLatin1String("rich") || kind == QLatin1String("list") || kind == QLatin1String("checkList")
           || kind == QLatin1String("radioList");
}
