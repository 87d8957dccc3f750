#pragma once

#include "reportdocument.h"
#include "valuetable.h"

#include <QByteArray>
#include <QChar>
#include <QDateTime>
#include <QLocale>
#include <QSizeF>
#include <QString>

class CamAnalysis;

// kamvel's lab report: the title block, the data, the three diagrams and the pressure angle
// drawn from the table of values, the mechanism of the same data drawn as vectors, the check of
// the design against the allowed pressure angle and the table itself.
namespace CamReport {

struct Input
{
    // The table as "Сохранить таблицу значений…" saves it: the radius, offset, magnification and
    // law it was computed from and its 91 rows.
    ValueTable::Data table;
    QSizeF picture; // of the mechanism picture, twips: where a run puts the cam and the rod
    QDateTime savedAt;
    QLocale locale; // the decimal separator follows the CSV's rule for it
};

// The report of an analysis as it stands when it is saved: its table of values, made as the table
// is made and failing as the table fails (so a bad radius or offset is reported before anything
// else happens).
Input inputOf(const CamAnalysis &analysis, const QDateTime &savedAt,
              const QLocale &locale = QLocale());

// A number with a fixed count of decimals, trailing zeros kept, the given decimal separator and
// the minus sign U+2212; what rounds to zero reads without a sign.
QString fixedNumber(double value, int decimals, QChar decimalSeparator);

ReportDocument document(const Input &input);
inline QByteArray pdf(const Input &input)
{
    return document(input).pdf();
}

} // namespace CamReport
