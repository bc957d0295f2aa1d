#ifndef OPTIONS_H
#define OPTIONS_H

#include <QDialog>

#include <functional>

class MainWindow;
class QBrush;
class QFont;
class QListWidgetItem;
class QPushButton;
class QTextCharFormat;
class Ui_options;

// The Options dialog: the option bits, the paste minimum, the evaluation line
// and the language are copied into the configuration only by OK; the Colors and
// Fonts page edits the live theme in place. OK writes options, theme and
// language; every way out ends as rejected and reloads the theme from its file,
// so edits that were not confirmed are gone, and after OK the open editors
// take the theme as read back.
class options : public QDialog
{
    Q_OBJECT

public:
    explicit options(MainWindow *parent);
    ~options() override;

private:
    // Pages, filter and option controls (options.cpp).
    void showOptionsPage();
    void filterOptions(const QString &text);
    void pasteCheckToggled(int state);
    void languageChanged();
    void applyOptions();
    void cancelClicked();
    void reloadThemeOnFinish();
    // Sizes the dialog and its lists to their texts in the interface language.
    void fitToTexts();
    void keepCategoryListOnScreen();
    void loadControls();

    // The Colors and Fonts page (options_colorsfonts.cpp). Every edit applies to
    // each selected category, in the order the list reports its selection.
    void fillCategoryList();
    void connectStyleControls();
    void categorySelected();
    void pickForegroundColor();
    void pickBackgroundColor();
    void pickUnderlineColor();
    void fontFamilyChanged(const QFont &font);
    void fontSizeChanged(const QString &text);
    void underlineStyleChanged(int entry);
    void fontStyleToggled();
    void refreshCategoryItems();
    void editSelectedFormats(const std::function<void(QTextCharFormat &, QListWidgetItem *)> &edit);
    // Asks for a colour starting from the button's; when one is chosen the button
    // shows it and every selected category takes it through apply.
    void pickColor(QPushButton *button,
                   const std::function<void(QTextCharFormat &, QListWidgetItem *, const QBrush &)> &apply);

    Ui_options *ui;
    bool confirmed = false; // OK was pressed
};

#endif // OPTIONS_H
