#pragma once

#include "reportdocument.h"
#include "valuetable.h"

#include <QByteArray>
#include <QChar>
#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QString>

class CamAnalysis;

// kamvel's lab report: the data, the three diagrams and the pressure angle drawn from the table
// of values, the last picture of the mechanism, the table itself and the check of the design
// against the allowed pressure angle.
namespace CamReport {

struct Input
{
    // The table as "Сохранить таблицу значений…" saves it: the radius, offset, magnification and
    // law it was computed from and its 91 rows.
    ValueTable::Data table;
    // The offset box's text the table's pressure angles were computed from; the design check
    // reads it as the run does.
    QString offsetText;
    QString pauseText;       // "цикл" as it stands
    QString revolutionsText; // "обороты" as it stands
    QImage mechanism;        // the picture of Маховик, as its copy gives it
    QDateTime savedAt;
    QLocale locale; // the decimal separator follows the CSV's rule for it
};

// The report of an analysis as it stands when it is saved: its table of values, made as the table
// is made and failing as the table fails (so a bad radius or offset is reported before anything
// else happens), the entries as typed, and the mechanism picture as its copy gives it.
Input inputOf(const CamAnalysis &analysis, const QImage &mechanism, const QDateTime &savedAt,
              const QLocale &locale = QLocale());

// Four significant digits for reading, no exponent, the given decimal separator; what the sine
// of the law leaves below 1e-9 of a value that is 0 reads as 0.
QString readableNumber(double value, QChar decimalSeparator);

ReportDocument document(const Input &input);
inline QByteArray pdf(const Input &input)
{
    return document(input).pdf();
}

} // namespace CamReport
