#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// What Qt's PDF writer leaves for the report to finish.
namespace PdfFinish {

// Qt's FreeType engine gives a tab the space glyph of a font that has none for it, and the
// writer's map from glyphs back to Unicode names each glyph by the lowest code point that reaches
// it: U+0009 before U+0020. So every space of the text layer would copy as a tab. This rewrites
// those entries of every ToUnicode map as U+0020, in place and byte for byte the same length, so
// that no offset of the file moves. The report draws no tabs.
QByteArray spacesMappedAsSpaces(QByteArray pdf);

struct DocumentInformation
{
    QString title;
    QString creator;
    QString producer;
    QString subject;
    QStringList keywords;
    QDateTime created; // in UTC
};

// The XMP packet of a PDF/A-1b file that says what `information` says.
QByteArray xmpMetadata(const DocumentInformation &information);

// Appends an incremental update that replaces the document information dictionary by one with
// `information` (Qt's writer has no subject or keywords), keeping the trailer's root and /ID.
// The file is returned unchanged where its trailer cannot be read.
QByteArray withDocumentInformation(const QByteArray &pdf, const DocumentInformation &information);

} // namespace PdfFinish
