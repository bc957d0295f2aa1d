#include "options.h"

#include "configstore.h"
#include "dialogfit.h"
#include "dialogseam.h"
#include "mainwindow.h"
#include "themestore.h"
#include "ui_options.h"

#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidgetItemIterator>

#include <climits>
#include <iterator>

namespace {

// The tree items' untranslated names, in the tree's order from top to bottom.
// They are kept as item data, so that pages and the filter find an item in
// every interface language.
const char *const treeItemNames[] = {
    "General",       "Code Editor", "Appearance", "Colors and Fonts", "Functionality",
    "Auto-Complete", "Editor",      "Debugger",   "Synchronizer",     "Dialog Designer",
};

const int NameRole = Qt::UserRole;

const QSize drawnSize(712, 473);

// The page each tree item shows; the items that are not listed keep the current page.
const struct {
    const char *item;
    int page;
} itemPages[] = {
    {"General", 0}, {"Colors and Fonts", 1}, {"Auto-Complete", 2},
    {"Editor", 3},  {"Debugger", 4},         {"Synchronizer", 5},
};

// The filter's keywords, walked in this order. The words are fixed English and
// the vertical bars are plain characters of the text. Only rows of top-level
// items can show anything.
const struct {
    const char *item;
    const char *keywords;
} filterKeywords[] = {
    {"General", "general language"},
    {"Code Editor", "colors fonts foreground background font size italics underline overline bold style | "
                    "variable match | identifier variable autocomplete auto-complete complete"},
    {"Appearance", "colors fonts foreground background font size italics underline overline bold style"},
    {"Colors and Fonts", "colors fonts foreground background font size italics underline overline bold style"},
    {"Functionality", "variables match | identifier variable autocomplete auto-complete complete"},
    {"Auto-Complete", "identifier variables autocomplete auto-complete complete"},
    {"Editor", "variables match"},
    {"Synchronizer", "document synchronizer monitor file changes warning save"},
};

// The stored language name of each langSelect entry.
const char *const languageNames[] = {
    "english", "french", "russian", "hebrew", "portuguese", "chinese", "norwegian",
};
const int unknownLanguageEntry = 5;

// Which bit of which option word each check box shows. No box shows AutoSave;
// OK keeps it and every bit without a box.
const struct {
    QCheckBox *Ui_options::*box;
    quint32 *word;
    quint32 bit;
} optionBoxes[] = {
    {&Ui_options::sync_on_save, &editorOptions, SyncOnSave},
    {&Ui_options::var_highlight_matches, &editorOptions, VarMatchHighlight},
    {&Ui_options::ident_auto_complete_paren, &editorOptions, IdentAutoCompleteParen},
    {&Ui_options::check_brackets_on_paste, &editorOptions, CheckBracketsOnPastes},
    {&Ui_options::sync_catch_alt_r, &editorOptions, CatchAltRHotKey},
    {&Ui_options::auto_complete_idents, &completionOptions, AutoCompleteIdent},
    {&Ui_options::auto_complete_idents_paren, &completionOptions, AutoCompleteIdentParen},
    {&Ui_options::auto_complete_idents_props, &completionOptions, AutoCompleteIdentProp},
    {&Ui_options::auto_complete_vars, &completionOptions, AutoCompleteVar},
    {&Ui_options::auto_complete_com, &completionOptions, AutoCompleteCom},
    {&Ui_options::auto_complete_colors, &completionOptions, AutoCompleteColors},
    {&Ui_options::ident_auto_delete_paren, &completionOptions, AutoDeletionParen},
    {&Ui_options::auto_complete_closing_bracket, &completionOptions, AutoCompleteClosingBracket},
};

QString itemName(const QTreeWidgetItem *item)
{
    return item->data(0, NameRole).toString();
}

int languageEntry(const QString &name)
{
    for (int entry = 0; entry < int(std::size(languageNames)); ++entry) {
        if (name == QLatin1String(languageNames[entry]))
            return entry;
    }
    return unknownLanguageEntry;
}

// The width a list or tree needs to show each entry whole, a tree's with every
// item open, beside a vertical scroll bar.
int entriesWidth(const QAbstractItemView *view, int indentation, int topDepth)
{
    const QAbstractItemModel *model = view->model();
    int widest = 0;
    const std::function<void(const QModelIndex &, int)> walk = [&](const QModelIndex &parent, int depth) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            widest = qMax(widest, depth * indentation + view->sizeHintForIndex(index).width());
            walk(index, depth + 1);
        }
    };
    walk(view->rootIndex(), topDepth);
    return widest + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
}

