// The table's columns as each file and document heads them, and the largest lift.
#include "camrun.h"
#include "valuetable.h"

#include <gtest/gtest.h>

namespace {

TEST(TableColumns, HeadTheWorkbookTheReportTheChartsAndTheCsv)
{
    const struct
    {
        const char *workbook;
        const char *report;
        // The CSV heading leaves out the symbol, and the unit too where it is твип, but keeps
        // град.
        const char *csv;
        int decimals;
    } expected[] = {
        {"Шаг", "Шаг", "Шаг", 0},
        {"Угол поворота φ, град", "Угол поворота φ, °", "Угол поворота, град", 0},
        {"Перемещение s, твип", "Перемещение s, твип", "Перемещение", 2},
        {"Аналог скорости v, твип", "Аналог скорости v, твип", "Аналог скорости", 2},
        {"Аналог ускорения a, твип", "Аналог ускорения a, твип", "Аналог ускорения", 2},
        {"Угол давления α, град", "Угол давления α, °", "Угол давления, град", 2},
    };
    // The loop runs over the table's own columns and indexes expected with the same c, so a new
    // column needs its entry there, in the same position.
    const auto &columns = ValueTable::columns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        SCOPED_TRACE(expected[c].workbook);
        EXPECT_EQ(ValueTable::header(columns[c]), QString::fromUtf8(expected[c].workbook));
        EXPECT_EQ(ValueTable::documentHeader(columns[c]), QString::fromUtf8(expected[c].report));
        EXPECT_EQ(ValueTable::csvHeader(columns[c]), QString::fromUtf8(expected[c].csv));
        EXPECT_EQ(columns[c].decimals, expected[c].decimals);
    }
    // An axis title is the heading without its words, just symbol and unit; documents write ° for
    // град, while твип stays as it is.
    EXPECT_EQ(ValueTable::axisTitle(columns[5]), QStringLiteral("α, град"));
    EXPECT_EQ(ValueTable::documentAxisTitle(columns[5]), QStringLiteral("α, °"));
    EXPECT_EQ(ValueTable::documentAxisTitle(columns[2]), QStringLiteral("s, твип"));
}

TEST(TableColumns, ReadTheirValuesFromARow)
{
    const ValueTable::Row row = ValueTable::rowOf(7, 1.5, -2.5, 3.5, 0);
    // The angle is not passed in but follows from the step, 4° each: 7 * 4 = 28. The three middle
    // values differ, so two swapped columns would show, and all are exact in binary, so plain
    // equality holds.
    const double expected[] = {7, 28, 1.5, -2.5, 3.5, 0};
    for (std::size_t c = 0; c < ValueTable::columns().size(); ++c)
        EXPECT_EQ(ValueTable::columns()[c].of(row), expected[c]) << c;
}

TEST(LargestLift, IsTheHighestRowOrTheRestAndSetsTheCentreLines)
{
    ValueTable::Data data;
    data.minRadius = 550;
    EXPECT_EQ(data.largestLift(), 0);
    // Row 0 gets -0.0, which compares equal to 0, and the others fall to below zero, so the result
    // stays at the rest position.
    for (std::size_t i = 0; i < data.rows.size(); ++i)
        data.rows[i].lift = -double(i);
    EXPECT_EQ(data.largestLift(), 0);
    // The larger of two neighbours comes second, so stopping at the first positive lift would give
    // 499.5.
    data.rows[40].lift = 499.5;
    data.rows[41].lift = 500;
    EXPECT_EQ(data.largestLift(), 500);
    // The reach is 20 more than lift and radius together: 500 + 550 + 20 = 1070.
    EXPECT_EQ(CamRun::centreLineReach(data.largestLift(), data.minRadius), 1070);
}

} // namespace
