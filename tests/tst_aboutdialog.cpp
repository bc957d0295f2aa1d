/*
 * Tests the about box: its frame, fonts and texts, where its labels sit, which translation context
 * each text is looked up in, the colour and targets of the support links, and the thanks scroller
 * tick by tick. The tests read the dialog's members directly and call its updateThanksText slot
 * instead of running the event loop. The last test opens the box from the main window's Help menu
 * through a DialogScript that answers it. Local helpers fake a translator and find links by
 * sending mouse moves.
 */
#include "aboutdialog.h"
#include "colourcontrast.h"
#include "desktoplook.h"
#include "mainwindow.h"
#include "nomirclink.h"
#include "testsupport.h"
#include "urlrecorder.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

namespace {

// The thanks text is split on this tag, so the scroller's progress can be counted in lines.
const QString lineBreak = QStringLiteral("<br />");

// Answers every lookup with its context and source, so a test sees which
// context each text was looked up in.
class ContextTranslator : public QTranslator
{
public:
    // Always non-empty: it has no loaded file, yet it answers every text.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // For example, "&Ok" looked up in context "Dialog" yields "[Dialog] &Ok".
        return QStringLiteral("[%1] %2").arg(QLatin1String(context), QString::fromUtf8(sourceText));
    }
};

// The links of a rich-text label and a point on each, found the way a mouse
// finds them: by moving over the label and noting what it hovers.
QList<QPair<QString, QPoint>> linksUnderMouse(QLabel *label)
{
    QList<QPair<QString, QPoint>> links;
    QString hovered;
    QObject::connect(label, &QLabel::linkHovered, label, [&hovered](const QString &link) { hovered = link; });
    // Samples every second row and every third column, starting at 1,1. Each link is recorded
    // once, at the first sampled point that hovers it, so links come out in top-to-bottom reading
    // order.
    for (int y = 1; y < label->height(); y += 2) {
        for (int x = 1; x < label->width(); x += 3) {
            // Cleared before each move so that a point over no link leaves it empty.
            hovered.clear();
            QMouseEvent move(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(label, &move);
            const bool known = std::any_of(links.begin(), links.end(),
                                           [&hovered](const QPair<QString, QPoint> &link) { return link.first == hovered; });
            if (!hovered.isEmpty() && !known)
                links << qMakePair(hovered, QPoint(x, y));
        }
    }
    // Disconnects every connection from the label to itself, the lambda's among them. The lambda
    // captures the local hovered by reference and must not outlive this call.
    label->disconnect(label);
    return links;
}

void clickAt(QWidget *widget, const QPoint &point)
{
    // A press followed by a release at the same point, as a mouse click delivers them.
    QMouseEvent press(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void frame();
    void widgets_data();
    void widgets();
    void arrangement();
    void translationContexts();
    void supportText();
    void linksReadOnEveryDesktop_data();
    void linksReadOnEveryDesktop();
    void thanksText();
    void scrollerTicks();
    void okAndCloseEndTheBox();
    void linkClicksGoToTheDesktop();
    void helpAboutStartsAfreshEachTime();
};

void TestAboutDialog::frame()
{
    QWidget parent;
    AboutDialog dialog(&parent);
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Pendra"));
    QVERIFY(dialog.isModal());
    // The drawn 300 x 300 is the smallest size; the box starts at the smallest
    // size its texts fit in and can be made larger.
    QCOMPARE(dialog.minimumSize().expandedTo(QSize(300, 300)), dialog.minimumSize());
    QCOMPARE(dialog.size(), dialog.minimumSize());
    QVERIFY(dialog.maximumWidth() > dialog.minimumWidth());
    QVERIFY(dialog.maximumHeight() > dialog.minimumHeight());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.thanksTimer->parent(), &dialog);
    // The scroller ticks every 150 ms, repeats, and is already running after construction, before
    // the box is shown.
    QCOMPARE(dialog.thanksTimer->interval(), 150);
    QVERIFY(dialog.thanksTimer->isActive());
    QVERIFY(!dialog.thanksTimer->isSingleShot());
}

void TestAboutDialog::widgets_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("text"); // empty: checked elsewhere
    QTest::addColumn<QString>("family"); // empty: the default font
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("weight");

    // Weight 75 is bold and 50 normal on Qt 5's scale. Point size and weight are checked only when
    // a family is given.
    QTest::addRow("okButton") << "okButton" << "&Ok" << "" << 0 << 0;
    QTest::addRow("titleLabel") << "titleLabel" << "Morwix - Pendra" << "Monospace" << 20 << 75;
    QTest::addRow("versionCaptionLabel") << "versionCaptionLabel" << "Version:" << "" << 0 << 0;
    QTest::addRow("versionLabel") << "versionLabel" << "0.4.0.136" << "" << 0 << 0;
    QTest::addRow("supportLabel") << "supportLabel" << "" << "" << 0 << 0;
    QTest::addRow("thanksHeaderLabel") << "thanksHeaderLabel" << "<strong>Special Thanks To:</strong>" << "Monospace"
                                       << 12 << 50;
    QTest::addRow("thanksLabel") << "thanksLabel" << "" << "Monospace" << 11 << 50;
}

