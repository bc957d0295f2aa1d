/*
 * Runs the remote-file document window: the alias window's layout, plus a second view on demand,
 * search highlighting that can stay on or be pinned, and a code cleanup. Most actions go to the
 * ScriptWindow<MdiChildEditor> helpers through the same fields and private traits. Both views show
 * one document, which the main view's MSyntaxer checks. The window tracks activeView, whose cursor
 * the status bar shows, and focusView, the last view to get focus, through an event filter and the
 * views' cursor signals. The split view and splitter are built on first use and stay null until
 * then.
 */
#include "mdichild_editor.h"

#include "blocklist.h"
#include "calltip.h"
#include "codecleaner.h"
#include "deferrediconengine.h"
#include "dialogseam.h"
#include "documenttext.h"
#include "foldopener.h"
#include "lineeditbtn.h"
#include "mblockdata.h"
#include "mirccommandtext.h"
#include "mircinstance.h"
#include "msltexteditor.h"
#include "msyntaxer.h"
#include "scriptnavigator.h"
#include "wizard_codecleanup.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

using Shared = ScriptWindow<MdiChildEditor>;

MdiChildEditor::MdiChildEditor(QWidget *parent) : QMainWindow(nullptr, Qt::WindowFlags())
{
    Q_UNUSED(parent)
    setAttribute(Qt::WA_DeleteOnClose);
    buildToolbar();

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    Shared::buildBlockList(this, layout);
    connect(blockCombo, qOverload<int>(&QComboBox::activated), this, &MdiChildEditor::objectSelection);

    // activeView starts on the main view; followCursor moves it to whichever view the user works
    // in.
    mainView = new MslTextEditor(central);
    activeView = mainView;
    mainView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    syntaxChecker = new MSyntaxer(mainView);
    mainView->syntaxer = syntaxChecker;

    // The filter notices focus arriving in the view; see eventFilter.
    mainView->installEventFilter(this);
    layout->addWidget(mainView);
    setCentralWidget(central);

    Shared::buildStatusBar(this);

    mainView->document()->setModified(false);
    modified = false;
    mainView->setWordWrapMode(QTextOption::NoWrap);

    timerId = startTimer(8000, Qt::CoarseTimer);
    Shared::buildPanelShortcuts(this);
    // The pin keeps the marks alive across navigation: each trigger restores them after moving.
    for (QShortcut *shortcut : {prevShortcut, nextShortcut})
        connect(shortcut, &QShortcut::activated, this, &MdiChildEditor::search_restore_highlight);
    updateCursorStatus();

    connect(mainView, &QPlainTextEdit::cursorPositionChanged, this, &MdiChildEditor::updateCursorStatus);
    connect(mainView, &QPlainTextEdit::modificationChanged, this, &MdiChildEditor::documentedModified);
    connect(mainView, &QPlainTextEdit::blockCountChanged, this, &MdiChildEditor::blocksChange);
}

MslTextEditor *MdiChildEditor::splitEditor()
{
    // Built on the first request; later calls return the same view, hidden or shown.
    if (!splitView)
        buildSplitView();
    return splitView;
}

void MdiChildEditor::buildSplitter()
{
    const bool focused = mainView->hasFocus();
    auto *layout = static_cast<QVBoxLayout *>(centralWidget()->layout());
    // The index the view held, so that the splitter takes the view's place in the layout.
    const int place = layout->indexOf(mainView);
    splitter = new QSplitter;
    // The splitter shares its room among the views as their sizes are when it
    // first lays them out, sizes it takes from their hints unless they were
    // resized: the main view comes in as one it laid out from the start.
    mainView->setAttribute(Qt::WA_Resized, false);
    // Moved to another parent, the view loses the focus; it shows with the
    // splitter, which the layout would show only from the event loop.
    splitter->addWidget(mainView);
    layout->insertWidget(place, splitter);
    splitter->show();
    // Focus is restored only when the main view had it before the move.
    if (focused)
        mainView->setFocus(Qt::OtherFocusReason);
}

