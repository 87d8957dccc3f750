#pragma once

#include "valuetable.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

// The table of values as a CSV file that desktop spreadsheets open as a table.
namespace ValueTable {

// How a locale's spreadsheets read a CSV file: with a decimal comma the fields are separated by
// ";", otherwise by ",".
struct Dialect
{
    char fieldSeparator;
    char decimalSeparator;
};
Dialect dialectFor(const QLocale &locale);

// The shortest text that reads back as exactly the same double, with the dialect's decimal
// separator.
QString numberText(double value, const Dialect &dialect);

// UTF-8 with a byte-order mark, CRLF line ends, RFC 4180 quoting of any field that holds a
// comma, a semicolon, a tab, a double quote or a line break (so a decimal comma too), so that an
// import splitting at any of comma, semicolon and tab reads the same fields.
QByteArray csv(const Data &data, const QLocale &locale = QLocale());

} // namespace ValueTable
