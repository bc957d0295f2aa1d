#include "calltip.h"

#include "identcheck.h"
#include "identtables.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QTextDocument>

int callTipArrowWidth = 14;

namespace {

// The tip's background is its own light gradient, whatever the desktop's
// colours: its texts are drawn in black like its counter, not in the
// desktop's text colour, which a dark desktop makes light.
void drawInBlack(QPainter *painter, QTextDocument *doc)
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    doc->documentLayout()->draw(painter, context);
}

} // namespace

CallTip::CallTip(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFont(QApplication::font());
    sigDoc = new QTextDocument(this);
    descDoc = new QTextDocument(this);
    for (QTextDocument *d : {sigDoc, descDoc}) {
        d->setDefaultFont(QApplication::font());
        d->setUndoRedoEnabled(false);
    }
    hide();
}

CallTip::~CallTip() = default;

void CallTip::setTips(const QVector<QPair<QString, QString>> &list)
{
    tips = list;
    if (current >= tips.size())
        current = qMax(tips.size() - 1, 0);
    fitContent();
    if (isVisible())
        update();
}

void CallTip::setCurrent(int i)
{
    current = i < tips.size() ? i : qMax(tips.size() - 1, 0);
    fitContent();
    if (!tips.isEmpty())
        update();
}

void CallTip::showNext()
{
    if (tips.isEmpty())
        return;
    current = (current + 1) % tips.size();
    fitContent();
    update();
}

void CallTip::showPrevious()
{
    if (tips.isEmpty())
        return;
    current = (current + tips.size() - 1) % tips.size();
    fitContent();
    update();
}

void CallTip::placeBy(const QRect &caretLine, const QRect &bounds)
{
    line = caretLine;
    area = bounds;
    keepInside();
}

// Below the line when the tip fits there, else above it when it fits there,
// else on the side with more room, as far inside as it goes.
void CallTip::keepInside()
{
    if (line.isNull())
        return;
    int y = line.bottom() + 1;
    if (y + height() - 1 > area.bottom()) {
        const int above = line.top() - height();
        if (above >= area.top() || line.top() - area.top() > area.bottom() - line.bottom())
            y = qMax(area.top(), above);
    }
    const int x = qMax(area.left(), qMin(line.left(), area.right() + 1 - width()));
    move(x, y);
}

// The sizes the painting below works with: W the content width, the height
// from the font and the description laid out at that width.
void CallTip::fitContent()
{
    if (tips.isEmpty())
        return;
    const QFontMetrics fm = fontMetrics();
    const QPair<QString, QString> &pair = tips.at(qBound(0, current, tips.size() - 1));
    const QString counter = QString::asprintf("%d of %d", current + 1, int(tips.size()));
    sigDoc->setHtml(pair.first);
    descDoc->setHtml(pair.second);
    sigDoc->setUseDesignMetrics(true);
    contentWidth = int(fm.horizontalAdvance(sigDoc->toPlainText() + counter) * 1.1 + 10 + 2 * callTipArrowWidth);
    descDoc->setPageSize(QSizeF(contentWidth, -1));
    const qreal d = descDoc->documentLayout()->documentSize().height();
    const int hc = int(fm.height() + 3 - 1 + d);
    setFixedSize(contentWidth + 6, hc + 1);
    keepInside();
}

void CallTip::handBack()
{
    hide();
    if (parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
}

void CallTip::mousePressEvent(QMouseEvent *event)
{
    if (prevArrow.isValid() && prevArrow.contains(event->pos()))
        showPrevious();
    else if (nextArrow.isValid() && nextArrow.contains(event->pos()))
        showNext();
    event->accept();
}

void CallTip::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void CallTip::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        handBack();
        event->ignore();
    } else if (key == Qt::Key_Escape) {
        handBack();
        event->accept();
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter) {
        handBack();
        event->ignore();
    } else if (key == Qt::Key_Up) {
        showPrevious();
        event->accept();
    } else if (key == Qt::Key_Down) {
        showNext();
        event->accept();
    } else if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt) {
        event->ignore();
    } else if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->ignore();
    } else {
        handBack();
        event->ignore();
    }
}