void TestAboutDialog::widgets()
{
    QFETCH(QString, member);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(int, weight);

    AboutDialog dialog(nullptr);
    // Maps each row's name to the dialog's member, so a row naming no member fails at the null
    // check below.
    const QMap<QString, QWidget *> members = {
        {"okButton", dialog.okButton},         {"titleLabel", dialog.titleLabel},
        {"versionCaptionLabel", dialog.versionCaptionLabel}, {"versionLabel", dialog.versionLabel},
        {"supportLabel", dialog.supportLabel}, {"thanksHeaderLabel", dialog.thanksHeaderLabel},
        {"thanksLabel", dialog.thanksLabel},
    };
    QWidget *widget = members.value(member);
    QVERIFY(widget);
    QVERIFY(dialog.isAncestorOf(widget));
    if (!text.isEmpty()) {
        auto *button = qobject_cast<QPushButton *>(widget);
        // Only the OK button is a push button; the other rows with text are labels.
        QCOMPARE(button ? button->text() : qobject_cast<QLabel *>(widget)->text(), text);
    }
    if (family.isEmpty()) {
        // Widgets without a font of their own must match the dialog's whole font, not just its
        // family.
        QCOMPARE(widget->font(), dialog.font());
    } else {
        QCOMPARE(widget->font().family(), family);
        QCOMPARE(widget->font().pointSize(), pointSize);
        QCOMPARE(widget->font().weight(), weight);
    }
    // These two checks run in every row, although they concern only the thanks label.
    QCOMPARE(dialog.thanksLabel->wordWrap(), true);
    QCOMPARE(dialog.thanksLabel->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

// Top to bottom at the drawn left edges: the title, the version indented
// beside its caption, the support text, the thanks header, the 70 pixels in
// which the thanks creep upward, and the button at the bottom right.
void TestAboutDialog::arrangement()
{
    AboutDialog dialog(nullptr);
    dialog.show();
    const QRect title = dialog.titleLabel->geometry();
    const QRect caption = dialog.versionCaptionLabel->geometry();
    const QRect version = dialog.versionLabel->geometry();
    const QRect support = dialog.supportLabel->geometry();
    const QRect header = dialog.thanksHeaderLabel->geometry();
    QWidget *band = dialog.thanksLabel->parentWidget();
    QCOMPARE(band->parentWidget(), &dialog);
    const QRect thanks = band->geometry();
    const QRect ok = dialog.okButton->geometry();

    QCOMPARE(title.topLeft(), QPoint(20, 10));
    QCOMPARE(caption.left(), 30);
    // right() is the last column inside a rectangle, so the version starts 5 pixels beyond the
    // caption's last pixel.
    QCOMPARE(version.left(), caption.right() + 5);
    QCOMPARE(version.center().y(), caption.center().y());
    for (const QRect &rect : {support, header, thanks})
        QCOMPARE(rect.left(), 20);
    QVERIFY(caption.top() > title.bottom());
    QVERIFY(support.top() > caption.bottom());
    QVERIFY(header.top() > support.bottom());
    QVERIFY(thanks.top() > header.bottom());
    // The band is 70 high and the label sits 10 pixels down in it, so the label's 60 pixels end on
    // the band's last row, 69.
    QCOMPARE(thanks.height(), 70);
    QCOMPARE(dialog.thanksLabel->geometry(), QRect(0, 10, thanks.width(), 60));
    QVERIFY(ok.top() > thanks.bottom());
    // Right edges line up 26 pixels inside the dialog. With a 400-wide box, right() is 374.
    QCOMPARE(ok.right(), dialog.width() - 26);
    QCOMPARE(ok.bottom(), dialog.height() - 4);
    QVERIFY(ok.width() >= 85 && ok.height() >= 27);
    for (const QRect &rect : {title, support, header, thanks})
        QCOMPARE(rect.right(), dialog.width() - 26);
}

void TestAboutDialog::translationContexts()
{
    ContextTranslator translator;
    // The translator is installed only while the dialog is built, so only texts set in the
    // constructor carry its marks.
    QCoreApplication::installTranslator(&translator);
    AboutDialog dialog(nullptr);
    QCoreApplication::removeTranslator(&translator);

    // The window title is looked up under AboutDialog; the widget texts are looked up under
    // Dialog.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("[AboutDialog] About Pendra"));
    QCOMPARE(dialog.okButton->text(), QStringLiteral("[Dialog] &Ok"));
    QCOMPARE(dialog.titleLabel->text(), QStringLiteral("[Dialog] Morwix - Pendra"));
    QCOMPARE(dialog.versionCaptionLabel->text(), QStringLiteral("[Dialog] Version:"));
    QCOMPARE(dialog.versionLabel->text(), QStringLiteral("[Dialog] 0.4.0.136"));
    QVERIFY(dialog.supportLabel->text().startsWith(QStringLiteral("[Dialog] <html>")));
    // The thanks are fixed.
    QCOMPARE(dialog.thanksHeaderLabel->text(), QStringLiteral("<strong>Special Thanks To:</strong>"));
    QVERIFY(dialog.thanksLabel->text().startsWith(QLatin1String("Everyone")));

    // retranslateUi sets the five again, now without the translator; the title is not among them.
    dialog.retranslateUi(&dialog);
    QCOMPARE(dialog.okButton->text(), QStringLiteral("&Ok"));
    QCOMPARE(dialog.versionLabel->text(), QStringLiteral("0.4.0.136"));
    QVERIFY(dialog.supportLabel->text().startsWith(QStringLiteral("<html>")));
    // The title keeps its marked text because retranslateUi does not set it.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("[AboutDialog] About Pendra"));
}

void TestAboutDialog::supportText()
{
    AboutDialog dialog(nullptr);
    QVERIFY(dialog.supportLabel->openExternalLinks());
    QCOMPARE(dialog.supportLabel->textFormat(), Qt::AutoText);
    QTextDocument document;
    // The label's HTML is parsed in a separate document so that its paragraphs and formats can be
    // checked block by block.
    document.setHtml(dialog.supportLabel->text());

    const QStringList paragraphs = {
        QStringLiteral("For support See: the Pendra maintainers"),
        QString(),
        QStringLiteral("Support: #pendra @ irc.example.org"),
        QStringLiteral("mIRC Help: #msl @ irc.example.org"),
        QStringLiteral("mIRC Help: #scripting @ irc.example.net"),
    };
    const QStringList links = {QString(), QString(), QStringLiteral("irc://irc.example.org/#pendra"),
                               QStringLiteral("irc://irc.example.org/#msl"),
                               QStringLiteral("irc://irc.example.net/#scripting")};
    // Five blocks, the second of them empty. Each paragraph's link, when it has one, is its last
    // fragment.
    QCOMPARE(document.blockCount(), paragraphs.size());
    for (int index = 0; index < paragraphs.size(); ++index) {
        const QTextBlock block = document.findBlockByNumber(index);
        QCOMPARE(block.text(), paragraphs.at(index));
        QCOMPARE(block.blockFormat().topMargin(), 0.0);
        QCOMPARE(block.blockFormat().bottomMargin(), 0.0);
        const QTextCharFormat body = block.charFormat();
        QCOMPARE(body.fontFamily(), QStringLiteral("Sans"));
        QCOMPARE(body.fontPointSize(), 10.0);
        // The link is the paragraph's last fragment: underlined, blue, an irc:// address.
        QTextBlock::iterator last = block.begin();
        // Walks to the final fragment. An empty block leaves last at its end, which gives a
        // default format with no anchor.
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            last = it;
        const QTextCharFormat link = last.atEnd() ? QTextCharFormat() : last.fragment().charFormat();
        QCOMPARE(link.anchorHref(), links.at(index));
        if (!links.at(index).isEmpty()) {
            QVERIFY(link.fontUnderline());
            QCOMPARE(link.foreground().color(), QColor(0x00, 0x00, 0xff));
        }
    }
}

void TestAboutDialog::linksReadOnEveryDesktop_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<bool>("retranslated");
    // The scheme is stored as an int and cast back in the test. The third row checks that the
    // colours survive retranslateUi.
    QTest::addRow("light desktop") << int(DesktopLook::Light) << false;
    QTest::addRow("dark desktop") << int(DesktopLook::Dark) << false;
    QTest::addRow("dark desktop, texts set again") << int(DesktopLook::Dark) << true;
}

// The three links' colour reads on the window colour the support text lies
// on; the blue they are given does not on a dark desktop.
void TestAboutDialog::linksReadOnEveryDesktop()
{
    QFETCH(int, scheme);
    QFETCH(bool, retranslated);
    // Built before the dialog, so the dialog is constructed with the chosen look in place.
    DesktopLook look{DesktopLook::Scheme(scheme)};
    AboutDialog dialog(nullptr);
    if (retranslated)
        dialog.retranslateUi(&dialog);
    QLabel *support = dialog.supportLabel;
    // The colour behind the text is the label's palette colour for its background role.
    const QColor window = support->palette().color(support->backgroundRole());
    QTextDocument document;
    document.setHtml(support->text());
    int links = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.anchorHref().isEmpty())
                continue;
            ++links;
            QVERIFY(format.fontUnderline());
            // Each link's colour must reach the readable contrast ratio against that colour. On
            // failure, the message names the colour.
            QVERIFY2(ColourContrast::ratio(format.foreground().color(), window) >= ColourContrast::readable,
                     qPrintable(format.foreground().color().name()));
        }
    }
    // Exactly three anchored fragments are expected across all blocks.
    QCOMPARE(links, 3);
}

