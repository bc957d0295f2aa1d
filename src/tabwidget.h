#ifndef TABWIDGET_H
#define TABWIDGET_H

#include <QTabWidget>

// The central tab area of the main window. A middle click on a tab asks for
// that tab to be closed, like its close button does.
class TabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit TabWidget(QWidget *parent = nullptr);
    ~TabWidget() override;

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
};

#endif // TABWIDGET_H
