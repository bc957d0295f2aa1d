#include "scriptwindow.h"

#include "asyntaxer.h"
#include "calltip.h"
#include "configstore.h"
#include "deferrediconengine.h"
#include "dialogseam.h"
#include "documenttext.h"
#include "fileidentity.h"
#include "gotovalidator.h"
#include "navigatorlist.h"
#include "lineeditbtn.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "mircinstance.h"
#include "mirclink.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "panelrows.h"
#include "pathlabel.h"
#include "scriptfile.h"
#include "scriptnavigator.h"
#include "scriptsearch.h"
#include "sharedsizelabel.h"
#include "statusrow.h"
#include "statuslabel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// The room QStatusBar leaves between the widgets it holds.
constexpr int statusBarSpacing = 6;
// The room above, below and between the rows of a panel, and between its columns.
constexpr int panelRowSpacing = 4;
constexpr int panelColumnSpacing = 6;

QPalette panelPalette()
{
    QLinearGradient gradient(0, 0, 0, 10);
    gradient.setColorAt(0, QColor(217, 217, 217));
    gradient.setColorAt(1, QColor(92, 92, 92));
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(gradient));
    palette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    return palette;
}

QLabel *whiteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

// The suffix a file filter's pattern names: ".mrc" of "mIRC Scripts File (*.mRC)".
QString filterSuffix(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*(\\.[^ ;)]+)\\)"));
    return pattern.match(filter).captured(1).toLower();
}

// The panels' images, one for every window of the process.
QIcon findIcon(const char *file)
{
    return DeferredIconEngine::shared(QStringLiteral(":/find/resources/img_assets/editor/find/") + QLatin1String(file));
}

} // namespace

QPushButton *panelPictureButton(const QIcon &icon, const QString &tip, QWidget *parent)
{
    auto *button = new QPushButton(icon, QString(), parent);
    button->setMaximumWidth(17);
    button->setFlat(true);
    // It shows no text: the tooltip says what it does, and a screen reader the same.
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

namespace {

QPushButton *closeButton(const ScriptWindowTexts &t, QWidget *parent)
{
    return panelPictureButton(findIcon("close.png"), t.closePanel, parent);
}

// The panels are held to a height a little above their rows': the style's
// room above, below and between the rows would cut their buttons short.
void setPanelLayout(QWidget *content, QGridLayout *grid)
{
    content->setLayout(grid);
    QMargins margins = grid->contentsMargins();
    margins.setTop(panelRowSpacing);
    margins.setBottom(panelRowSpacing);
    grid->setContentsMargins(margins);
    grid->setVerticalSpacing(panelRowSpacing);
}

QDockWidget *bottomPanel(QMainWindow *w, const QString &title, int maximumHeight)
{
    auto *dock = new QDockWidget(title, w);
    // No title bar shows. The dock counts its title bar's height in with the
    // contents', and a widget without a layout gives it as -1: one pixel of
    // the contents would be cut off.
    auto *noTitle = new QWidget(w);
    (new QHBoxLayout(noTitle))->setContentsMargins(0, 0, 0, 0);
    dock->setTitleBarWidget(noTitle);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    dock->setMaximumHeight(maximumHeight);
    return dock;
}

// The panel is no higher than its drawn form, unless its rows need more in
// the window's font: then as high as they need (a large interface font).
void keepPanelHeight(QDockWidget *dock)
{
    // The dock's own size hint is held to its highest; its title bar takes no room.
    dock->setMaximumHeight(qMax(dock->maximumHeight(), dock->widget()->sizeHint().height()));
}

// A key's text read once per process: every window makes the same shortcuts.
QKeySequence keySequence(const QString &key)
{
    static QHash<QString, QKeySequence> read;
    auto found = read.constFind(key);
    if (found == read.constEnd())
        found = read.insert(key, QKeySequence(key));
    return *found;
}

template<class W>
QShortcut *windowShortcut(W *w, const QString &key, void (W::*slot)())
{
    auto *shortcut = new QShortcut(keySequence(key), w);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, w, slot);
    return shortcut;
}

} // namespace

