#ifndef COMPLETIONMODELS_H
#define COMPLETIONMODELS_H

// The item lists behind the code view's completion popups, and the factories
// of the completers that show them. Each list is a one-column
// QStandardItemModel. The lists that depend on the document (identifiers,
// properties, variables) are made for each popup and belong to its completer,
// so a completer that is handed a new list frees the one before. The colour
// and COM lists do not: each is built once per process, when first needed, and
// every view shows the same one. Icons are read when first drawn.

#include <QBrush>
#include <QString>
#include <QStringList>
#include <QTextBlock>

class QCompleter;
class QObject;
class QStandardItemModel;

// Set (true) on the identifier rows of the tables of identifiers that take
// parameters; absent on every other row.
constexpr int TakesParamsRole = Qt::UserRole + 1;

// The 16 mIRC colours, indexed by colour number. Built by the first
// createColorModel call; never changes afterwards.
extern QBrush mircPalette[16];

// The 702 colour codes: 0x03 followed by a foreground number, with or without
// a background number, in every spelling mIRC reads (4, 04, 4,1, 04,01, ...);
// painted in their colours (a background only where the code has one), bold,
// sorted by text code unit by code unit.
QStandardItemModel *createColorModel(QObject *parent);
// The process's colour list, made by the first call; nothing owns it.
QStandardItemModel *sharedColorModel();
// Case-sensitive (0x03 has no case), unsorted, no wrap-around; without a list
// until useColorList gives it the shared one.
QCompleter *createColorCompleter(QObject *parent);
// Hands the completer the shared colour list and the popup's delegate that
// paints every row readably (ColourCodeDelegate), unless it shows a list
// already: the colour popup calls it as it opens.
void useColorList(QCompleter *completer);

// The 91 COM ProgIDs with their icons, in their fixed order.
QStandardItemModel *createComModel(QObject *parent);
// The process's COM list, made by the first call; nothing owns it.
QStandardItemModel *sharedComModel();
// Case-insensitive, unsorted, no wrap-around, over the shared COM list.
QCompleter *createComCompleter(QObject *parent);

// Every identifier the workbench knows, in this order: the built-in ones that
// take parameters, those that take none, each plugin's two lists in load order,
// then "$" + the name of every alias of the document from `first` on (its own
// icon for a local alias), left out when a row of exactly that text is
// already listed. Only the alias step skips names; the caller sorts.
QStandardItemModel *createIdentModel(QObject *parent, QTextBlock first);

// The property names of the identifier, from the same rule the checker uses
// (built-in first, then the plugins in load order, names compared ignoring
// case): null when no table has the name, an empty list when it has no properties.
QStandardItemModel *createIdentPropModel(const QString &name, QObject *parent);

// The variable names as the list of the variable popup, in the order given.
QStandardItemModel *createVarModel(const QStringList &names, QObject *parent);

// A completer without a list: case-insensitive, unsorted, no wrap-around.
QCompleter *createCompleter(QObject *parent);

#endif // COMPLETIONMODELS_H
