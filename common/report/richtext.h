#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPaintDevice;
class QPainter;
class QTextDocument;

// The report's texts with their little markup (<sub>, <sup>, <b>, <i> and the entities &lt;
// &gt; &amp;) laid out by Qt's text layout on the PDF writer, so that a subscript is a smaller
// run of the same line of text; a text without markup is drawn by the painter as it always was.
namespace RichText {

// True when the text has no tag and no entity to read.
bool isPlain(const QString &text);
// The text as a reader sees it: tags dropped, entities read.
QString plainText(const QString &text);

struct Paragraph
{
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    double firstLineIndent = 0;     // in the device's units
    double lineHeightPercent = 100; // of the font's own line height
};

// The text laid out at `width` (device units; negative: on one line, however long).
std::unique_ptr<QTextDocument> layOut(const QString &text, const Paragraph &format,
                                      QPaintDevice *device, double width);
// Draws a laid-out text with its top left corner at `topLeft`, in `colour`.
void draw(QPainter &painter, const QTextDocument &document, const QPointF &topLeft,
          const QColor &colour);

// As QPainter::drawText and QFontMetricsF::size with the painter's font and pen, for a text that
// may carry markup: `flags` are Qt::Alignment and Qt::TextWordWrap.
void drawText(QPainter &painter, const QRectF &rect, int flags, const QString &text);
QSizeF size(const QFont &font, QPaintDevice *device, const QString &text, double wrapWidth = -1);

} // namespace RichText
