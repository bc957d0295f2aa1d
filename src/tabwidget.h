#ifndef TABWIDGET_H
#define TABWIDGET_H

#include <QPointer>
#include <QTabWidget>

class QStackedWidget;

// The central tab area of the main window. A middle click on a tab asks for
// that tab to be closed, like its close button does. The menu key (Shift+F10)
// on the tab bar asks for the current tab's menu.
//
// Every page but the current one has its updates turned off. Switching the
// stack of pages turns the stack's updates off and on again, which walks
// every widget of every page that has them on; with the hidden pages already
// off, a switch (and a new tab) walks only the page going away, however many
// windows are open. A hidden page paints nothing either way, and a page turned
// on again is repainted whole.
class TabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit TabWidget(QWidget *parent = nullptr);
    ~TabWidget() override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    void pageShown(int index);

    QStackedWidget *pages;
    QPointer<QWidget> shownPage;
};

#endif // TABWIDGET_H