void MdiChildEditor::buildSplitView()
{
    buildSplitter();
    // Parented to the window for now; adding it to the splitter reparents it.
    splitView = new MslTextEditor(this);
    splitView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // What the main view was given since the window was made: the wrap mode,
    // which the view sets on the document it gets, and the read-only state.
    splitView->setWordWrapMode(mainView->wordWrapMode());
    // Shares the main view's document, so the text, undo, the modified mark and the line records
    // are common to both views.
    splitView->setDocument(mainView->document());
    splitView->setReadOnly(mainView->isReadOnly());
    splitView->updatelineNumberWidth(0);
    mainView->partner = splitView;
    splitView->partner = mainView;
    splitView->installEventFilter(this);
    // Hidden before it is added, so that the splitter leaves it so.
    splitView->hide();
    splitter->addWidget(splitView);
    // A separate slot, so that followCursor is told which view moved.
    connect(splitView, &QPlainTextEdit::cursorPositionChanged, this, &MdiChildEditor::updateCursorStatus2);
    connect(splitView, &QPlainTextEdit::modificationChanged, this, &MdiChildEditor::documentedModified);
    connect(splitView, &QPlainTextEdit::blockCountChanged, this, &MdiChildEditor::blocksChange);
}

QDockWidget *MdiChildEditor::searchPanel()
{
    return Shared::searchPanel(this);
}

QDockWidget *MdiChildEditor::gotoPanel()
{
    return Shared::gotoPanel(this);
}

MdiChildEditor::~MdiChildEditor()
{
    emit fclosing(currentFile);
    emit closing(this);
    // The views outlive this part of the window; nothing of theirs may reach it any more.
    for (MslTextEditor *view : views()) {
        view->disconnect(this);
        view->removeEventFilter(this);
    }
}

// The instance's remote file list serves as this window kind's synced files.
const QStringList &MdiChildEditor::syncedFiles(const MircInstance &instance)
{
    return instance.remoteFiles;
}

QString MdiChildEditor::unloadCommand(const QString &path)
{
    return MircCommandText::namingPath(QStringLiteral("!.unload -nrs"), path);
}

QString MdiChildEditor::loadCommand(int place, const QString &path)
{
    // The place number joins the switches: place 2 gives "!.reload -rs2" before the path.
    return MircCommandText::namingPath(QStringLiteral("!.reload -rs") + QString::number(place), path);
}

// Lists the split view as soon as it exists, even while it is hidden.
QList<MslTextEditor *> MdiChildEditor::views() const
{
    if (!splitView)
        return {mainView};
    return {mainView, splitView};
}

void MdiChildEditor::fillBlockList()
{
    ScriptNavigator::fillRemoteList(blockCombo, mainView->document(), ScriptWindowTexts::current());
}

std::optional<QFont> MdiChildEditor::blockListFont()
{
    // A small font with a monospace hint; the alias window returns no font instead.
    QFont font(QStringLiteral("Helvetica"), 8);
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    return font;
}

int MdiChildEditor::blockLineAt(const QTextDocument *doc, int cursorLine)
{
    return ScriptNavigator::remoteLineAt(doc, cursorLine);
}

void MdiChildEditor::buildToolbar()
{
    auto *bar = new QToolBar(tr("Editor Menubar"), this);
    bar->setIconSize(QSize(16, 16));
    addToolBar(Qt::TopToolBarArea, bar);
    // Builds an icon from a file under the shared toolbar image folder.
    const auto icon = [](const char *file) {
        return DeferredIconEngine::shared(QStringLiteral(":/general/toolbar/resources/img_assets/")
                                          + QLatin1String(file));
    };
    QAction *save = bar->addAction(icon("options/main/save.png"), tr("Save"));
    // A lambda, so that triggered's checked flag does not reach saveAs.
    connect(save, &QAction::triggered, this, [this] { saveFileClicked(); });
    QAction *brackets = bar->addAction(icon("editor/toolbar/bchecker.png"), tr("Check Brackets"));
    brackets->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(brackets, &QAction::triggered, this, &MdiChildEditor::checkBrackets);
    QAction *horizontal = bar->addAction(icon("editor/toolbar/split_horizontal.png"), tr("Split Horizontally"));
    connect(horizontal, &QAction::triggered, this, &MdiChildEditor::split_horizontally);
    QAction *vertical = bar->addAction(icon("editor/toolbar/split_vertical.png"), tr("Split Vertically"));
    connect(vertical, &QAction::triggered, this, &MdiChildEditor::split_vertically);
}

