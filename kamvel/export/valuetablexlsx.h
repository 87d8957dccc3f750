#pragma once

#include "valuetable.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The table of values as an XLSX workbook: its numbers typed as numbers, whatever the language of
// the spreadsheet that opens it, and the diagrams as charts of the table's cells.
namespace ValueTable {

inline const QString TableSheetName = QStringLiteral("Таблица значений");
inline const QString ChartSheetName = QStringLiteral("Диаграммы");
inline const QString CamSheetName = QStringLiteral("Кулачок");

// Where the parts of the first sheet are, 0-based as the writer counts rows and columns.
namespace TableLayout {
inline constexpr int HeaderRow = 5;
inline constexpr int FirstDataRow = HeaderRow + 1;
inline constexpr int LastDataRow = FirstDataRow + Diagrams::LastStep;
inline constexpr int LargestRow = LastDataRow + 2; // the largest |α| and, below it, its φ
inline constexpr int LimitsHeaderRow = LargestRow + 4;
} // namespace TableLayout

// Where the parts of the sheet of the cam are: its lines of text, then the table of the cam at
// the first sheet's angles, the allowed angle, and on a page of its own the chart of α.
namespace CamLayout {
inline constexpr int Columns = 5; // φ, s, ds/dφ, α, ρ
inline constexpr int WhyOtherAngleRow = 1;
inline constexpr int StraightNoteRow = 2;
inline constexpr int HeaderRow = 4;
inline constexpr int FirstDataRow = HeaderRow + 1;
inline constexpr int LastDataRow = FirstDataRow + Diagrams::LastStep;
inline constexpr int LimitsHeaderRow = LastDataRow + 3;
inline constexpr int ChartRow = LimitsHeaderRow + 4; // the first row of a page
} // namespace CamLayout

// The document's properties: who made it, and when.
struct WorkbookProperties
{
    QString creator; // the program and its version
    QDateTime created;
};

// The bytes of the workbook, or empty bytes and the reason it could not be made.
struct Workbook
{
    QByteArray bytes;
    QString failure;
};

// Three sheets: "Таблица значений" (the data, the 91 rows with a frozen, filtered header, the rows
// of the largest |α| highlighted, the allowed angle), "Диаграммы" (four scatter charts of the
// first sheet's cells) and "Кулачок" (s, ds/dφ, α and the pitch curve's ρ of the cam as it turns,
// CamMechanism, at the same angles, with a chart of its α). Each prints on A4 one page wide, the
// tables' headers repeated on every page and each chart whole on a page. The workbook is made in
// a temporary folder of its own, which is removed before this returns. A table whose radius is
// not larger than its offset has no cam: the mechanism's run-time error.
Workbook xlsx(const Data &data, const WorkbookProperties &properties);

} // namespace ValueTable