void TestAboutDialog::thanksText()
{
    AboutDialog dialog(nullptr);
    const QStringList lines = dialog.thanksLabel->text().split(lineBreak);
    // More than five lines means at least two lines come before the fixed closing four. The first
    // of them must not be blank.
    QVERIFY(lines.size() > 5);
    QVERIFY(!lines.first().isEmpty());
    QCOMPARE(lines.mid(lines.size() - 4),
             QStringList({QString(), QStringLiteral("And everyone else who has helped."), QString(),
                          QStringLiteral("We are open to ideas! Feel free to give some feedback!")}));
}

// The label stands 10 pixels into its band and grows upward a pixel a tick,
// keeping its bottom edge and its width.
void TestAboutDialog::scrollerTicks()
{
    AboutDialog dialog(nullptr);
    dialog.show();
    const int width = dialog.thanksLabel->parentWidget()->width();
    QStringList remaining = dialog.thanksLabel->text().split(lineBreak);
    const int lineCount = remaining.size();

    // The slot is driven here, never by the running timer: nothing spins the event loop.
    int cycles = 0;
    while (dialog.thanksTimer->isActive()) {
        // One cycle per line is the most a scroller that stops can take, so any more means it
        // never stops.
        QVERIFY2(cycles <= lineCount, "the scroller never stops");
        // Nine ticks move the label's top from 9 up to 1. Its bottom stays at row 69 and its text
        // is unchanged.
        for (int top = 9; top >= 1; --top) {
            dialog.updateThanksText();
            QCOMPARE(dialog.thanksLabel->geometry(), QRect(QPoint(0, top), QPoint(width - 1, 69)));
            QCOMPARE(dialog.thanksLabel->text(), remaining.join(lineBreak));
        }
        dialog.updateThanksText(); // reaches the band's top: back to 10, and the first line goes
        QCOMPARE(dialog.thanksLabel->geometry(), QRect(0, 10, width, 60));
        // The last line is never removed, because the final cycle only resets the position.
        if (remaining.size() > 1)
            remaining.removeFirst();
        QCOMPARE(dialog.thanksLabel->text(), remaining.join(lineBreak));
        ++cycles;
    }
    // One cycle per line gone, and one more that finds no "<br />" and stops.
    QCOMPARE(cycles, lineCount);
    // Only the closing feedback line is left, and the label is back at its resting place.
    QCOMPARE(dialog.thanksLabel->text(), QStringLiteral("We are open to ideas! Feel free to give some feedback!"));
    QCOMPARE(dialog.thanksLabel->geometry(), QRect(0, 10, width, 60));

    // A wider box gives the band and its label the width.
    dialog.resize(dialog.width() + 40, dialog.height());
    QCOMPARE(dialog.thanksLabel->parentWidget()->width(), width + 40);
    QCOMPARE(dialog.thanksLabel->geometry(), QRect(0, 10, width + 40, 60));
}

