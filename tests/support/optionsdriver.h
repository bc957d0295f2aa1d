#ifndef OPTIONSDRIVER_H
#define OPTIONSDRIVER_H

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class MainWindow;
class NoMircLink;
class QComboBox;
class QTextCharFormat;

// Helpers for driving the Options dialog as a user would.
namespace OptionsDriver {

// The main window the dialogs under test belong to, on a desktop without mIRC,
// with the category names filled as at start-up.
class Host
{
public:
    Host();
    ~Host();
    MainWindow *window() const { return mainWindow.get(); }

private:
    std::unique_ptr<NoMircLink> noMirc;
    std::unique_ptr<MainWindow> mainWindow;
};

// The dialog's widget of that object name and type, or null.
template<class T> T *control(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// Moves the combo box to the entry with the arrow keys, one step at a time, so
// every step is the user's own choice (activated and the change signals fire).
void chooseEntry(QComboBox *combo, int entry);

// What a highlight format looks like, as one comparable text: brushes, underline
// colour and style, font family, size, weight and the flags.
QString look(const QTextCharFormat &format);
// The looks of all 41 categories of themeFormats.
QStringList themeLooks();

} // namespace OptionsDriver

#endif // OPTIONSDRIVER_H