ScriptWindowTexts ScriptWindowTexts::current()
{
    ScriptWindowTexts t;
    t.saveChangesTitle = tr("Save Changes?");
    t.saveChangesText = tr("Do you want to save changes you have made to %1?");
    t.tooLargeTitle = tr("File Too Large");
    t.tooLargeText = tr("An mIRC script file should not exceed 1048576 bytes.\nThis file is %1 bytes.");
    t.invalidTitle = tr("Invalid File Format Detected");
    t.invalidText = tr("The file specified does not appear to be a valid script file format.");
    t.unreadableTitle = tr("Error opening file");
    t.unreadableText = tr("The file `%1' cannot be read.");
    t.notRegularText = tr("`%1' is not a regular file.");
    t.linkLoopText = tr("`%1' cannot be opened: its symbolic links lead back to themselves.");
    t.missingTitle = tr("File Not Found");
    t.missingText = tr("`%1' does not exist.\nThe document starts empty, and saving it creates the file.");
    t.saveCaption = tr("Save File");
    t.filter = tr("mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)");
    t.readOnlyTitle = tr("Error Saving File");
    t.readOnlyText = tr("You've modified a file which is Read-Only. \nDo you want to save it to another location?\n`%1'.");
    t.newLocationCaption = tr("Select New Save Location");
    t.saveErrorTitle = tr("Error saving file");
    t.saveErrorText = tr("Error accessing file `%1'");
    t.reloadedUnchanged = tr("The file on disk was left unchanged and has been loaded again in every mIRC it was "
                             "unloaded from.");
    t.notReloadedEverywhere = tr("The file on disk was left unchanged, but not every mIRC it was unloaded from took "
                                 "it back: load it there again.");
    t.replaceTitle = tr("Replace File?");
    t.replaceText = tr("`%1' already exists.\nDo you want to replace it?");
    t.changedTitle = tr("File Changed on Disk");
    t.changedText = tr("`%1' has been changed by another program since it was opened or last saved.\n"
                       "Do you want to overwrite it?");
    t.encodingTitle = tr("Save as UTF-8?");
    t.encodingText = tr("The text holds characters that the encoding of `%1' (Windows-1252) cannot store.\n"
                        "Do you want to save the file as UTF-8?");
    t.gotoTitle = tr("Goto");
    t.gotoLine = tr("Goto Line:");
    t.go = tr("Go");
    t.positioningType = tr("Positioning Type:");
    t.line = tr("Line");
    t.offset = tr("Offset");
    t.youAreAt = tr("You are at:");
    t.furthest = tr("Furthest:");
    t.searchTitle = tr("Search");
    t.find = tr("Find:");
    t.previous = tr("previous");
    t.next = tr("next");
    t.replaceWith = tr("Replace with:");
    t.replace = tr("replace");
    t.replaceAll = tr("replace all");
    t.caseSensitive = tr("Case Sensitive");
    t.regularExpression = tr("Regular Expression");
    t.wholeWords = tr("Whole words");
    t.identifierSearch = tr("Identifier search");
    t.variableSearch = tr("Variable search");
    t.closePanel = tr("Close");
    t.searchModeTip = tr("Search mode: right-click to choose");
    t.pinTip = tr("Keep the matches marked after each jump to a match");
    t.highlighterTip = tr("Keep the matches marked while the cursor moves");
    t.alias = tr("Alias");
    t.onEvent = tr("On Event");
    t.level = tr("Level");
    t.menu = tr("Menu");
    t.rawEvent = tr("Raw Event");
    t.ctcpEvent = tr("CTCP Event");
    return t;
}

ScriptWindowTexts::PanelKeys ScriptWindowTexts::panelKeys()
{
    return {tr("Ctrl+F", "Find"), tr("Esc", "Close Find"), tr("Shift+F3", "Previous"), tr("F3", "Next"),
            tr("Ctrl+G", "GoTo")};
}

QString ScriptWindowTexts::positionText(int line, int column)
{
    return tr("Ln %1, Col %2 ").arg(line).arg(column);
}

QString ScriptWindowTexts::sizeText(int characters)
{
    return tr("  Size: %1 ").arg(scriptSizeText(characters));
}

QString ScriptWindowTexts::totalMatchesText(int count)
{
    return tr("Total Matches: %1").arg(count);
}

QString ScriptWindowTexts::encodingName(ScriptEncoding encoding)
{
    switch (encoding) {
    case ScriptEncoding::Utf8WithBom:
        return tr("UTF-8 with BOM");
    case ScriptEncoding::Windows1252:
    case ScriptEncoding::Windows1252WithBom:
        return tr("Windows-1252");
    case ScriptEncoding::Utf8:
        break;
    }
    return tr("UTF-8");
}

QString scriptSizeText(int n)
{
    if (n < 1024)
        return QString::number(double(n), 'g', 6) + QLatin1String(" B");
    if (n < 1048576)
        return QString::number(n / 1024.0, 'f', 2) + QLatin1String(" KB");
    return QString::number(n / 1048576.0, 'f', 2) + QLatin1String(" MB");
}

