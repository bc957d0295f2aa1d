#ifndef MDICHILDBUILDER_H
#define MDICHILDBUILDER_H

#include <QMainWindow>

// The dialog designer's document window. It neither deletes itself when closed
// nor announces its closing: whoever closes it removes its tab and deletes it.
class MdiChildBuilder : public QMainWindow
{
    Q_OBJECT

public:
    explicit MdiChildBuilder(QWidget *parent);
};

#endif // MDICHILDBUILDER_H