void MdiChildEditor::buildSearchDock()
{
    // The shared helper builds the dock first; everything below extends it and depends on its
    // grid.
    Shared::buildSearchDock(this);
    connect(searchEdit, SIGNAL(textEdited(QString)), this, SLOT(search_edited()));
    connect(searchEdit, SIGNAL(returnPressed()), this, SLOT(search_restore_highlight()));
    QWidget *content = searchDock->widget();
    auto *grid = static_cast<QGridLayout *>(content->layout());
    const QString icons = QStringLiteral(":/find/resources/img_assets/editor/find/");
    // Relies on the shared dock having put push buttons at row 0, columns 2 and 3; after either is
    // clicked, a pinned highlight is redrawn.
    for (QPushButton *b : {static_cast<QPushButton *>(grid->itemAtPosition(0, 2)->widget()),
                           static_cast<QPushButton *>(grid->itemAtPosition(0, 3)->widget())})
        connect(b, SIGNAL(clicked()), this, SLOT(search_restore_highlight()));
    const ScriptWindowTexts t = ScriptWindowTexts::current();
    // Makes a checkable picture button whose toggled signal runs the given slot.
    const auto toggleButton = [&](const char *icon, const QString &tip, const char *slot) {
        QPushButton *button = panelPictureButton(DeferredIconEngine::shared(icons + QLatin1String(icon)), tip, content);
        button->setCheckable(true);
        connect(button, SIGNAL(toggled(bool)), this, slot);
        return button;
    };
    grid->addWidget(toggleButton("pin.png", t.pinTip, SLOT(pin_highlight(bool))), 1, 6);
    // Kept so that updateCursorStatus can ask whether the highlighter is on.
    highlightButton = toggleButton("highlighter.png", t.highlighterTip, SLOT(toggle_highlight(bool)));
    grid->addWidget(highlightButton, 1, 7);
}

void MdiChildEditor::buildGotoDock()
{
    Shared::buildGotoDock(this);
}

MslTextEditor *MdiChildEditor::currentEditor()
{
    // Falls back to the main view when the split view that was active has been hidden, and keeps
    // that choice.
    if (splitView && activeView == splitView && splitView->isHidden())
        activeView = mainView;
    return activeView;
}

bool MdiChildEditor::canFoldAtCursor() const
{
    // Reads the main view's cursor line only, whichever view is active.
    const MBlockData *data = blockData(mainView->textCursor().block());
    // A line with no record yet, or a one-liner that opened a block, gives false; otherwise any
    // kind but Root can fold. For example, an Alias line that is not a one-liner gives true.
    if (!data || (data->blockOpened && data->oneLiner))
        return false;
    return data->kind != Root;
}

void MdiChildEditor::loadFile(const QFileInfo &file, bool isNew, bool readOnly)
{
    Shared::loadFile(this, file, isNew, readOnly);
}

QTextCursor MdiChildEditor::findIdentifier(QString text, QTextCursor from, QTextDocument::FindFlags flags)
{
    // Both views share the document, so searching the main view's document covers either.
    return ScriptSearch::findIdentifier(mainView->document(), text, from, flags);
}

QTextCursor MdiChildEditor::findVariable(QString text, QTextCursor from, QTextDocument::FindFlags flags)
{
    return ScriptSearch::findVariable(mainView->document(), text, from, flags);
}