template<class W>
void ScriptWindow<W>::buildStatusBar(W *w)
{
    auto *bar = new QStatusBar(w);
    // The status labels fill their background so that a new text repaints
    // them alone; the bar fills its own with the same colour, so that they
    // show no box on whatever the window lies on (a tab page's frame is
    // lighter than a window).
    bar->setAutoFillBackground(true);
    // The bar lays itself out anew for every widget added to it: the labels
    // on the left come in one row, spaced as the bar spaces its widgets.
    auto *left = new StatusRow(bar);
    QHBoxLayout *row = left->labels();
    row->setSpacing(statusBarSpacing);
    // Made in their place in the bar, whose font they show, so that they
    // measure their texts once. Room for a caret on line 99999 and for the
    // largest file mIRC reads.
    QWidget *place = row->parentWidget();
    w->positionLabel = new StatusLabel(ScriptWindowTexts::positionText(99999, 999), place);
    w->sizeLabel = new StatusLabel(ScriptWindowTexts::sizeText(1048575), place);
    w->pathLabel = new PathLabel(place);
    w->matchesLabel = new StatusLabel(ScriptWindowTexts::totalMatchesText(9999), place);
    for (QLabel *label : {static_cast<QLabel *>(w->positionLabel), static_cast<QLabel *>(w->sizeLabel), w->pathLabel,
                          static_cast<QLabel *>(w->matchesLabel)})
        row->addWidget(label);
    bar->addWidget(left);
    w->encodingLabel = new SharedSizeLabel(bar);
    bar->addPermanentWidget(w->encodingLabel);
    w->setStatusBar(bar);
    // The size and the open go-to panel's values follow every edit, also those
    // that leave the caret where it stands (Delete, an edit behind it), after
    // which no caret move refreshes them. The main view reports the edits of
    // the split view too, which shares its document.
    QObject::connect(w->mainView, &QPlainTextEdit::textChanged, w, [w] {
        showSize(w);
        if (w->gotoDock && w->gotoDock->isVisible())
            showGotoValues(w, w->currentEditor());
    });
}

template<class W>
void ScriptWindow<W>::showSize(W *w)
{
    w->sizeLabel->setStatusText(ScriptWindowTexts::sizeText(w->mainView->document()->characterCount() - 1));
}

template<class W>
void ScriptWindow<W>::buildBlockList(W *w, QVBoxLayout *central)
{
    const auto frame = [](QWidget *parent) {
        auto *made = new QWidget(parent);
        (new QVBoxLayout(made))->setContentsMargins(0, 0, 0, 0);
        return made;
    };
    QWidget *outer = frame(central->parentWidget());
    QWidget *styled = outer;
    if (const std::optional<QFont> font = W::blockListFont()) {
        outer->setFont(*font);
        styled = frame(outer);
        outer->layout()->addWidget(styled);
    }
    // The list and everything in it, as a sheet without a selector set on the list reaches.
    // Its text takes the desktop's colour, as its background does: a fixed
    // black was unreadable on a dark desktop's dark list.
    styled->setStyleSheet(
        QStringLiteral("QComboBox, QComboBox * { border:1px solid #DBDDE6;border-radius: 0px;padding:1px; }"));
    auto *list = new typename W::BlockList(styled);
    w->blockCombo = list;
    QObject::connect(list, &NavigatorList::aboutToChoose, w, [w] { refillBlockList(w); });
    styled->layout()->addWidget(w->blockCombo);
    // As high as the list: the frames take no room from the view.
    for (QWidget *made = styled; made != central->parentWidget(); made = made->parentWidget())
        made->setSizePolicy(w->blockCombo->sizePolicy());
    central->addWidget(outer);
}

template<class W>
void ScriptWindow<W>::buildPanelShortcuts(W *w)
{
    const ScriptWindowTexts::PanelKeys keys = ScriptWindowTexts::panelKeys();
    w->findShortcut = windowShortcut(w, keys.find, &W::openSearchBox);
    w->closeShortcut = windowShortcut(w, keys.closeFind, &W::closExtraBoxes);
    w->prevShortcut = windowShortcut(w, keys.previous, &W::search_prev);
    w->nextShortcut = windowShortcut(w, keys.next, &W::search_next);
    w->gotoShortcut = windowShortcut(w, keys.gotoLine, &W::showGoto);
}

template<class W>
QDockWidget *ScriptWindow<W>::searchPanel(W *w)
{
    if (!w->searchDock)
        w->buildSearchDock();
    return w->searchDock;
}

template<class W>
QDockWidget *ScriptWindow<W>::gotoPanel(W *w)
{
    if (!w->gotoDock)
        w->buildGotoDock();
    return w->gotoDock;
}

