#ifndef SHAREDSIZELABEL_H
#define SHAREDSIZELABEL_H

#include <QLabel>
#include <QSize>

// A plain one-line label that shows one of a few texts, such as the status
// bar's name of the file's encoding. Each text is measured once per process
// and font, and the labels of every window share the sizes: a new window's
// label asks for no measuring of a text shown before.
class SharedSizeLabel : public QLabel
{
public:
    explicit SharedSizeLabel(QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    struct Hints {
        QSize size;
        QSize minimum;
    };
    Hints hints() const;
};

#endif // SHAREDSIZELABEL_H
