#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <charconv>
#include <string>
#include <vector>

using Records = std::vector<QStringList>;

// A spreadsheet's reading of a CSV file: RFC 4180 fields, CRLF records, split outside quotes at
// any of the separators given (LibreOffice's default import splits at tab, comma and semicolon).
inline const QString DefaultImportSeparators = QStringLiteral("\t,;");
inline Records parseCsv(const QByteArray &bytes, const QString &separators)
{
    const QString text = QString::fromUtf8(bytes);
    Records records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (separators.contains(c)) {
            fields.append(field);
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                   text[i + 1] == QLatin1Char('\n')) {
            fields.append(field);
            records.push_back(fields);
            fields.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    EXPECT_TRUE(field.isEmpty() && fields.isEmpty()) << "last record without CRLF";
    return records;
}

// A number field written with the decimal separator given, read back exactly.
inline double parseNumber(const QString &text, QChar decimal)
{
    QString dotted = text;
    dotted.replace(decimal, QLatin1Char('.'));
    const std::string latin = dotted.toStdString();
    double value = 0;
    const auto result = std::from_chars(latin.data(), latin.data() + latin.size(), value);
    EXPECT_EQ(result.ec, std::errc()) << latin;
    EXPECT_EQ(result.ptr, latin.data() + latin.size()) << latin;
    return value;
}