template<class W>
void ScriptWindow<W>::buildSearchDock(W *w)
{
    const ScriptWindowTexts t = ScriptWindowTexts::current();
    w->searchDock = bottomPanel(w, t.searchTitle, 75);
    auto *content = new QWidget(w->searchDock);
    auto *grid = new QGridLayout;

    // Made in its place, as it styles itself (see buildBlockList).
    w->searchEdit = new LineEditBtn(content);
    w->searchEdit->setButtonIcon(DeferredIconEngine::shared(ScriptSearch::modeIcon(PlainSearch)), QSize(16, 16));
    w->searchEdit->setHideWhenEmpty(false);
    // The field's one button: the picture of the search mode, whose menu a right click opens.
    if (auto *side = w->searchEdit->template findChild<QToolButton *>()) {
        side->setToolTip(t.searchModeTip);
        side->setAccessibleName(t.searchModeTip);
    }
    QObject::connect(w->searchEdit, SIGNAL(sideBtnCustomContext(QPoint)), w, SLOT(searchSelectionClicked(QPoint)));
    QObject::connect(w->searchEdit, SIGNAL(textChanged(QString)), w, SLOT(search_change()));
    auto *previous = new QPushButton(findIcon("previous.png"), t.previous, content);
    auto *next = new QPushButton(findIcon("next.png"), t.next, content);
    QObject::connect(w->searchEdit, SIGNAL(returnPressed()), w, SLOT(search_enter()));
    QObject::connect(previous, SIGNAL(clicked()), w, SLOT(search_prev()));
    QObject::connect(next, SIGNAL(clicked()), w, SLOT(search_next()));

    w->replaceEdit = new QLineEdit(content);
    auto *replace = new QPushButton(t.replace, content);
    QObject::connect(replace, SIGNAL(clicked()), w, SLOT(search_replace()));
    auto *replaceAll = new QPushButton(t.replaceAll, content);
    QObject::connect(replaceAll, SIGNAL(clicked()), w, SLOT(search_replaceAll()));
    QPushButton *close = closeButton(t, content);
    QObject::connect(close, SIGNAL(clicked()), w, SLOT(closExtraBoxes()));

    // Each field is named by its label, for a screen reader too.
    QLabel *findLabel = whiteLabel(t.find, content);
    findLabel->setBuddy(w->searchEdit);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(w->searchEdit, 0, 1);
    grid->addWidget(previous, 0, 2);
    grid->addWidget(next, 0, 3);
    grid->addWidget(close, 0, W::searchCloseColumn);
    QLabel *replaceLabel = whiteLabel(t.replaceWith, content);
    replaceLabel->setBuddy(w->replaceEdit);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(w->replaceEdit, 1, 1);
    grid->addWidget(replace, 1, 2);
    grid->addWidget(replaceAll, 1, 3);
    content->setPalette(panelPalette());
    content->setAutoFillBackground(true);
    setPanelLayout(content, grid);
    w->searchDock->setWidget(content);
    keepPanelHeight(w->searchDock);
    w->addDockWidget(Qt::BottomDockWidgetArea, w->searchDock);
    w->searchDock->hide();
}

template<class W>
ScriptSearch ScriptWindow<W>::search(W *w)
{
    searchPanel(w);
    return ScriptSearch(w->currentEditor(), w->searchMode, w->searchEdit->text(), W::searchRules);
}

template<class W>
void ScriptWindow<W>::openSearchBox(W *w)
{
    w->closExtraBoxes();
    searchPanel(w)->show();
    w->searchEdit->setFocus(Qt::OtherFocusReason);
    w->searchEdit->selectAll();
}

template<class W>
void ScriptWindow<W>::searchChange(W *w)
{
    const int count = search(w).markAll();
    w->matchesLabel->setStatusText(ScriptWindowTexts::totalMatchesText(count));
}

template<class W>
void ScriptWindow<W>::searchStep(W *w, bool backward, bool keepFocus)
{
    search(w).go(backward);
    if (!keepFocus)
        w->currentEditor()->setFocus(Qt::OtherFocusReason);
}

template<class W>
void ScriptWindow<W>::searchReplace(W *w)
{
    search(w).replace(w->replaceEdit->text());
    w->currentEditor()->setFocus(Qt::OtherFocusReason);
}

template<class W>
void ScriptWindow<W>::searchReplaceAll(W *w)
{
    search(w).replaceAll(w->replaceEdit->text());
}

