/*
 * Edits the bytes of a finished PDF and builds the XMP packet that goes into it. The space
 * mappings are patched at the same length, while the document information is replaced by appending
 * a new object, cross-reference section and trailer; neither moves a byte that an existing offset
 * points to. The XMP packet and the information dictionary are both filled from one
 * DocumentInformation, so that they agree. A trailer that cannot be parsed leaves the file without
 * the update.
 */
#include "pdffinish.h"

#include <QRegularExpression>

#include <cstring>
#include <vector>

namespace PdfFinish {

namespace {

// A text string of the PDF: UTF-16BE with its byte-order mark, in hexadecimal.
QByteArray pdfString(const QString &text)
{
    // Each UTF-16 code unit becomes four hex digits, so A gives <FEFF0041> and a character beyond
    // U+FFFF gives its two surrogates. Hexadecimal needs no escaping of brackets or backslashes.
    QByteArray bytes = "<FEFF";
    for (const QChar c : text)
        bytes += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return bytes + '>';
}

// The Z is appended as text without any conversion, so the time passed in must already be UTC.
QByteArray pdfDate(const QDateTime &utc)
{
    return "(D:" + utc.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
}

QByteArray xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Rewrites the destinations <0009> of one line of a bfchar section ("<glyph> <code>") or of a
// bfrange section ("<first> <last> <code>" or "<first> <last> [<code> ...]"). A range of
// several glyphs mapped to consecutive code points from U+0009 would name more than the space;
// the writer makes none, and it is left as it is.
void rewriteLine(char *line, qsizetype length, bool range)
{
    // Offsets of the tokens of the form <hhhh>, six bytes each; codes of other lengths are not
    // collected.
    std::vector<qsizetype> codes;
    for (qsizetype i = 0; i + 6 <= length; ++i) {
        if (line[i] == '<' && line[i + 5] == '>')
            codes.push_back(i);
    }
    // The leading codes are glyph numbers, not characters: a glyph numbered 0009 must keep its
    // number, so the rewriting starts after them.
    const std::size_t sources = range ? 2 : 1;
    if (codes.size() <= sources)
        return;
    const bool array = std::memchr(line, '[', std::size_t(length)) != nullptr;
    if (range && !array && QByteArrayView(line + codes[0], 6) != QByteArrayView(line + codes[1], 6))
        return;
    for (std::size_t k = sources; k < codes.size(); ++k) {
        if (QByteArrayView(line + codes[k], 6) == QByteArrayView("<0009>"))
            std::memcpy(line + codes[k] + 1, "0020", 4);
    }
}

} // namespace

QByteArray spacesMappedAsSpaces(QByteArray pdf)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype begin = pdf.indexOf("begincmap", from);
        if (begin < 0)
            break;
        const qsizetype end = pdf.indexOf("endcmap", begin);
        if (end < 0)
            break;
        // Only lines between a begin and an end marker hold mappings; codespace ranges, for one,
        // look alike and must stay as they are.
        bool inRange = false;
        bool inChar = false;
        qsizetype lineStart = begin;
        while (lineStart < end) {
            qsizetype lineEnd = pdf.indexOf('\n', lineStart);
            if (lineEnd < 0 || lineEnd > end)
                lineEnd = end;
            // The view must not be used after rewriteLine: data() may detach the byte array and
            // leave the view pointing at the old copy.
            const QByteArrayView line(pdf.constData() + lineStart, lineEnd - lineStart);
            if (line.endsWith("beginbfrange"))
                inRange = true;
            else if (line.endsWith("beginbfchar"))
                inChar = true;
            else if (line.startsWith("endbfrange") || line.startsWith("endbfchar"))
                inRange = inChar = false;
            else if (inRange || inChar)
                rewriteLine(pdf.data() + lineStart, lineEnd - lineStart, inRange);
            lineStart = lineEnd + 1;
        }
        from = end;
    }
    return pdf;
}

