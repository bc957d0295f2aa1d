#ifndef WORKBENCHSTYLE_H
#define WORKBENCHSTYLE_H

#include <QHash>
#include <QIcon>
#include <QPair>
#include <QProxyStyle>

// The application's style: the one the application would use anyway, whose
// standard icons (a toolbar's extension button, a dock's title buttons, a
// message box's sign) are made once per process and read when first drawn.
// The base style makes a new icon, its images decoded, on every request, and
// every toolbar and dock asks for its icons as it is built.
class WorkbenchStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes ownership of base.
    explicit WorkbenchStyle(QStyle *base);

    // Wraps the style the application chose (the platform's, or the one named
    // by -style or QT_STYLE_OVERRIDE) and makes it the application's style.
    // Called before the first widget is made.
    static void install();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private:
    // By icon and layout direction: the common and Fusion styles make their
    // icons from nothing else.
    mutable QHash<QPair<int, int>, QIcon> icons;
};

#endif // WORKBENCHSTYLE_H