void TestAboutDialog::okAndCloseEndTheBox()
{
    AboutDialog dialog(nullptr);
    QSignalSpy finished(&dialog, &QDialog::finished);
    // A non-zero result is set first, so the check shows the click reports 0 instead of keeping
    // the old value.
    dialog.setResult(7);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), 0);

    dialog.show();
    QVERIFY(dialog.close()); // the window's close button
    QVERIFY(!dialog.isVisible());
    // Closing counts as a second finish.
    QCOMPARE(finished.size(), 2);
}

void TestAboutDialog::linkClicksGoToTheDesktop()
{
    // http and https are caught as well, so a link to a web page would be recorded instead of
    // opened.
    UrlRecorder desktop({QStringLiteral("irc"), QStringLiteral("http"), QStringLiteral("https")});
    AboutDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The links come back in reading order, so the three hrefs compare in the order the text shows
    // them.
    const QList<QPair<QString, QPoint>> links = linksUnderMouse(dialog.supportLabel);
    QStringList hrefs;
    for (const auto &link : links) {
        hrefs << link.first;
        clickAt(dialog.supportLabel, link.second);
    }
    QCOMPARE(hrefs, QStringList({QStringLiteral("irc://irc.example.org/#pendra"),
                                 QStringLiteral("irc://irc.example.org/#msl"),
                                 QStringLiteral("irc://irc.example.net/#scripting")}));
    // Each click reaches the recorder once, in click order.
    QCOMPARE(desktop.opened, QList<QUrl>({QUrl(hrefs.at(0)), QUrl(hrefs.at(1)), QUrl(hrefs.at(2))}));
    QVERIFY(dialog.isVisible()); // following a link leaves the box open
}

