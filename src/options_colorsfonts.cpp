// The Colors and Fonts page of the Options dialog: the list of highlight
// categories and the style controls that edit the live theme in place.

#include "options.h"

#include "deferrediconengine.h"
#include "dialogseam.h"
#include "textdirectiondelegate.h"
#include "themestore.h"
#include "ui_options.h"

#include <QColorDialog>
#include <QSignalBlocker>

namespace {

const int CategoryRole = Qt::UserRole;

// The colour dialog takes its texts from the toolkit's own catalogue, which the
// program does not carry. The program's catalogues hold these entries of it,
// so that the dialog speaks the interface's language (its OK and Cancel are the
// message boxes' entries).
const char *const colourDialogTexts[] = {
    QT_TRANSLATE_NOOP("QColorDialog", "Select Color"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Basic colors"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Custom colors"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Add to Custom Colors"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Pick Screen Color"),
    QT_TRANSLATE_NOOP("QColorDialog", "Cursor at %1, %2\nPress ESC to cancel"),
    QT_TRANSLATE_NOOP("QColorDialog", "Hu&e:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Sat:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Val:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Red:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Green:"),
    QT_TRANSLATE_NOOP("QColorDialog", "Bl&ue:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&HTML:"),
};

// Underlined when it carries any underline style but none; a format without a
// style at all counts its plain underline flag.
bool isUnderlined(const QTextCharFormat &format)
{
    if (format.hasProperty(QTextFormat::TextUnderlineStyle))
        return format.underlineStyle() != QTextCharFormat::NoUnderline;
    return format.boolProperty(QTextFormat::FontUnderline);
}

// The entries of format_line_style stand for the styles single (entry 0) to
// wave (entry 5); any other style shows as the wave's entry.
int underlineStyleEntry(QTextCharFormat::UnderlineStyle style)
{
    if (style >= QTextCharFormat::SingleUnderline && style <= QTextCharFormat::DashDotDotLine)
        return int(style) - 1;
    return 5;
}

QTextCharFormat::UnderlineStyle entryUnderlineStyle(int entry)
{
    return QTextCharFormat::UnderlineStyle(entry + 1);
}

// A list item shows its category's look: font, overline, strike-out, an
// underline for any underline style, and both brushes.
void showItemLook(QListWidgetItem *item, const QTextCharFormat &format)
{
    QFont font = format.font();
    font.setOverline(format.fontOverline());
    font.setStrikeOut(format.fontStrikeOut());
    font.setUnderline(isUnderlined(format));
    item->setFont(font);
    item->setBackground(format.background());
    item->setForeground(format.foreground());
}

void setButtonColor(QPushButton *button, const QBrush &brush)
{
    QPalette palette = button->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Button, brush);
    button->setPalette(palette);
}

QTextCharFormat &categoryFormat(const QListWidgetItem *item)
{
    return themeFormats[item->data(CategoryRole).toInt()];
}

} // namespace

void options::fillCategoryList()
{
    // The names are English whatever the interface's language: in a list laid
    // out right to left they keep their own direction, so their quotes and
    // brackets stay where they are written.
    ui->formatList->setItemDelegate(new TextDirectionDelegate(ui->formatList));
    for (int category = 0; category < FormatCategoryCount; ++category) {
        auto *item = new QListWidgetItem(themeFormatNames[category], ui->formatList);
        showItemLook(item, themeFormats[category]);
        item->setData(CategoryRole, category);
    }
    connect(ui->formatList, &QListWidget::itemSelectionChanged, this, &options::categorySelected);
    ui->formatList->setCurrentRow(0);
}

void options::connectStyleControls()
{
    // The style boxes show only their letter pictures: read in the desktop's
    // colours, they show on a dark one too.
    const QString folder = QStringLiteral(":/general/toolbar/resources/img_assets/options/main/");
    const QPair<QCheckBox *, const char *> pictures[] = {
        {ui->format_italics, "format_italics.png"},   {ui->format_underline, "format_underline.png"},
        {ui->format_overline, "format_overline.png"}, {ui->format_strikeout, "font_strikethrough.png"},
        {ui->format_bold, "format_bold.png"}};
    for (const auto &picture : pictures)
        picture.first->setIcon(DeferredIconEngine::icon(folder + QLatin1String(picture.second)));

    connect(ui->format_foreground, &QPushButton::clicked, this, &options::pickForegroundColor);
    connect(ui->format_background, &QPushButton::clicked, this, &options::pickBackgroundColor);
    connect(ui->format_line_color, &QPushButton::clicked, this, &options::pickUnderlineColor);
    connect(ui->format_font, &QFontComboBox::currentFontChanged, this, &options::fontFamilyChanged);
    connect(ui->format_fontsize, &QComboBox::currentTextChanged, this, &options::fontSizeChanged);
    // Only the user's choice fires activated; showing a category sets the entry without it.
    connect(ui->format_line_style, qOverload<int>(&QComboBox::activated), this, &options::underlineStyleChanged);
    for (QCheckBox *box : {ui->format_italics, ui->format_underline, ui->format_overline, ui->format_strikeout,
                           ui->format_bold})
        connect(box, &QCheckBox::clicked, this, &options::fontStyleToggled);
}

