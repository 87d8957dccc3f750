#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <charconv>
#include <cstddef>
#include <string>
#include <vector>

using Records = std::vector<QStringList>;

// The steps of the value table, 0 to 90.
inline constexpr std::size_t ValueTableSteps = 91;

// Whether the lines of a table read back (CSV records, or a spreadsheet's rows) have the value
// table's shape: four lines of an input (caption and value), the header and a line for each step
// (six fields each), and the line of the largest pressure angle (four fields). A test asserts it
// before it indexes the lines, so that a wrong table fails that test instead of the test binary.
template<typename Lines> testing::AssertionResult hasValueTableShape(const Lines &lines)
{
    const std::size_t expected = 4 + 1 + ValueTableSteps + 1;
    if (lines.size() != expected)
        return testing::AssertionFailure()
               << lines.size() << " lines instead of " << expected << " (4 inputs, the header, "
               << ValueTableSteps << " steps and the largest pressure angle)";
    for (std::size_t k = 0; k < expected; ++k) {
        const std::size_t fields = k < 4 ? 2 : k + 1 < expected ? 6 : 4;
        if (std::size_t(lines[k].size()) != fields)
            return testing::AssertionFailure() << "line " << k + 1 << " has " << lines[k].size()
                                               << " fields instead of " << fields;
    }
    return testing::AssertionSuccess();
}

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
