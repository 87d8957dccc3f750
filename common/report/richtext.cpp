/*
 * Splits marked-up text into runs of characters and either strips the markup or lays the runs out
 * with Qt's text layout. One scanner, read, feeds both plainText, which joins the runs, and
 * layOut, which gives each run its character format in a QTextDocument. drawText and size first
 * ask isPlain: plain text goes straight to the painter or the font metrics, other text through
 * layOut, so that marked-up text is measured and drawn by the same layout. Nothing is kept between
 * calls.
 */
#include "richtext.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <array>
#include <utility>

namespace RichText {

namespace {

enum class Tag { Sub, Sup, Bold, Italic };

struct Token
{
    QLatin1StringView text;
    Tag tag;
    bool opens;
};
// Matched exactly, case included, so "<B>" stays text. No entry is the beginning of another, so
// their order does not matter.
constexpr std::array<Token, 8> Tags{{
    {QLatin1StringView("<sub>"), Tag::Sub, true},
    {QLatin1StringView("</sub>"), Tag::Sub, false},
    {QLatin1StringView("<sup>"), Tag::Sup, true},
    {QLatin1StringView("</sup>"), Tag::Sup, false},
    {QLatin1StringView("<b>"), Tag::Bold, true},
    {QLatin1StringView("</b>"), Tag::Bold, false},
    {QLatin1StringView("<i>"), Tag::Italic, true},
    {QLatin1StringView("</i>"), Tag::Italic, false},
}};
// A character read from an entity is not scanned again: "&amp;lt;" comes out as the text "&lt;".
constexpr std::array<std::pair<QLatin1StringView, char>, 3> Entities{{
    {QLatin1StringView("&lt;"), '<'},
    {QLatin1StringView("&gt;"), '>'},
    {QLatin1StringView("&amp;"), '&'},
}};

// Reads the text run by run: `run` gets each stretch of characters with the tags open over it.
struct Open
{
    // Depths rather than flags, so that in "<b>a<b>b</b>c</b>" the "c" is still bold.
    int sub = 0;
    int sup = 0;
    int bold = 0;
    int italic = 0;
};
// Calls `run` only with non-empty stretches, in text order. "r<sub>0</sub>" gives "r" with sub 0,
// then "0" with sub 1; empty text gives no call.
template<typename Run> void read(const QString &text, Run run)
{
    Open open;
    QString pending;
    qsizetype i = 0;
    while (i < text.size()) {
        const QStringView rest = QStringView(text).mid(i);
        bool matched = false;
        if (text[i] == QLatin1Char('<')) {
            for (const Token &token : Tags) {
                if (rest.startsWith(token.text)) {
                    // The characters gathered so far belong to the tags open before this one, so
                    // they must go out before the depth changes.
                    if (!pending.isEmpty())
                        run(std::exchange(pending, QString()), open);
                    int &depth = token.tag == Tag::Sub    ? open.sub
                                 : token.tag == Tag::Sup  ? open.sup
                                 : token.tag == Tag::Bold ? open.bold
                                                          : open.italic;
                    // A closing tag with nothing open is dropped and the depth stays 0, so a later
                    // opening tag still takes effect.
                    depth = token.opens ? depth + 1 : std::max(0, depth - 1);
                    i += token.text.size();
                    matched = true;
                    break;
                }
            }
        } else if (text[i] == QLatin1Char('&')) {
            for (const auto &[name, character] : Entities) {
                if (rest.startsWith(name)) {
                    pending += QLatin1Char(character);
                    i += name.size();
                    matched = true;
                    break;
                }
            }
        }
        if (!matched)
            pending += text[i++];
    }
    if (!pending.isEmpty())
        run(pending, open);
}

} // namespace

// Stricter than looking for real markup: a lone "<", as in "a < b", also sends the text through
// read, which returns it unchanged.
bool isPlain(const QString &text)
{
    return !text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('&'));
}

QString plainText(const QString &text)
{
    if (isPlain(text))
        return text;
    QString plain;
    read(text, [&plain](const QString &run, const Open &) { plain += run; });
    return plain;
}