template<class W>
void ScriptWindow<W>::searchModeMenu(W *w, QPoint p)
{
    searchPanel(w);
    const ScriptWindowTexts t = ScriptWindowTexts::current();
    QMenu menu(w);
    const QList<QPair<int, QString>> choices = {{CaseSensitiveSearch, t.caseSensitive},
                                                {RegExpSearch, t.regularExpression},
                                                {WholeWordSearch, t.wholeWords},
                                                {IdentifierSearch, t.identifierSearch},
                                                {VariableSearch, t.variableSearch}};
    for (const auto &choice : choices) {
        QAction *action =
            menu.addAction(DeferredIconEngine::shared(ScriptSearch::modeIcon(choice.first)), choice.second);
        action->setCheckable(true);
        action->setChecked(choice.first == w->searchMode);
        action->setData(choice.first);
    }
    const QPoint at = w->searchEdit->mapToGlobal(p) + QPoint(w->searchEdit->width(), 0);
    const QAction *chosen = menu.exec(at);
    if (!chosen)
        return;
    w->searchMode = ScriptSearch::modeAfterChoice(w->searchMode, chosen->data().toInt());
    w->searchEdit->setButtonIcon(DeferredIconEngine::shared(ScriptSearch::modeIcon(w->searchMode)), QSize(16, 16));
}

template<class W>
void ScriptWindow<W>::buildGotoDock(W *w)
{
    const ScriptWindowTexts t = ScriptWindowTexts::current();
    w->gotoDock = bottomPanel(w, t.gotoTitle, 50);
    auto *content = new QWidget(w->gotoDock);
    auto *grid = new QGridLayout;
    w->gotoEdit = new QLineEdit(content);
    w->gotoEdit->setValidator(new GotoValidator(1, 1, w->gotoEdit));
    QObject::connect(w->gotoEdit, SIGNAL(returnPressed()), w, SLOT(runGoto()));
    auto *go = new QPushButton(t.go, content);
    QObject::connect(go, SIGNAL(clicked()), w, SLOT(runGoto()));
    auto *group = new QButtonGroup(content);
    w->lineRadio = new QRadioButton(t.line, content);
    group->addButton(w->lineRadio);
    w->lineRadio->setChecked(true);
    // Switching the unit fills the values in it at once, also from the split
    // view, which the updater passes over.
    QObject::connect(w->lineRadio, SIGNAL(toggled(bool)), w, SLOT(updateCursorStatus()));
    QObject::connect(w->lineRadio, &QRadioButton::toggled, w, [w] { showGotoValues(w, w->currentEditor()); });
    auto *offset = new QRadioButton(t.offset, content);
    group->addButton(offset);
    w->youAreAtLabel = new QLabel(content);
    w->furthestLabel = new QLabel(content);
    auto *gotoLabel = new QLabel(t.gotoLine, content);
    gotoLabel->setBuddy(w->gotoEdit); // names the field, for a screen reader too
    grid->addWidget(gotoLabel, 0, 0);
    grid->addWidget(w->gotoEdit, 0, 1);
    grid->addWidget(go, 0, 2);
    // Where the documents are narrow, these go to a second row.
    const QList<QWidget *> tail = {new QLabel(t.positioningType, content), w->lineRadio, offset,
                                   new QLabel(t.youAreAt, content),        w->youAreAtLabel,
                                   new QLabel(t.furthest, content),        w->furthestLabel};
    for (int i = 0; i < tail.size(); ++i)
        grid->addWidget(tail[i], 0, 3 + i);
    QPushButton *close = closeButton(t, content);
    QObject::connect(close, SIGNAL(clicked()), w, SLOT(closExtraBoxes()));
    grid->addWidget(close, 0, 13);
    content->setPalette(panelPalette());
    content->setAutoFillBackground(true);
    setPanelLayout(content, grid);
    // Set, so that the panel can tell how wide its row is.
    grid->setHorizontalSpacing(panelColumnSpacing);
    w->gotoDock->setWidget(content);
    keepPanelHeight(w->gotoDock);
    PanelRows::keep(w->gotoDock, grid, tail);
    w->addDockWidget(Qt::BottomDockWidgetArea, w->gotoDock);
    w->gotoDock->hide();
}

template<class W>
void ScriptWindow<W>::showGoto(W *w)
{
    w->closExtraBoxes();
    gotoPanel(w)->show();
    w->updateCursorStatus();
    // The remote-script window's updater passes over its main view while the
    // split view has the focus: the panel would show no values, and its field
    // would take no number above 1.
    showGotoValues(w, w->currentEditor());
    // The number of the last jump is selected, so the next one typed replaces it.
    w->gotoEdit->setFocus(Qt::OtherFocusReason);
    w->gotoEdit->selectAll();
}

template<class W>
void ScriptWindow<W>::runGoto(W *w)
{
    gotoPanel(w);
    const int n = w->gotoEdit->text().toInt();
    if (w->lineRadio->isChecked())
        w->mainView->gotoLine(n);
    else
        w->mainView->gotoPosition(n);
    w->mainView->setFocus(Qt::OtherFocusReason);
}