bool MdiChildEditor::saveFileClicked(bool saveAs)
{
    return Shared::saveFile(this, saveAs);
}

void MdiChildEditor::documentedModified(bool changed)
{
    Shared::documentedModified(this, changed);
}

void MdiChildEditor::checkBrackets()
{
    mainView->checkBrackets();
}

void MdiChildEditor::toggleSplit(Qt::Orientation orientation)
{
    // The first call builds the split view.
    MslTextEditor *second = splitEditor();
    // The same orientation while the view is shown hides it; otherwise it is shown in the new
    // orientation. For example, with a vertical split open, Split Horizontally turns the split
    // horizontal instead of closing it.
    if (splitter->orientation() == orientation && !second->isHidden()) {
        second->hide();
        return;
    }
    splitter->setOrientation(orientation);
    second->show();
}

void MdiChildEditor::split_horizontally()
{
    toggleSplit(Qt::Horizontal);
}

void MdiChildEditor::split_vertically()
{
    toggleSplit(Qt::Vertical);
}

// The whole text is cleaned as one undoable edit, so the undo history and the
// modified mark stay meaningful. Only the statements that the checker found
// in blocks are cleaned.
void MdiChildEditor::codeCleanup()
{
    // In a read-only view nothing happens, not even the wizard.
    if (mainView->isReadOnly())
        return;
    wizard_codecleanup wizard(nullptr);
    // The wizard only has to be accepted; cancelling it changes nothing.
    if (DialogSeam::exec(&wizard) != QDialog::Accepted)
        return;
    QTextDocument *doc = mainView->document();
    const QString text = documentText(doc);
    CodeCleaner cleaner(text, CleanupScope::of(doc));
    cleaner.clean();
    const QString cleaned = cleaner.text();
    // An unchanged text makes no edit, so the modified mark stays as it was.
    if (cleaned == text)
        return;
    // The cleaned text is as long as the text was, each character where it
    // stood, so each view's caret and selection stay on their characters.
    struct Caret {
        MslTextEditor *view;
        int anchor;
        int position;
    };
    QVector<Caret> carets;
    // The split view is skipped while it has never been built.
    for (MslTextEditor *view : {mainView, splitView}) {
        if (view)
            carets.append({view, view->textCursor().anchor(), view->textCursor().position()});
    }
    // Each line break goes in where its character stood, and no other line is
    // touched: lines rewritten whole would lose their folds and their block
    // data. Only the folds over the split lines open.
    QVector<int> breaks;
    {
        // The pause lasts only for the edit below; folds are opened after it ends, for the changed
        // places alone.
        const FoldOpener::Pause opensItsOwnLines(doc);
        QTextCursor edit(doc);
        edit.beginEditBlock();
        // Indexes text by cleaned's positions, which holds only because both have the same length.
        for (int i = 0; i < cleaned.size(); ++i) {
            if (cleaned.at(i) == text.at(i))
                continue;
            edit.setPosition(i);
            edit.setPosition(i + 1, QTextCursor::KeepAnchor);
            // Replaces exactly one character: a difference at 40 swaps the character at 40 for
            // cleaned's and records 40 in breaks.
            edit.insertText(cleaned.mid(i, 1));
            breaks << i;
        }
        // Closes the single undo step that covers every replacement.
        edit.endEditBlock();
    }
    // Opens the folds over each replaced character's range, from at to at + 1.
    for (const int at : qAsConst(breaks))
        FoldOpener::openLines(doc, at, at + 1);
    for (const Caret &caret : qAsConst(carets)) {
        // The edits may have moved the views' cursors; the saved offsets still land on the same
        // characters because the length did not change.
        QTextCursor cursor(doc);
        cursor.setPosition(caret.anchor);
        cursor.setPosition(caret.position, QTextCursor::KeepAnchor);
        caret.view->setTextCursor(cursor);
    }
}