std::unique_ptr<QTextDocument> layOut(const QString &text, const Paragraph &format,
                                      QPaintDevice *device, double width)
{
    auto document = std::make_unique<QTextDocument>();
    // Nobody undoes an edit of a report's text; without the undo stack, and with the runs
    // inserted as one edit at the final width, the text is laid out once rather than run by run.
    document->setUndoRedoEnabled(false);
    // Set before the text goes in, so that fonts are measured at the resolution of the device the
    // text is meant for.
    document->documentLayout()->setPaintDevice(device);
    // The document's default margin would shift the text from its top left corner and enlarge its
    // measured size.
    document->setDocumentMargin(0);
    document->setDefaultFont(format.font);
    QTextOption option = document->defaultTextOption();
    option.setAlignment(format.alignment);
    option.setWrapMode(width < 0 ? QTextOption::NoWrap : QTextOption::WordWrap);
    document->setDefaultTextOption(option);
    if (width >= 0)
        document->setTextWidth(width);

    QTextCursor cursor(document.get());
    cursor.beginEditBlock();
    QTextBlockFormat block;
    block.setAlignment(format.alignment);
    block.setTextIndent(format.firstLineIndent);
    if (format.lineHeightPercent != 100)
        block.setLineHeight(format.lineHeightPercent, QTextBlockFormat::ProportionalHeight);
    cursor.setBlockFormat(block);
    read(text, [&cursor, &format](const QString &run, const Open &open) {
        QTextCharFormat characters;
        characters.setFont(format.font);
        // Inside both tags the subscript wins, whichever was opened first.
        if (open.sub > 0)
            characters.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        else if (open.sup > 0)
            characters.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        if (open.bold > 0)
            characters.setFontWeight(QFont::Bold);
        if (open.italic > 0)
            characters.setFontItalic(true);
        cursor.insertText(run, characters);
    });
    cursor.endEditBlock();
    return document;
}

void draw(QPainter &painter, const QTextDocument &document, const QPointF &topLeft,
          const QColor &colour)
{
    painter.save();
    painter.translate(topLeft);
    QAbstractTextDocumentLayout::PaintContext context;
    // The runs carry no colour of their own, so they take the palette's text colour.
    context.palette.setColor(QPalette::Text, colour);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

void drawText(QPainter &painter, const QRectF &rect, int flags, const QString &text)
{
    if (isPlain(text)) {
        painter.drawText(rect, flags, text);
        return;
    }
    const bool wrap = (flags & Qt::TextWordWrap) != 0;
    const Qt::Alignment horizontal = Qt::Alignment(flags) & Qt::AlignHorizontal_Mask;
    // Wrapped text is aligned by the document within the rectangle's width; unwrapped text has no
    // such width, so x is worked out below. A 40 wide text in a rectangle from 0 to 100 starts at
    // 30 when centred and at 60 when aligned right.
    const std::unique_ptr<QTextDocument> document =
        layOut(text, {painter.font(), horizontal}, painter.device(), wrap ? rect.width() : -1);
    const QSizeF size(wrap ? rect.width() : document->idealWidth(), document->size().height());
    double x = rect.left();
    if (!wrap && (flags & Qt::AlignHCenter))
        x = rect.center().x() - size.width() / 2;
    else if (!wrap && (flags & Qt::AlignRight))
        x = rect.right() - size.width();
    double y = rect.top();
    // Text taller than the rectangle sticks out equally above and below when centred, and above it
    // when aligned to the bottom.
    if (flags & Qt::AlignVCenter)
        y = rect.center().y() - size.height() / 2;
    else if (flags & Qt::AlignBottom)
        y = rect.bottom() - size.height();
    draw(painter, *document, QPointF(x, y), painter.pen().color());
}

QSizeF size(const QFont &font, QPaintDevice *device, const QString &text, double wrapWidth)
{
    if (isPlain(text)) {
        const QFontMetricsF metrics(font, device);
        if (wrapWidth < 0)
            return metrics.size(0, text);
        // The huge height leaves the width as the only limit on the wrapped text.
        return metrics.boundingRect(QRectF(0, 0, wrapWidth, 1e9), Qt::TextWordWrap, text).size();
    }
    const std::unique_ptr<QTextDocument> document = layOut(text, {font}, device, wrapWidth);
    return {wrapWidth < 0 ? document->idealWidth() : document->size().width(),
            document->size().height()};
}

} // namespace RichText