template<class W>
void ScriptWindow<W>::closExtraBoxes(W *w)
{
    // Hidden, a panel would pass the keys typed in it on to the next widget
    // of the main window (the tab bar), out of the document's reach.
    bool hadFocus = false;
    for (QDockWidget *panel : {w->searchDock, w->gotoDock}) {
        if (panel) {
            hadFocus = hadFocus || panel->isAncestorOf(QApplication::focusWidget());
            panel->hide();
        }
    }
    if (hadFocus)
        w->currentEditor()->setFocus(Qt::OtherFocusReason);
    for (MslTextEditor *view : w->views())
        view->callTip->hide();
    w->matchesLabel->setStatusText(QString());
}

template<class W>
void ScriptWindow<W>::showCursorStatus(W *w, MslTextEditor *view)
{
    const QTextCursor cursor = view->textCursor();
    w->positionLabel->setStatusText(
        ScriptWindowTexts::positionText(cursor.blockNumber() + 1, cursor.positionInBlock() + 1));
    const QTextDocument *doc = view->document();
    showSize(w);
    // Every caret move, the user's or a jump's; the list itself is rebuilt by the timer.
    if (!ScriptNavigator::popupShown(w->blockCombo))
        ScriptNavigator::showCurrent(w->blockCombo, W::blockLineAt(doc, cursor.blockNumber()));
    if (w->gotoDock && w->gotoDock->isVisible())
        showGotoValues(w, view);
}

template<class W>
void ScriptWindow<W>::showGotoValues(W *w, const MslTextEditor *view)
{
    const QTextCursor cursor = view->textCursor();
    const QTextDocument *doc = view->document();
    int at, furthest;
    if (w->lineRadio->isChecked()) {
        at = cursor.blockNumber() + 1;
        furthest = doc->blockCount();
    } else {
        at = cursor.position() + 1;
        furthest = doc->characterCount(); // the position of the end, plus 1
    }
    w->youAreAtLabel->setText(QString::number(at));
    w->furthestLabel->setText(QString::number(furthest));
    w->gotoEdit->template findChild<GotoValidator *>()->setRange(1, furthest);
}

template<class W>
void ScriptWindow<W>::documentedModified(W *w, bool changed)
{
    w->modified = changed;
    emit w->titleChanged(w, title(w));
}

template<class W>
QString ScriptWindow<W>::title(const W *w)
{
    const QString name = w->currentFile.fileName();
    return w->modified ? name + QLatin1Char('*') : name;
}

