/*
 * Runs the alias file's document window, with nearly every action handed to the
 * ScriptWindow<MdiChildAliasEditor> helpers. As a friend, those helpers read and set this window's
 * public fields and its private traits, such as iniSection, searchRules and the load and unload
 * commands. The constructor builds the toolbar, one view with its ASyntaxer, the block list, the
 * status bar and the panel shortcuts; the search and go-to docks come later, on first use. A
 * repeating timer hands each tick to the shared helpers. The view's signals are connected last, so
 * the setup's own changes fire no slot.
 */
#include "mdichild_alias_editor.h"

#include "asyntaxer.h"
#include "deferrediconengine.h"
#include "mirccommandtext.h"
#include "mircinstance.h"
#include "msltexteditor.h"
#include "scriptnavigator.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QLabel>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

using Shared = ScriptWindow<MdiChildAliasEditor>;

// The parent is ignored: the window starts top-level and deletes itself when closed.
MdiChildAliasEditor::MdiChildAliasEditor(QWidget *parent) : QMainWindow(nullptr, Qt::WindowFlags())
{
    Q_UNUSED(parent)
    setAttribute(Qt::WA_DeleteOnClose);
    buildToolbar();

    mainView = new MslTextEditor(this);
    mainView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    syntaxChecker = new ASyntaxer(mainView);
    mainView->syntaxer = syntaxChecker;

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    // buildBlockList creates blockCombo, which the next line connects, so this order must stay.
    Shared::buildBlockList(this, layout);
    connect(blockCombo, qOverload<int>(&QComboBox::activated), this, &MdiChildAliasEditor::objectSelection);
    layout->addWidget(mainView);
    setCentralWidget(central);

    Shared::buildStatusBar(this);

    // Cleared before modificationChanged is connected, so documentedModified does not run during
    // construction.
    mainView->document()->setModified(false);
    modified = false;
    mainView->setWordWrapMode(QTextOption::NoWrap);

    // The id is kept in timerId; every tick goes through timerEvent to Shared::timerTick.
    timerId = startTimer(8000, Qt::CoarseTimer);
    Shared::buildPanelShortcuts(this);
    updateCursorStatus();

    connect(mainView, &QPlainTextEdit::cursorPositionChanged, this, &MdiChildAliasEditor::updateCursorStatus);
    connect(mainView, &QPlainTextEdit::modificationChanged, this, &MdiChildAliasEditor::documentedModified);
    connect(mainView, &QPlainTextEdit::blockCountChanged, this, &MdiChildAliasEditor::blocksChange);
}

MdiChildAliasEditor::~MdiChildAliasEditor()
{
    // Listeners get the file while the window's members still exist.
    emit fclosing(currentFile);
    emit closing(this);
    // The view outlives this part of the window; nothing of its may reach it any more.
    mainView->disconnect(this);
}

const QStringList &MdiChildAliasEditor::syncedFiles(const MircInstance &instance)
{
    // The instance's alias file list, which the shared helpers use as this window kind's synced
    // files.
    return instance.aliasFiles;
}

QString MdiChildAliasEditor::unloadCommand(const QString &path)
{
    return MircCommandText::namingPath(QStringLiteral("!.unload -a"), path);
}

QString MdiChildAliasEditor::loadCommand(int place, const QString &path)
{
    // The place number is appended straight to the switches, so place 3 gives "!.load -a3" before
    // the path.
    return MircCommandText::namingPath(QStringLiteral("!.load -a") + QString::number(place), path);
}

void MdiChildAliasEditor::fillBlockList()
{
    // Fills the block list by the alias rules from the view's document, with the current window
    // texts.
    ScriptNavigator::fillAliasList(blockCombo, mainView->document(), ScriptWindowTexts::current());
}

int MdiChildAliasEditor::blockLineAt(const QTextDocument *doc, int cursorLine)
{
    return ScriptNavigator::aliasLineAt(doc, cursorLine);
}