void MdiChildEditor::resetSyntaxTimer()
{
    // Replaces the running timer, so only one stays live; the new one repeats every 2000 ms
    // instead of 8000.
    killTimer(timerId);
    timerId = startTimer(2000, Qt::CoarseTimer);
}

void MdiChildEditor::updateCursorStatus()
{
    // With the highlighter on, the search is rerun on each cursor move in the main view.
    if (highlightButton && highlightButton->isChecked())
        search_change();
    followCursor(mainView);
}

void MdiChildEditor::updateCursorStatus2()
{
    followCursor(splitView);
}

void MdiChildEditor::followCursor(MslTextEditor *view)
{
    // Ignores a hidden view, and a view whose cursor moved while another shown view has focus. For
    // example, typing in the split view can move the main view's cursor in the shared document,
    // but the status stays with the split view.
    if (view->isHidden() || (focusView && focusView != view && !focusView->isHidden()))
        return;
    activeView = view;
    Shared::showCursorStatus(this, view);
}

bool MdiChildEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus arriving in one of the two views is noted; focusView then stays until the other
    // view gets focus.
    if (event->type() == QEvent::FocusIn && (watched == mainView || watched == splitView)) {
        focusView = static_cast<MslTextEditor *>(watched);
        followCursor(focusView);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MdiChildEditor::blocksChange(int bcount)
{
    Q_UNUSED(bcount)
    emit blocksChanged(currentFile, this);
}

void MdiChildEditor::objectSelection(int index)
{
    Shared::objectSelection(this, currentEditor(), index);
}

void MdiChildEditor::closExtraBoxes()
{
    Shared::closExtraBoxes(this);
}

void MdiChildEditor::openSearchBox()
{
    Shared::openSearchBox(this);
}

void MdiChildEditor::searchSelectionClicked(QPoint p)
{
    Shared::searchModeMenu(this, p);
}

void MdiChildEditor::search_prev()
{
    Shared::searchStep(this, true, false);
}

void MdiChildEditor::search_next()
{
    Shared::searchStep(this, false, false);
}

void MdiChildEditor::search_enter()
{
    Shared::searchStep(this, false, true);
}

void MdiChildEditor::search_change()
{
    Shared::searchChange(this);
}

void MdiChildEditor::search_edited()
{
    // The old marks are cleared first, so those of the previous search text do not linger.
    currentEditor()->setExtraSelections({});
    search_change();
}

void MdiChildEditor::search_replace()
{
    Shared::searchReplace(this);
}

void MdiChildEditor::search_replaceAll()
{
    Shared::searchReplaceAll(this);
}

void MdiChildEditor::pin_highlight(bool pin)
{
    // Only records the choice; search_restore_highlight reads it after navigation and Enter.
    highlightPinned = pin;
}

void MdiChildEditor::toggle_highlight(bool toggle)
{
    // Switching on marks the current matches at once; switching off clears the current view's
    // marks.
    if (toggle)
        search_change();
    else
        currentEditor()->setExtraSelections({});
}

void MdiChildEditor::search_restore_highlight()
{
    // Reruns the search after a step, so that pinned marks show again.
    if (highlightPinned)
        search_change();
}

void MdiChildEditor::showGoto()
{
    Shared::showGoto(this);
}

void MdiChildEditor::runGoto()
{
    Shared::runGoto(this);
}

// The window has no object tree: both slots do nothing.
void MdiChildEditor::updateObjTree() {}

void MdiChildEditor::compClicked(QModelIndex index)
{
    Q_UNUSED(index)
}

void MdiChildEditor::timerEvent(QTimerEvent *event)
{
    // Every timer tick, whatever its id, goes to the shared handler.
    Q_UNUSED(event)
    Shared::timerTick(this);
}

void MdiChildEditor::closeEvent(QCloseEvent *event)
{
    // Whether the window closes is decided by the shared handler.
    Shared::closeEvent(this, event);
}