void CallTip::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

void CallTip::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
}

void CallTip::paintEvent(QPaintEvent *)
{
    // An empty list paints nothing: there is no entry to show.
    if (tips.isEmpty())
        return;
    const QFontMetrics fm = fontMetrics();
    const int fh = fm.height();
    const int asc = fm.ascent();
    const int aw = callTipArrowWidth;
    const int h = height();
    const int w = contentWidth;
    const int hc = h - 1;

    const QString counter = QString::asprintf("%d of %d", current + 1, int(tips.size()));
    prevArrow = QRect();
    nextArrow = QRect();

    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, 12);
    gradient.setColorAt(0, QColor(255, 255, 255));
    gradient.setColorAt(1, QColor(228, 229, 240));
    painter.fillRect(QRect(0, 0, w + 5, hc), gradient);

    painter.save();
    painter.setPen(Qt::black);
    painter.drawLine(0, h - 1, w + 4, h - 1);
    painter.drawLine(w + 4, h - 1, w + 4, 0);
    painter.setPen(QColor(192, 192, 192));
    painter.drawLine(0, h - 1, 0, 0);
    painter.drawLine(0, 0, w + 4, 0);
    painter.restore();

    painter.setBrush(Qt::black);
    const int half = aw / 2 - 3;
    const int ax = aw / 2 + 2;
    painter.drawPolygon(QPolygon({QPoint(ax - half, fh - 4), QPoint(ax + half, fh - 4), QPoint(ax, 5)}),
                        Qt::OddEvenFill);
    prevArrow = QRect(QPoint(3, 0), QPoint(aw + 5, h - 1));

    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(aw + 3, asc, counter);

    const int x = aw + 3 + fm.horizontalAdvance(counter);
    const int bx = x + aw / 2 - 1;
    painter.drawPolygon(QPolygon({QPoint(bx - half, 5), QPoint(bx + half, 5), QPoint(bx, fh - 4)}), Qt::OddEvenFill);
    nextArrow = QRect(QPoint(x, 0), QPoint(x + aw + 2, h - 1));

    painter.save();
    painter.translate(x + aw, -3);
    drawInBlack(&painter, sigDoc);
    painter.restore();

    painter.save();
    painter.translate(3, 10);
    drawInBlack(&painter, descDoc);
    painter.restore();
    painter.end();
    raise();
}

namespace {

// A parameter as the signature line shows it: a literal word ("~~" prefix)
// as it stands, any other name in angle brackets; bold when it is the current one.
// The text is escaped, so a plugin's "<" or "&" shows as written.
QString parameterHtml(const char *param, bool current)
{
    const QString text = QString::fromUtf8(param);
    const QString shown = text.startsWith(QLatin1String("~~"))
                              ? text.mid(2).toHtmlEscaped()
                              : QLatin1String("&lt;") + text.toHtmlEscaped() + QLatin1String("&gt;");
    return current ? QLatin1String("<strong>") + shown + QLatin1String("</strong>") : shown;
}

} // namespace

// Identifier names are Latin-1, as the look-ups compare them; parameter names
// and descriptions are texts to read, taken as UTF-8. A description is rich
// text and goes in as the table has it.
bool fillCallTip(QString name, CallTip *tip, int currentParam)
{
    const IdentSyntax *syntax = findIdentSyntax(name);
    const int count = syntax ? signatureCount(*syntax) : 0;
    if (count == 0)
        return false;
    const QString recordName = QString(QLatin1String(syntax->name)).toHtmlEscaped();
    QVector<QPair<QString, QString>> list;
    for (int s = 0; s < count; ++s) {
        const IdentSignature &signature = syntax->signatures[s];
        QStringList params;
        const int paramCount = parameterCount(signature);
        for (int p = 0; p < paramCount; ++p)
            params << parameterHtml(signature.params[p], p == currentParam);
        list.append({QLatin1String("<p style='white-space:pre; margin:0;'>") + recordName + QLatin1Char('(') +
                         params.join(QLatin1String(", ")) + QLatin1String(")</p>"),
                     QString::fromUtf8(signature.description)});
    }
    tip->setTips(list);
    return true;
}