template<class W>
void ScriptWindow<W>::closeEvent(W *w, QCloseEvent *e)
{
    if (!w->modified) {
        e->accept();
        return;
    }
    const ScriptWindowTexts t = ScriptWindowTexts::current();
    const QMessageBox::StandardButton answer =
        DialogSeam::warning(w, t.saveChangesTitle, t.saveChangesText.arg(w->currentFile.fileName()),
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    bool close = answer == QMessageBox::Discard;
    // A read-only view cannot be saved in place: offer another name instead.
    if (answer == QMessageBox::Save)
        close = w->saveFileClicked(w->currentEditor()->isReadOnly());
    if (close)
        e->accept();
    else
        e->ignore();
}

template<class W>
void ScriptWindow<W>::objectSelection(W *w, MslTextEditor *view, int index)
{
    const int n = w->blockCombo->itemData(index, Qt::UserRole).toInt();
    view->gotoLine(n + 1);
    view->setFocus(Qt::OtherFocusReason);
}

template<class W>
void ScriptWindow<W>::refillBlockList(W *w)
{
    w->blockCombo->clear();
    w->fillBlockList();
    const MslTextEditor *view = w->currentEditor();
    ScriptNavigator::showCurrent(w->blockCombo, W::blockLineAt(view->document(), view->textCursor().blockNumber()));
}

template<class W>
void ScriptWindow<W>::timerTick(W *w)
{
    if (!ScriptNavigator::popupShown(w->blockCombo))
        refillBlockList(w);
    static_cast<typename W::Checker *>(w->syntaxChecker)->checkDocumentEnd();
}

template<class W>
void ScriptWindow<W>::rename(W *w, const QString &path, const QString &title)
{
    w->currentFile = QFileInfo(path);
    w->pathLabel->setText(w->currentFile.filePath());
    w->syntaxChecker->fileName = w->currentFile.absoluteFilePath();
    emit w->titleChanged(w, title);
}

template<class W>
void ScriptWindow<W>::refuse(W *w, const QString &title, const QString &text)
{
    DialogSeam::warning(w, title, text, QMessageBox::Ok);
    w->close();
}

template<class W>
void ScriptWindow<W>::loadFile(W *w, const QFileInfo &file, bool isNew, bool readOnly)
{
    w->currentFile = file;
    w->pathLabel->setText(file.filePath());
    w->setWindowTitle(file.fileName());
    w->isNew = isNew;
    QTextDocument *doc = w->mainView->document();
    if (isNew) {
        doc->setModified(false);
        w->syntaxChecker->fileName = file.absoluteFilePath();
        showEncoding(w);
        return;
    }
    const ScriptFile::Status status = w->scriptFile.read(file, W::plainRefusesNul);
    const ScriptWindowTexts t = ScriptWindowTexts::current();
    switch (status) {
    case ScriptFile::Status::TooLarge:
        refuse(w, t.tooLargeTitle, t.tooLargeText.arg(file.size()));
        return;
    case ScriptFile::Status::Invalid:
        refuse(w, t.invalidTitle, t.invalidText);
        return;
    case ScriptFile::Status::Unreadable:
        refuse(w, t.unreadableTitle, t.unreadableText.arg(file.absoluteFilePath()));
        return;
    case ScriptFile::Status::NotRegular:
        refuse(w, t.unreadableTitle, t.notRegularText.arg(file.absoluteFilePath()));
        return;
    case ScriptFile::Status::LinkLoop:
        refuse(w, t.unreadableTitle, t.linkLoopText.arg(file.absoluteFilePath()));
        return;
    case ScriptFile::Status::Missing:
        DialogSeam::information(w, t.missingTitle, t.missingText.arg(file.absoluteFilePath()));
        break;
    case ScriptFile::Status::Loaded:
        break;
    }
    w->syntaxChecker->fileName = file.absoluteFilePath();
    if (status == ScriptFile::Status::Loaded)
        w->mainView->setScriptText(w->scriptFile.text());
    showEncoding(w);
    doc->setModified(false);
    for (MslTextEditor *view : w->views())
        view->setReadOnly(readOnly);
    w->modified = false;
}

template<class W>
QString ScriptWindow<W>::askName(W *w, const QString &caption, const QString &proposed)
{
    const ScriptWindowTexts t = ScriptWindowTexts::current();
    // The dialog starts with the filter of the window's own kind of file; a
    // name typed without a suffix gets the suffix of the filter chosen.
    const QStringList filters = t.filter.split(QStringLiteral(";;"));
    const auto own = std::find_if(filters.begin(), filters.end(), [](const QString &filter) {
        return filterSuffix(filter) == QLatin1String(W::defaultSuffix);
    });
    QString filter = own != filters.end() ? *own : QString();
    const QString name = DialogSeam::getSaveFileName(w, caption, proposed, t.filter, &filter);
    if (name.isEmpty() || QFileInfo(name).fileName().contains(QLatin1Char('.')))
        return name;
    const QString suffix = filterSuffix(filter);
    // The dialog asked about replacing the name as typed, not this one.
    const QString suffixed = name + (suffix.isEmpty() ? QLatin1String(W::defaultSuffix) : suffix);
    if (QFileInfo::exists(suffixed)
        && DialogSeam::question(w, t.replaceTitle, t.replaceText.arg(QFileInfo(suffixed).absoluteFilePath()),
                                QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return QString();
    return suffixed;
}

template<class W>
bool ScriptWindow<W>::overwriteAllowed(W *w, const QString &path)
{
    if (!w->scriptFile.changedOnDisk(path))
        return true;
    const ScriptWindowTexts t = ScriptWindowTexts::current();
    return DialogSeam::question(w, t.changedTitle, t.changedText.arg(path), QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

template<class W>
bool ScriptWindow<W>::chooseEncoding(W *w, const QString &text, ScriptEncoding *encoding)
{
    *encoding = w->scriptFile.encoding();
    if (ScriptCodec::fits(text, *encoding))
        return true;
    const ScriptWindowTexts t = ScriptWindowTexts::current();
    const QMessageBox::StandardButton answer =
        DialogSeam::question(w, t.encodingTitle, t.encodingText.arg(w->currentFile.absoluteFilePath()),
                             QMessageBox::Yes | QMessageBox::No);
    *encoding = ScriptCodec::utf8Of(*encoding);
    return answer == QMessageBox::Yes;
}

template<class W>
QList<typename ScriptWindow<W>::SyncTarget> ScriptWindow<W>::unloadEverywhere(W *w)
{
    QList<SyncTarget> targets;
    if (!(editorOptions & SyncOnSave))
        return targets;
    MircLink *link = MircLink::instance();
    QList<SyncTarget> holders;
    for (const MircInstance *instance : link->instances()) {
        const QStringList &files = W::syncedFiles(*instance);
        for (int i = 0; i < files.size(); ++i) {
            if (sameFile(QFileInfo(files.at(i)), w->currentFile)) {
                holders << SyncTarget{files.at(i), i + 1, instance->hwnd};
                break;
            }
        }
    }
    if (holders.isEmpty())
        return targets;
    // Asked all at once first, so that instances which stopped answering cost
    // one wait together and get no commands.
    QList<HWND> windows;
    for (const SyncTarget &holder : qAsConst(holders))
        windows << holder.hwnd;
    const QList<HWND> answering = link->stillAnswering(windows);
    for (SyncTarget holder : qAsConst(holders)) {
        if (!answering.contains(holder.hwnd))
            continue;
        // The lists are the last rescan's: since then the user may have
        // unloaded the file, which must stay so, or loaded others before it.
        holder.position = link->placeOf(holder.hwnd, QLatin1String(W::syncedList), holder.path, holder.position);
        if (holder.position == 0)
            continue;
        targets << holder;
        link->command(holder.hwnd, W::unloadCommand(holder.path));
    }
    return targets;
}

template<class W>
bool ScriptWindow<W>::reloadEverywhere(const QList<SyncTarget> &targets)
{
    bool everywhere = true;
    for (const SyncTarget &target : targets) {
        if (!MircLink::instance()->command(target.hwnd, W::loadCommand(target.position, target.path)))
            everywhere = false;
    }
    return everywhere;
}

template<class W>
void ScriptWindow<W>::showEncoding(W *w)
{
    w->encodingLabel->setText(ScriptWindowTexts::encodingName(w->scriptFile.encoding()));
}

template<class W>
bool ScriptWindow<W>::saveFile(W *w, bool saveAs)
{
    const QString before = w->currentFile.filePath();
    const bool wasNew = w->isNew;
    if (write(w, saveAs))
        return true;
    // Nothing was written under the name asked for: the document is still the
    // file it was (or untitled), with its changes unsaved.
    if (w->currentFile.filePath() != before || w->isNew != wasNew) {
        w->isNew = wasNew;
        w->currentFile = QFileInfo(before); // the title is made from it
        rename(w, before, title(w));
    }
    return false;
}

template<class W>
bool ScriptWindow<W>::write(W *w, bool saveAs)
{
    if (w->currentEditor()->isReadOnly() && !saveAs)
        return false;
    const ScriptWindowTexts t = ScriptWindowTexts::current();
    if (w->isNew || saveAs) {
        const QString name = askName(w, t.saveCaption, w->currentFile.fileName());
        if (name.isEmpty())
            return false;
        rename(w, name, QFileInfo(name).fileName());
        w->isNew = false;
    }
    const QFileInfo onDisk(w->currentFile.absoluteFilePath());
    if (onDisk.exists() && !onDisk.isWritable()) {
        const QMessageBox::StandardButton answer = DialogSeam::question(
            w, t.readOnlyTitle, t.readOnlyText.arg(onDisk.absoluteFilePath()), QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            const QString name = askName(w, t.newLocationCaption, QString());
            if (name.isEmpty())
                return false;
            rename(w, name, name);
        }
    }

    const QString path = w->currentFile.absoluteFilePath();
    if (!overwriteAllowed(w, path))
        return false;
    QTextDocument *doc = w->mainView->document();
    const QString text = documentText(doc);
    ScriptEncoding encoding;
    if (!chooseEncoding(w, text, &encoding))
        return false;
    const QByteArray bytes = w->scriptFile.encode(text, ScriptFile::isIniName(w->currentFile.fileName()), encoding);

    std::optional<MircLink::Batch> syncBatch; // one connection per instance, unload to reload
    if (editorOptions & SyncOnSave)
        syncBatch.emplace(MircLink::instance());
    const QList<SyncTarget> targets = unloadEverywhere(w);
    if (!w->scriptFile.save(path, bytes, encoding)) {
        // The file on disk is as it was: mIRC gets it back rather than going without it.
        const bool reloaded = reloadEverywhere(targets);
        syncBatch.reset();
        QString warning = t.saveErrorText.arg(path);
        if (!targets.isEmpty())
            warning += QLatin1String("\n") + (reloaded ? t.reloadedUnchanged : t.notReloadedEverywhere);
        DialogSeam::warning(w, t.saveErrorTitle, warning, QMessageBox::Ok);
        return false;
    }
    doc->setModified(false);
    showEncoding(w);
    reloadEverywhere(targets);
    return true;
}

template class ScriptWindow<MdiChildEditor>;
template class ScriptWindow<MdiChildAliasEditor>;
