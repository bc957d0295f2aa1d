/*
 * Builds the bottom dock with two read-only report lists and the status bar's Information, Warning
 * and Error counts, then keeps them in step as findings arrive, move, change line or go away.
 * updateActiveError sends each finding by its type to the Error List or the Messages list through
 * a ReportRows object and raises the matching count. The removal methods lower the counts again
 * from the types the removed rows carry. buildReportDock and buildStatusBar must run before any
 * finding arrives, because the adding and removing methods use the row objects and count labels
 * they create. Double-click, Return and a context menu on either list lead to goToFinding or to
 * the clipboard.
 */
#include "mainwindow.h"

#include "configstore.h"
#include "deferrediconengine.h"
#include "findingjump.h"
#include "mdichild_alias_editor.h"
#include "mdichild_editor.h"
#include "pathitemdelegate.h"
#include "reportheader.h"
#include "reportmodel.h"
#include "returnkeyrows.h"
#include "syncitemrole.h"
#include "syntaxer.h"
#include "tabwidget.h"
#include "textdirectiondelegate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeView>
#include <iterator>

namespace {

// Columns of the two report lists. Both begin with File, Line and Col.
enum ReportColumn {
    FileColumn = 0,
    LineColumn = 1,
    ColColumn = 2,
    BlockColumn = 3,
    ErrorIdColumn = 4,
    ErrorTextColumn = 5,
    // The Messages list has no Block column, so its ID and text sit one place further left; these
    // two share numbers with BlockColumn and ErrorIdColumn and apply only to that list.
    MessageIdColumn = 3,
    MessageTextColumn = 4,
};

// Types below this go to the Error List, the others to the Messages list.
constexpr int firstMessageType = 10;
// The orange message: something outside the workbench went wrong.
constexpr int peerTroubleType = 13;

// The icon of a finding type; empty for a type without one.
QString findingIconPath(int type)
{
    // Information, Warning and Error have fixed icons; every other type is looked up in the colour
    // table by its distance from firstMessageType.
    switch (type) {
    case Information:
        return QStringLiteral(":/messages/syntax/resources/img_assets/messages/syntax/information.png");
    case Warning:
        return QStringLiteral(":/messages/syntax/resources/img_assets/messages/syntax/warning.png");
    case Error:
        return QStringLiteral(":/messages/syntax/resources/img_assets/messages/syntax/error.png");
    }
    static const char *const colours[] = {
        ":/messages/syntax/msgs/resources/img_assets/messages/syntax/msgs/blue.png",
        ":/messages/syntax/msgs/resources/img_assets/messages/syntax/msgs/green.png",
        ":/messages/syntax/msgs/resources/img_assets/messages/syntax/msgs/grey.png",
        ":/messages/syntax/msgs/resources/img_assets/messages/syntax/msgs/orange.png",
        ":/messages/syntax/msgs/resources/img_assets/messages/syntax/msgs/red.png",
        ":/messages/syntax/msgs/resources/img_assets/messages/syntax/msgs/yellow.png",
    };
    // For peerTroubleType 13 this gives 3, the orange entry; a type of 9 gives -1 and 16 gives 6,
    // and both fall outside the table and get an empty path.
    const int colour = type - firstMessageType;
    if (colour < 0 || colour >= int(std::size(colours)))
        return QString();
    return QLatin1String(colours[colour]);
}

// The value is kept as a QVariant of its own type in the display role, not turned into text first.
QStandardItem *numberItem(const QVariant &value)
{
    auto *item = new QStandardItem;
    item->setData(value, Qt::DisplayRole);
    return item;
}

// The count lives only in the label's text.
void addToCount(StatusLabel *label, int delta)
{
    // toInt gives 0 for text that is not a number, so a damaged label restarts from delta; "4"
    // with a delta of -1 becomes "3".
    label->setStatusText(QString::number(label->text().toInt(nullptr, 10) + delta));
}

// The view is parented to the tabs and owns the model, header and delegates, so they all go when
// the view does; the model gets one column per header.
QTreeView *buildReportList(QTabWidget *tabs, const QStringList &headers, int textColumn)
{
    auto *view = new QTreeView(tabs);
    view->setHeader(new ReportHeader(view));
    auto *model = new ReportModel(headers.size(), view);
    model->setHorizontalHeaderLabels(headers);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(true);
    // Rows of one height: a row added or renumbered is not measured.
    view->setUniformRowHeights(true);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // Paths of one folder differ at their end: cut them at the start.
    view->setItemDelegateForColumn(FileColumn, new PathItemDelegate(view));
    // A finding is English with mSL in it, whatever the interface's direction.
    view->setItemDelegateForColumn(textColumn, new TextDirectionDelegate(view));
    return view;
}
} // namespace