// Save has no shortcut here: the main window's Ctrl+S already saves the current document.
void MdiChildAliasEditor::buildToolbar()
{
    auto *bar = new QToolBar(tr("Editor Menubar"), this);
    bar->setIconSize(QSize(16, 16));
    addToolBar(Qt::TopToolBarArea, bar);
    const QString icons = QStringLiteral(":/general/toolbar/resources/img_assets/");
    QAction *save =
        bar->addAction(DeferredIconEngine::shared(icons + QLatin1String("options/main/save.png")), tr("Save"));
    // A lambda, because triggered passes its checked flag, which would otherwise become saveAs.
    connect(save, &QAction::triggered, this, [this] { saveFileClicked(); });
    QAction *brackets = bar->addAction(DeferredIconEngine::shared(icons + QLatin1String("editor/toolbar/bchecker.png")),
                                       tr("Check Brackets"));
    brackets->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(brackets, &QAction::triggered, this, &MdiChildAliasEditor::checkBrackets);
}

QDockWidget *MdiChildAliasEditor::searchPanel()
{
    return Shared::searchPanel(this);
}

QDockWidget *MdiChildAliasEditor::gotoPanel()
{
    return Shared::gotoPanel(this);
}

void MdiChildAliasEditor::buildSearchDock()
{
    Shared::buildSearchDock(this);
}

void MdiChildAliasEditor::buildGotoDock()
{
    Shared::buildGotoDock(this);
}

void MdiChildAliasEditor::loadFile(const QFileInfo &file, bool isNew, bool readOnly)
{
    Shared::loadFile(this, file, isNew, readOnly);
}

QTextCursor MdiChildAliasEditor::findIdentifier(QString text, QTextCursor from, QTextDocument::FindFlags flags)
{
    // Searches the one view's document, starting from the given cursor.
    return ScriptSearch::findIdentifier(mainView->document(), text, from, flags);
}

QTextCursor MdiChildAliasEditor::findVariable(QString text, QTextCursor from, QTextDocument::FindFlags flags)
{
    return ScriptSearch::findVariable(mainView->document(), text, from, flags);
}

bool MdiChildAliasEditor::saveFileClicked(bool saveAs)
{
    return Shared::saveFile(this, saveAs);
}

void MdiChildAliasEditor::documentedModified(bool changed)
{
    Shared::documentedModified(this, changed);
}

void MdiChildAliasEditor::checkBrackets()
{
    mainView->checkBrackets();
}

void MdiChildAliasEditor::blocksChange(int bcount)
{
    Q_UNUSED(bcount)
    emit blocksChanged(currentFile, this);
}

void MdiChildAliasEditor::updateCursorStatus()
{
    Shared::showCursorStatus(this, mainView);
}

void MdiChildAliasEditor::objectSelection(int index)
{
    Shared::objectSelection(this, mainView, index);
}

void MdiChildAliasEditor::closExtraBoxes()
{
    Shared::closExtraBoxes(this);
}

void MdiChildAliasEditor::openSearchBox()
{
    Shared::openSearchBox(this);
}

void MdiChildAliasEditor::searchSelectionClicked(QPoint p)
{
    qDebug() << searchMode;
    Shared::searchModeMenu(this, p);
}

void MdiChildAliasEditor::search_prev()
{
    // search_prev sets the helper's first flag and search_enter its second; search_next sets
    // neither.
    Shared::searchStep(this, true, false);
}

void MdiChildAliasEditor::search_next()
{
    Shared::searchStep(this, false, false);
}

void MdiChildAliasEditor::search_enter()
{
    Shared::searchStep(this, false, true);
}

void MdiChildAliasEditor::search_change()
{
    Shared::searchChange(this);
}

void MdiChildAliasEditor::search_replace()
{
    Shared::searchReplace(this);
}

void MdiChildAliasEditor::search_replaceAll()
{
    Shared::searchReplaceAll(this);
}

void MdiChildAliasEditor::showGoto()
{
    Shared::showGoto(this);
}

void MdiChildAliasEditor::runGoto()
{
    Shared::runGoto(this);
}

void MdiChildAliasEditor::timerEvent(QTimerEvent *event)
{
    // Every timer event, whatever its id, is passed on as one tick.
    Q_UNUSED(event)
    Shared::timerTick(this);
}

void MdiChildAliasEditor::closeEvent(QCloseEvent *event)
{
    // Whether the window may close is left to the shared handler.
    Shared::closeEvent(this, event);
}
