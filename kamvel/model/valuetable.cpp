/*
 * Builds table rows in degrees and finds the largest pressure angle in two ways: by exact value,
 * giving one row, or by its rounded text, giving every row that ties.
 */
#include "valuetable.h"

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
    return {step,
            DegreesPerStep * step,
            lift,
            velocityAnalogue,
            accelerationAnalogue,
            degreesFromRadians(pressureAngleRadians)};
}

Extreme largestPressureAngle(const Data &data)
{
    Extreme extreme{std::abs(data.rows[0].pressureAngleDegrees), &data.rows[0]};
    for (const Row &row : data.rows) {
        const double magnitude = std::abs(row.pressureAngleDegrees);
        // The strict comparison keeps the first of equal rows. The pointer refers into data, which
        // must outlive the result.
        if (magnitude > extreme.absolutePressureAngleDegrees)
            extreme = {magnitude, &row};
    }
    return extreme;
}

std::vector<std::size_t> rowsOfLargestPressureAngle(const Data &data, int decimals)
{
    // Rounded as the decimal text shows it, not as a binary product would round.
    auto shown = [decimals](const Row &row) {
        // With one decimal, 30.04 and -30.01 both become 30.0, so both rows are returned.
        return QString::number(std::abs(row.pressureAngleDegrees), 'f', decimals).toDouble();
    };
    double largest = 0;
    for (const Row &row : data.rows)
        largest = std::max(largest, shown(row));
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < data.rows.size(); ++i) {
        // Exact equality works because both sides come from the same rounding.
        if (shown(data.rows[i]) == largest)
            rows.push_back(i);
    }
    return rows;
}

} // namespace ValueTable
