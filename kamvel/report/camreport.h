#pragma once

#include "reportdocument.h"
#include "valuetable.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QSizeF>
#include <QString>

class CamAnalysis;

// kamvel's lab report after ГОСТ 7.32: the title page, the aim of the work, the data and the law
// as formulas, the three diagrams and the pressure angle drawn from the table of values as the
// screen plots them, the mechanism as it is made (CamMechanism) drawn as a kinematic scheme, the
// checks of the design with the cam's own pressure angle and curvature, the table itself and the
// conclusions drawn from the checks.
namespace CamReport {

struct Input
{
    // The table as "Сохранить таблицу значений…" saves it: the radius, offset, magnification and
    // law it was computed from and its 91 rows.
    ValueTable::Data table;
    QSizeF picture; // of the mechanism picture, twips: where a run puts the cam and the rod
    QDateTime savedAt;
    // The locale of the save. A printed Russian report writes its numbers with the decimal comma
    // whatever the locale; this is kept for what the program's own texts may need.
    QLocale locale;
};

// The report of an analysis as it stands when it is saved: its table of values, made as the table
// is made and failing as the table fails (so a bad radius or offset is reported before anything
// else happens).
Input inputOf(const CamAnalysis &analysis, const QDateTime &savedAt,
              const QLocale &locale = QLocale());

ReportDocument document(const Input &input);
inline QByteArray pdf(const Input &input)
{
    return document(input).pdf();
}

} // namespace CamReport