// Wide enough that its page never scrolls sideways, beside a vertical scroll bar.
void fitScrollArea(QScrollArea *area)
{
    area->setMinimumWidth(area->widget()->minimumSizeHint().width() + 2 * area->frameWidth()
                          + area->verticalScrollBar()->sizeHint().width());
}

// Drops what the layout and every layout inside it measured, which a dialog
// not shown yet keeps when one of its widgets changes its size.
void forgetMeasures(QLayout *layout)
{
    layout->invalidate();
    for (int i = 0; QLayoutItem *item = layout->itemAt(i); ++i) {
        QLayout *inner = item->layout() ? item->layout() : item->widget() ? item->widget()->layout() : nullptr;
        if (inner)
            forgetMeasures(inner);
    }
}

void storeBoxes(const Ui_options &form, quint32 *word)
{
    for (const auto &option : optionBoxes) {
        if (option.word != word)
            continue;
        if ((form.*option.box)->isChecked())
            *word |= option.bit;
        else
            *word &= ~option.bit;
    }
}

} // namespace

options::options(MainWindow *parent)
    : QDialog(parent)
    , ui(new Ui_options)
{
    ui->setupUi(this); // leaves the stack on its last page
    int named = 0;
    for (QTreeWidgetItemIterator it(ui->optionsTree); *it; ++it)
        (*it)->setData(0, NameRole, QString::fromLatin1(treeItemNames[named++]));

    connect(ui->optionsTree, &QTreeWidget::itemSelectionChanged, this, &options::showOptionsPage);
    ui->optionsStack->setCurrentIndex(0);
    fillCategoryList();
    fitToTexts();
    loadControls();
    connect(ui->filter, &QLineEdit::textChanged, this, &options::filterOptions);
    setWindowModality(Qt::ApplicationModal);

    connect(ui->okButton, &QPushButton::clicked, this, &options::applyOptions);
    connect(ui->cancelButton, &QPushButton::clicked, this, &options::cancelClicked);
    connect(this, &QDialog::finished, this, &options::reloadThemeOnFinish);
    // Connected only now, so loading the box above did not reach it; loadControls
    // set the spin box's enabled state itself.
    connect(ui->check_brackets_on_paste, &QCheckBox::stateChanged, this, &options::pasteCheckToggled);
}

options::~options()
{
    delete ui;
}

// The page tree keeps its width unless an entry needs more; the category list
// and the pages that scroll take what their entries need.
void options::fitToTexts()
{
    QTreeWidget *tree = ui->optionsTree;
    const int treeWidth = entriesWidth(tree, tree->indentation(), tree->rootIsDecorated() ? 1 : 0);
    tree->setMinimumWidth(treeWidth);
    tree->setMaximumWidth(qMax(tree->maximumWidth(), treeWidth));
    ui->formatList->setMinimumWidth(entriesWidth(ui->formatList, 0, 0));
    fitScrollArea(ui->scrollArea);
    fitScrollArea(ui->scrollArea_2);
    keepCategoryListOnScreen();
    DialogFit::keep(this, drawnSize);
}