void MainWindow::buildReportDock()
{
    reportDock = new QDockWidget(tr("Debug Pane"), this);
    // saveState and restoreState find a dock by its object name, so changing this name loses the
    // stored arrangement of the dock.
    reportDock->setObjectName(QStringLiteral("msgArea"));
    reportDock->setAllowedAreas(Qt::AllDockWidgetAreas);
    reportDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                            | QDockWidget::DockWidgetFloatable);
    reportTabs = new QTabWidget(reportDock);
    reportDock->setWidget(reportTabs);

    errorView = buildReportList(reportTabs, {tr("File"), tr("Line"), tr("Col"), tr("Block"), tr("ID"), tr("Error")},
                                ErrorTextColumn);
    // This is the model buildReportList put on the view; the cast takes ReportModel as a
    // QStandardItemModel.
    errorModel = static_cast<QStandardItemModel *>(errorView->model());
    errorView->setWordWrap(true);
    // The id stays in the model for ReportRows to find, but the Error List does not show it; the
    // Messages list shows its ID column.
    errorView->setColumnHidden(ErrorIdColumn, true);
    // ReportRows is told which column holds a finding's id and which its line, the columns that
    // updateErrLine and removeErrLine work through.
    errorRows = std::make_unique<ReportRows>(errorView, ErrorIdColumn, LineColumn);
    reportTabs->addTab(errorView, tr("Error List"));
    // A list is named by its tab, for a screen reader too.
    errorView->setAccessibleName(reportTabs->tabText(reportTabs->indexOf(errorView)));
    connect(errorView, &QTreeView::doubleClicked, this, &MainWindow::debugDClick);
    // Return on a row does what a double-click does.
    new ReturnKeyRows(errorView, [this](const QModelIndex &row) { debugDClick(row); });
    connect(errorView, &QWidget::customContextMenuRequested, this, &MainWindow::customDebugMenu);

    messageView = buildReportList(reportTabs, {tr("File"), tr("Line"), tr("Col"), tr("ID"), tr("Message")},
                                  MessageTextColumn);
    messageModel = static_cast<QStandardItemModel *>(messageView->model());
    messageRows = std::make_unique<ReportRows>(messageView, MessageIdColumn, LineColumn);
    reportTabs->addTab(messageView, tr("Messages"));
    messageView->setAccessibleName(reportTabs->tabText(reportTabs->indexOf(messageView)));
    connect(messageView, &QTreeView::doubleClicked, this, &MainWindow::statusDClick);
    new ReturnKeyRows(messageView, [this](const QModelIndex &row) { statusDClick(row); });
    connect(messageView, &QWidget::customContextMenuRequested, this, &MainWindow::customMessageMenu);

    addDockWidget(Qt::BottomDockWidgetArea, reportDock);
    connect(reportDock, &QDockWidget::visibilityChanged, this, &MainWindow::MessageAreaChanged);
}

void MainWindow::buildStatusBar()
{
    mainStatusBar = new QStatusBar(this);
    const struct {
        int type;
        StatusLabel **count;
    } groups[] = {{Information, &infoCountLabel}, {Warning, &warningCountLabel}, {Error, &errorCountLabel}};
    // Each entry writes its new label through the pointer into the matching member, which
    // countLabel returns afterwards.
    for (const auto &[type, count] : groups) {
        auto *group = new QWidget(mainStatusBar);
        auto *layout = new QHBoxLayout(group);
        layout->setSpacing(15);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *icon = new QLabel(group);
        icon->setPixmap(DeferredIconEngine::shared(findingIconPath(type)).pixmap(16, 16));
        layout->addWidget(icon);
        *count = new StatusLabel(QStringLiteral("0"), group);
        (*count)->setStatusText(QStringLiteral("0"));
        layout->addWidget(*count);
        // The blank label puts space between one group and the next.
        layout->addWidget(new QLabel(QStringLiteral(" "), group));
        mainStatusBar->addWidget(group, 0);
    }
    setStatusBar(mainStatusBar);
}

// Message types have no count, so they get null here; every caller checks for it.
StatusLabel *MainWindow::countLabel(int type) const
{
    switch (type) {
    case Information:
        return infoCountLabel;
    case Warning:
        return warningCountLabel;
    case Error:
        return errorCountLabel;
    }
    return nullptr;
}

// The type goes into the file item's UserRole so that the removal methods can read it back and
// lower the right count.
void MainWindow::updateActiveError(QString &fname, int line, int col, QString block, qlonglong id, QString err,
                                   int type)
{
    auto *fileItem = new QStandardItem(fname);
    fileItem->setData(type, Qt::UserRole);
    // operator[] adds a null icon for a new type, and that entry is filled once, so each type's
    // icon is looked up only the first time.
    QIcon &icon = findingIcons[type];
    if (icon.isNull())
        icon = DeferredIconEngine::shared(findingIconPath(type));
    auto *textItem = new QStandardItem(icon, err);
    // A Warning goes to the Error List and raises the Warning count; type 13 goes to Messages and
    // no count changes. Only error rows carry the Block column.
    if (type < firstMessageType) {
        if (StatusLabel *count = countLabel(type))
            addToCount(count, 1);
        errorRows->add({fileItem, numberItem(line), numberItem(col), new QStandardItem(block), numberItem(id), textItem},
                       id);
    } else {
        messageRows->add({fileItem, numberItem(line), numberItem(col), numberItem(id), textItem}, id);
    }
}

