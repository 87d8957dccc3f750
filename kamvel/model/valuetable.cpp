/*
 * Builds the rows of the value table, describes its columns and finds the rows with the largest
 * pressure angle. One static column table holds names, symbols, units and member pointers, and the
 * header and axis functions compose their texts from its entries, so a change there reaches all of
 * them. The searches work on absolute angles, either exact or as displayed.
 */
#include "valuetable.h"

#include "inputdataform.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ValueTable {

double degreesFromRadians(double radians)
{
    return radians * (180.0 / std::numbers::pi);
}

Row rowOf(int step, double lift, double velocityAnalogue, double accelerationAnalogue,
          double pressureAngleRadians)
{
    // The angle is derived from the step, so the two cannot disagree: step 90 gives 4 * 90 = 360
    // degrees.
    return {step,
            DegreesPerStep * step,
            lift,
            velocityAnalogue,
            accelerationAnalogue,
            degreesFromRadians(pressureAngleRadians)};
}

double largestLift(std::span<const double> lifts)
{
    // Starting from 0 counts the rest position, so an empty span or lifts of -3 and -1 give 0.
    double largest = 0;
    for (const double lift : lifts)
        largest = std::max(largest, lift);
    return largest;
}

double Data::largestLift() const
{
    // The size is taken from the type of rows, so the copy keeps its length if the number of steps
    // changes.
    std::array<double, std::tuple_size_v<decltype(rows)>> lifts{};
    std::transform(rows.begin(), rows.end(), lifts.begin(),
                   [](const Row &row) { return row.lift; });
    // The qualification is needed because the member of the same name hides the namespace's
    // function here.
    return ValueTable::largestLift(lifts);
}

QString unitWord(Unit unit)
{
    switch (unit) {
    case Unit::None:
        break;
    case Unit::Degree:
        return QStringLiteral("град");
    case Unit::Twip:
        return QStringLiteral("твип");
    }
    // A quantity without a unit ends here with an empty string.
    return {};
}

QString unitSign(Unit unit)
{
    return unit == Unit::Degree ? QStringLiteral("°") : unitWord(unit);
}

// The table is built on the first call and shared by reference afterwards. The step's null member
// pointer makes Column::of return the int step, and the flag before the pointer, set for the two
// angles only, makes csvHeader add the unit.
const std::array<Column, ColumnCount> &columns()
{
    // The report shows the angle of rotation, whole degrees in steps of DegreesPerStep, without
    // decimals, and the computed values to hundredths.
    static const std::array<Column, ColumnCount> table = {{
        {QStringLiteral("Шаг"), QString(), Unit::None, 0, false, nullptr},
        {QStringLiteral("Угол поворота"), QStringLiteral("φ"), Unit::Degree, 0, true,
         &Row::angleDegrees},
        {QStringLiteral("Перемещение"), QStringLiteral("s"), Unit::Twip, 2, false, &Row::lift},
        {QStringLiteral("Аналог скорости"), QStringLiteral("v"), Unit::Twip, 2, false,
         &Row::velocityAnalogue},
        {QStringLiteral("Аналог ускорения"), QStringLiteral("a"), Unit::Twip, 2, false,
         &Row::accelerationAnalogue},
        {QStringLiteral("Угол давления"), QStringLiteral("α"), Unit::Degree, 2, true,
         &Row::pressureAngleDegrees},
    }};
    return table;
}

const Labels &labels()
{
    // The data's labels are those of the boxes they were typed into.
    static const Labels texts{InputDataForm::Label2.captionText(),
                              InputDataForm::Label3.captionText(),
                              QStringLiteral("Увеличение"),
                              QStringLiteral("Закон движения"),
                              QStringLiteral("Наибольший по модулю угол давления, град"),
                              QStringLiteral("при угле поворота, град")};
    return texts;
}

namespace {

QString composed(const Column &column, const QString &unit)
{
    // The step has neither symbol nor unit, so the pattern would leave a stray space and comma
    // after its name. The lift gives "Перемещение s, твип" with the unit word.
    if (column.symbol.isEmpty())
        return column.name;
    return QStringLiteral("%1 %2, %3").arg(column.name, column.symbol, unit);
}

} // namespace

QString header(const Column &column)
{
    return composed(column, unitWord(column.unit));
}

QString documentHeader(const Column &column)
{
    return composed(column, unitSign(column.unit));
}

QString axisTitle(const Column &column)
{
    return QStringLiteral("%1, %2").arg(column.symbol, unitWord(column.unit));
}

QString documentAxisTitle(const Column &column)
{
    return QStringLiteral("%1, %2").arg(column.symbol, unitSign(column.unit));
}

QString csvHeader(const Column &column)
{
    // The pressure angle becomes "Угол давления, град", while the lift stays "Перемещение"
    // although it has a unit.
    if (!column.csvNamesUnit)
        return column.name;
    return QStringLiteral("%1, %2").arg(column.name, unitWord(column.unit));
}

Extreme largestPressureAngle(const Data &data)
{
    // Starting from the first row means the pointer is never null. It points into data, so the
    // result must not outlive it.
    Extreme extreme{std::abs(data.rows[0].pressureAngleDegrees), &data.rows[0]};
    for (const Row &row : data.rows) {
        const double magnitude = std::abs(row.pressureAngleDegrees);
        // The strict comparison keeps the earliest of equal values: -31 at step 10 wins over 31 at
        // step 50.
        if (magnitude > extreme.absolutePressureAngleDegrees)
            extreme = {magnitude, &row};
    }
    return extreme;
}

std::vector<std::size_t> rowsOfLargestPressureAngle(const Data &data, int decimals)
{
    auto shown = [decimals](const Row &row) {
        return shownValue(std::abs(row.pressureAngleDegrees), decimals);
    };
    // The maximum is taken over displayed values, not exact ones, so two slightly different angles
    // that both show as 30.00 are both returned.
    double largest = 0;
    for (const Row &row : data.rows)
        largest = std::max(largest, shown(row));
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < data.rows.size(); ++i) {
        // Exact equality works because both sides come from the same conversion. If every angle
        // shows as 0, all the rows match.
        if (shown(data.rows[i]) == largest)
            rows.push_back(i);
    }
    return rows;
}

} // namespace ValueTable