void options::categorySelected()
{
    const QList<QListWidgetItem *> selected = ui->formatList->selectedItems();
    if (selected.isEmpty())
        return;
    const QTextCharFormat &format = categoryFormat(selected.first());

    setButtonColor(ui->format_background, format.background());
    setButtonColor(ui->format_foreground, format.foreground());
    {
        // Showing a category must not write its font back to every selected one.
        const QSignalBlocker fontBlocker(ui->format_font);
        const QSignalBlocker sizeBlocker(ui->format_fontsize);
        ui->format_font->setCurrentFont(format.font());
        const int sizeEntry = ui->format_fontsize->findText(QString::number(format.font().pointSize()));
        if (sizeEntry >= 0)
            ui->format_fontsize->setCurrentIndex(sizeEntry);
    }
    ui->format_font_antialias->setChecked(format.font().styleStrategy() & QFont::NoAntialias);

    // The boxes react to clicks only, so setting them changes nothing.
    ui->format_italics->setChecked(format.fontItalic());
    ui->format_underline->setChecked(isUnderlined(format));
    ui->format_overline->setChecked(format.fontOverline());
    ui->format_strikeout->setChecked(format.fontStrikeOut());
    ui->format_bold->setChecked(format.fontWeight() == QFont::Bold); // an unset weight reads as normal

    if (format.underlineStyle() != QTextCharFormat::NoUnderline) {
        ui->format_underline_container->show();
        setButtonColor(ui->format_line_color, QBrush(format.underlineColor()));
        ui->format_line_style->setCurrentIndex(underlineStyleEntry(format.underlineStyle()));
    } else {
        ui->format_underline_container->hide();
    }
}

void options::editSelectedFormats(const std::function<void(QTextCharFormat &, QListWidgetItem *)> &edit)
{
    for (QListWidgetItem *item : ui->formatList->selectedItems())
        edit(categoryFormat(item), item);
}

void options::pickColor(QPushButton *button,
                        const std::function<void(QTextCharFormat &, QListWidgetItem *, const QBrush &)> &apply)
{
    QColorDialog dialog(button->palette().color(QPalette::Active, QPalette::Button), this);
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return;
    const QBrush brush(dialog.currentColor());
    setButtonColor(button, brush);
    editSelectedFormats([&](QTextCharFormat &format, QListWidgetItem *item) { apply(format, item, brush); });
}

void options::pickForegroundColor()
{
    pickColor(ui->format_foreground, [](QTextCharFormat &format, QListWidgetItem *item, const QBrush &brush) {
        format.setForeground(brush);
        item->setForeground(brush);
    });
}

void options::pickBackgroundColor()
{
    pickColor(ui->format_background, [](QTextCharFormat &format, QListWidgetItem *item, const QBrush &brush) {
        format.setBackground(brush);
        item->setBackground(brush);
    });
}

void options::pickUnderlineColor()
{
    pickColor(ui->format_line_color, [](QTextCharFormat &format, QListWidgetItem *, const QBrush &brush) {
        format.setUnderlineColor(brush.color());
    });
}

void options::fontFamilyChanged(const QFont &font)
{
    // The family only: size, weight and the rest of each category's font stay.
    editSelectedFormats([&](QTextCharFormat &format, QListWidgetItem *) { format.setFontFamily(font.family()); });
    refreshCategoryItems();
}

void options::fontSizeChanged(const QString &text)
{
    const int size = text.toInt();
    editSelectedFormats([&](QTextCharFormat &format, QListWidgetItem *) { format.setFontPointSize(size); });
    refreshCategoryItems();
}

void options::underlineStyleChanged(int entry)
{
    const QTextCharFormat::UnderlineStyle style = entryUnderlineStyle(entry);
    editSelectedFormats([&](QTextCharFormat &format, QListWidgetItem *) { format.setUnderlineStyle(style); });
    refreshCategoryItems();
}

void options::fontStyleToggled()
{
    const bool underline = ui->format_underline->isChecked();
    editSelectedFormats([&](QTextCharFormat &format, QListWidgetItem *) {
        format.setFontItalic(ui->format_italics->isChecked());
        // A checked box means a single underline, whatever style there was.
        format.setUnderlineStyle(underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
        format.setFontOverline(ui->format_overline->isChecked());
        format.setFontStrikeOut(ui->format_strikeout->isChecked());
        format.setFontWeight(ui->format_bold->isChecked() ? QFont::Bold : QFont::Normal);
    });
    ui->format_underline_container->setVisible(underline);
    refreshCategoryItems();
}

void options::refreshCategoryItems()
{
    editSelectedFormats([](QTextCharFormat &format, QListWidgetItem *item) { showItemLook(item, format); });
}