// Categories in large fonts would widen the dialog past the screen's edge, and
// OK and Cancel with it. The list gives up the width the screen lacks and
// scrolls sideways instead, but keeps what its names need in the interface's
// font.
void options::keepCategoryListOnScreen()
{
    QListWidget *list = ui->formatList;
    ensurePolished();
    const int excess = layout()->totalMinimumSize().width() - screen()->availableGeometry().width();
    if (excess <= 0)
        return;
    int names = 0;
    for (int row = 0; row < list->count(); ++row)
        names = qMax(names, list->fontMetrics().horizontalAdvance(list->item(row)->text()));
    names += 2 * (list->frameWidth() + list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1)
             + list->verticalScrollBar()->sizeHint().width();
    const int entries = list->minimumWidth();
    list->setMinimumWidth(qMax(entries - excess, qMin(entries, names)));
    // The dialog is not shown yet, so the layouts around the list, which
    // measured it above, do not learn of the change by themselves.
    for (QWidget *w = list; w != this; w = w->parentWidget())
        w->updateGeometry();
    forgetMeasures(layout());
}

void options::loadControls()
{
    connectStyleControls();

    ui->langSelect->setCurrentIndex(languageEntry(loadLanguage()));
    // Connected after loading, so opening the dialog shows no notice.
    connect(ui->langSelect, qOverload<int>(&QComboBox::currentIndexChanged), this, &options::languageChanged);

    for (const auto &option : optionBoxes)
        (ui->*option.box)->setChecked(*option.word & option.bit);
    ui->check_brackets_on_paste_min_lines->setEnabled(editorOptions & CheckBracketsOnPastes);
    // The spin box clamps a larger stored minimum to its top.
    ui->check_brackets_on_paste_min_lines->setValue(int(qMin(pasteCheckMinLines, quint32(INT_MAX))));
    ui->sync_evaluted_text->setText(evalLine);
}

void options::showOptionsPage()
{
    const QList<QTreeWidgetItem *> selected = ui->optionsTree->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = itemName(selected.first());
    for (const auto &entry : itemPages) {
        if (name == QLatin1String(entry.item))
            ui->optionsStack->setCurrentIndex(entry.page);
    }
}

void options::filterOptions(const QString &text)
{
    QTreeWidget *tree = ui->optionsTree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tree->topLevelItem(i)->setHidden(!text.isEmpty());
    for (const auto &row : filterKeywords) {
        if (!QLatin1String(row.keywords).contains(text, Qt::CaseInsensitive))
            continue;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (itemName(tree->topLevelItem(i)) == QLatin1String(row.item))
                tree->topLevelItem(i)->setHidden(false);
        }
    }
    // Every item, the hidden ones included, so that clearing the text later
    // shows the whole tree open.
    if (!text.isEmpty()) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            (*it)->setExpanded(true);
    }
}

void options::pasteCheckToggled(int state)
{
    ui->check_brackets_on_paste_min_lines->setEnabled(state == Qt::Checked);
}

void options::languageChanged()
{
    DialogSeam::information(nullptr, tr("Language Changes"), tr("You must restart Pendra for changes to take effect."));
}

void options::applyOptions()
{
    saveThemeFormats();
    saveLanguage(QString::fromLatin1(languageNames[ui->langSelect->currentIndex()]));
    storeBoxes(*ui, &editorOptions);
    pasteCheckMinLines = quint32(ui->check_brackets_on_paste_min_lines->value()); // also while disabled
    storeBoxes(*ui, &completionOptions);
    evalLine = ui->sync_evaluted_text->text();
    saveOptions();
    confirmed = true; // the open editors take the theme once it is read back
    reject(); // every way out ends as rejected
}

void options::cancelClicked()
{
    reject();
}

// After OK the editors show the theme as the file gives it back: one that
// could not be written is not shown as if it had been, in views that would
// then colour the lines they check afterwards in the theme still in force.
void options::reloadThemeOnFinish()
{
    loadThemeFormats();
    if (confirmed && mainWindow)
        mainWindow->refreshEditors();
}