void MainWindow::reportInstanceNotAnswering(const QString &name, qint64 processId)
{
    // A timeout of 2500 ms reads as "2.5".
    const QString seconds = QString::number(peerTimeoutMs / 1000.0);
    QString text;
    if (!name.isEmpty())
        text = tr("mIRC %1 did not answer within %2 s").arg(name, seconds);
    else if (processId != 0)
        text = tr("mIRC (process %1) did not answer within %2 s").arg(processId).arg(seconds);
    else
        text = tr("An unknown mIRC did not answer within %1 s").arg(seconds);
    // updateActiveError takes the file name by non-const reference, so it needs a named string.
    QString noFile;
    // With no file, zeros for line, column and id, and type 13, the report lands in the Messages
    // list with the orange icon and leaves every count alone.
    updateActiveError(noFile, 0, 0, QString(), 0, text, peerTroubleType);
}

void MainWindow::updateErrLine(qlonglong id, int line)
{
    // A finding's id can be in either list, so both are asked.
    errorRows->renumber(id, line);
    messageRows->renumber(id, line);
}

void MainWindow::uncount(const QVector<int> &types)
{
    // Each type returned lowers its count by one; a type without a count is passed over.
    for (int type : types) {
        if (StatusLabel *count = countLabel(type))
            addToCount(count, -1);
    }
}

void MainWindow::removeErrLine(qlonglong id)
{
    // remove gives back the UserRole value of each row it took out, the type set in
    // updateActiveError.
    uncount(errorRows->remove(id, Qt::UserRole));
    uncount(messageRows->remove(id, Qt::UserRole));
}

void MainWindow::settleRemovedRows()
{
    errorRows->settle();
    messageRows->settle();
}

void MainWindow::editorFclosed(QFileInfo filename)
{
    // Rows are matched against the absolute path, so a file reached by two spellings of its path
    // still loses its rows.
    const QString path = filename.absoluteFilePath();
    uncount(errorRows->removeFile(path, Qt::UserRole));
    uncount(messageRows->removeFile(path, Qt::UserRole));
}

// The rows of a window's findings follow it to the name it was saved under;
// rows of another window on the old name keep theirs. Only the lines with
// findings have rows, and the checker keeps those in an index.
void MainWindow::findingsFollowFile(const Syntaxer *checker, const QFileInfo &file)
{
    const QString path = file.absoluteFilePath();
    for (const auto &line : checker->linesWithFindings().linesFrom(0)) {
        errorRows->moveToFile(line.first, path);
        messageRows->moveToFile(line.first, path);
    }
}

void MainWindow::editorErrUpdate(QFileInfo, MdiChildEditor *) {}
void MainWindow::editorErrUpdate(QFileInfo, MdiChildAliasEditor *) {}

void MainWindow::debugDClick(QModelIndex index)
{
    goToFindingAt(index);
}

void MainWindow::statusDClick(QModelIndex index)
{
    goToFindingAt(index);
}

void MainWindow::goToFindingAt(const QModelIndex &index)
{
    // The columns are read from the activated row, so a click on any cell of the row leads to the
    // same place.
    const auto shown = [&](int column) { return index.sibling(index.row(), column).data(); };
    goToFinding(shown(FileColumn).toString(), shown(LineColumn).toInt(), shown(ColColumn).toInt());
}

// A file open in both kinds of window moves both; the alias window ends in front.
void MainWindow::goToFinding(const QString &path, int line, int col)
{
    goToFindingIn(editors, tabWidget, path, line, col);
    goToFindingIn(aliasEditors, tabWidget, path, line, col);
}

void MainWindow::customDebugMenu(QPoint point)
{
    copyRowMenu(errorView, QStringLiteral("Copy Error"), point);
}

void MainWindow::customMessageMenu(QPoint point)
{
    copyRowMenu(messageView, QStringLiteral("Copy Message"), point);
}

void MainWindow::copyRowMenu(QTreeView *view, const QString &entry, QPoint point)
{
    // An empty list opens no menu.
    if (view->model()->rowCount() == 0)
        return;
    QMenu menu;
    QAction *copy = menu.addAction(entry);
    // exec blocks until the menu closes and gives null when it is dismissed without a choice.
    if (menu.exec(view->mapToGlobal(point)) != copy)
        return;
    // Rows may have come and gone while the menu was open; the current row counts now.
    const QModelIndex current = view->currentIndex();
    const auto shown = [&](int column) { return current.sibling(current.row(), column).data().toString(); };
    // A row copies as, for example, "script.mrc 12:4" followed by its text.
    QString text = shown(FileColumn) + QLatin1Char(' ') + shown(LineColumn) + QLatin1Char(':') + shown(ColColumn);
    // Error rows put their Block before the text; message rows have none.
    if (view == errorView)
        text += QLatin1Char(' ') + shown(BlockColumn) + QLatin1Char(' ') + shown(ErrorTextColumn);
    else
        text += QLatin1Char(' ') + shown(MessageTextColumn);
    // The text goes to the clipboard, not the mouse selection buffer.
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