void TestAboutDialog::helpAboutStartsAfreshEachTime()
{
    // The link object and the scripted dialog runner are in place before the main window is built.
    NoMircLink noMirc;
    DialogScript script;
    MainWindow window;
    QString fullText;
    // Returns -1 unless the dialog is a modal AboutDialog parented to the main window. Otherwise
    // it records the starting thanks text and runs the scroller to its end, so a box reused for
    // the second call would start from its last line.
    const auto runToTheEnd = [&fullText, &window](QDialog *shown) {
        auto *about = qobject_cast<AboutDialog *>(shown);
        if (!about || about->parentWidget() != &window || !about->isModal())
            return -1;
        fullText = about->thanksLabel->text();
        while (about->thanksTimer->isActive())
            about->updateThanksText();
        return 0;
    };
    QAction *aboutEntry = nullptr; // Help > About
    // Searches every action under the menu bar by its text; the last match wins.
    for (QAction *action : window.menuBar()->findChildren<QAction *>()) {
        if (action->text() == QLatin1String("&About"))
            aboutEntry = action;
    }
    QVERIFY(aboutEntry);
    script.answerDialog(runToTheEnd);
    // The script runs the dialog before trigger returns, so fullText is already set on the next
    // line.
    aboutEntry->trigger();
    const QString firstRun = fullText;
    script.answerDialog(runToTheEnd);
    aboutEntry->trigger();

    QCOMPARE(script.dialogs, QList<QString>({QStringLiteral("AboutDialog"), QStringLiteral("AboutDialog")}));
    QVERIFY(firstRun.startsWith(QLatin1String("Everyone")));
    // Equal starting texts show that the second box did not inherit the lines the first one
    // scrolled away.
    QCOMPARE(fullText, firstRun);
    QVERIFY(window.findChildren<AboutDialog *>().isEmpty()); // each box went when it closed
}

// Prepares the process, then runs every test slot above.
PENDRA_TEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
