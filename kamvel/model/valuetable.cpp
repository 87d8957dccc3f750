#include "valuetable.h"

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
        if (magnitude > extreme.absolutePressureAngleDegrees)
            extreme = {magnitude, &row};
    }
    return extreme;
}

} // namespace ValueTable
