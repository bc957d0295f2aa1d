#ifndef CONTEXTMENUKEY_H
#define CONTEXTMENUKEY_H

#include <QObject>

// Shift+F10 asks for the context menu of the focused widget, as the menu key
// does. The desktop the program was made for gives every program that key;
// this platform maps only the menu key, which many keyboards lack, so the
// menus of the lists, the tree and the tabs could not be reached from the
// keyboard there.
class ContextMenuKey : public QObject
{
public:
    // Watches the keys of every window of the application.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

#endif // CONTEXTMENUKEY_H