QByteArray xmpMetadata(const DocumentInformation &information)
{
    const QByteArray date =
        information.created.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toLatin1();
    QByteArray xmp;
    xmp += "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
           "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
           xmlEscaped(information.title) +
           "</rdf:li></rdf:Alt></dc:title>\n"
           "   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
           xmlEscaped(information.subject) +
           "</rdf:li></rdf:Alt></dc:description>\n"
           "  </rdf:Description>\n"
           "  <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
           "   <xmp:CreatorTool>" +
           xmlEscaped(information.creator) + "</xmp:CreatorTool>\n   <xmp:CreateDate>" + date +
           "</xmp:CreateDate>\n   <xmp:ModifyDate>" + date +
           "</xmp:ModifyDate>\n"
           "  </rdf:Description>\n"
           "  <rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
           "   <pdf:Producer>" +
           xmlEscaped(information.producer) + "</pdf:Producer>\n   <pdf:Keywords>" +
           xmlEscaped(information.keywords.join(QStringLiteral(", "))) +
           "</pdf:Keywords>\n"
           "  </rdf:Description>\n"
           "  <rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
           "   <pdfaid:part>1</pdfaid:part>\n"
           "   <pdfaid:conformance>B</pdfaid:conformance>\n"
           "  </rdf:Description>\n"
           " </rdf:RDF>\n"
           "</x:xmpmeta>\n"
           "<?xpacket end='w'?>";
    return xmp;
}

QByteArray withDocumentInformation(const QByteArray &pdf, const DocumentInformation &information)
{
    // The last trailer is the one in force, since incremental updates are appended.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startXrefAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startXrefAt < trailerAt)
        return pdf;
    // simplified() turns line breaks and runs of blanks into one space, so the patterns below need
    // to match just one layout.
    const QString trailer =
        QString::fromLatin1(pdf.mid(trailerAt, startXrefAt - trailerAt)).simplified();
    const QString tail = QString::fromLatin1(pdf.mid(startXrefAt)).simplified();
    const auto size = QRegularExpression(QStringLiteral("/Size (\\d+)")).match(trailer);
    const auto root = QRegularExpression(QStringLiteral("/Root (\\d+ \\d+ R)")).match(trailer);
    const auto info = QRegularExpression(QStringLiteral("/Info (\\d+) 0 R")).match(trailer);
    const auto id = QRegularExpression(QStringLiteral("/ID \\[[^\\]]*\\]")).match(trailer);
    const auto previous = QRegularExpression(QStringLiteral("^startxref (\\d+)")).match(tail);
    // /ID is the one entry that may be absent; its empty capture then adds an empty line.
    if (!size.hasMatch() || !root.hasMatch() || !info.hasMatch() || !previous.hasMatch())
        return pdf;

    QByteArray update = pdf;
    if (!update.endsWith('\n'))
        update += '\n';
    // Taken before the object is appended, this is the object's offset from the start of the file,
    // as the cross-reference entry needs.
    const qsizetype objectAt = update.size();
    const QByteArray number = info.captured(1).toLatin1();
    update += number + " 0 obj\n<<\n/Title " + pdfString(information.title) + "\n/Subject " +
              pdfString(information.subject) + "\n/Keywords " +
              pdfString(information.keywords.join(QStringLiteral(", "))) + "\n/Creator " +
              pdfString(information.creator) + "\n/Producer " + pdfString(information.producer) +
              "\n/CreationDate " + pdfDate(information.created) + "\n/ModDate " +
              pdfDate(information.created) + "\n>>\nendobj\n";
    const qsizetype xrefAt = update.size();
    // The entry must be exactly 20 bytes, hence the zero padding (offset 12345 becomes 0000012345)
    // and the space before the line feed. /Size is kept because the object reuses an existing
    // number, and /Prev leads readers to the older sections.
    update += "xref\n" + number + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') +
              " 00000 n \ntrailer\n<<\n/Size " + size.captured(1).toLatin1() + "\n/Root " +
              root.captured(1).toLatin1() + "\n/Info " + number + " 0 R\n" +
              id.captured(0).toLatin1() + "\n/Prev " + previous.captured(1).toLatin1() +
              "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return update;
}

} // namespace PdfFinish
