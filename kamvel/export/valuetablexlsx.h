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
// The largest pressure angle a design may have, drawn as two limits on the chart of the
// pressure angle.
inline constexpr double AllowedPressureAngleDegrees = 30;

// Where the parts of the first sheet are, 0-based as the writer counts rows and columns.
namespace TableLayout {
inline constexpr int HeaderRow = 5;
inline constexpr int FirstDataRow = HeaderRow + 1;
inline constexpr int LastDataRow = FirstDataRow + Diagrams::LastStep;
inline constexpr int LargestRow = LastDataRow + 2; // the largest |α| and, below it, its φ
inline constexpr int LimitsHeaderRow = LargestRow + 4;
} // namespace TableLayout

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

// Two sheets: "Таблица значений" (the data, the 91 rows with a frozen, filtered header, the rows
// of the largest |α| highlighted, the allowed angle) and "Диаграммы" (four scatter charts of the
// first sheet's cells). The workbook is made in a temporary folder of its own, which is removed
// before this returns.
Workbook xlsx(const Data &data, const WorkbookProperties &properties);

} // namespace ValueTable
