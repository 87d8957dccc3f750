#include "designcheck.h"

#include "camrun.h"
#include "runtimeerror.h"

#include <algorithm>
#include <cmath>

namespace DesignCheck {

namespace {

// Whether every pressure angle stays within the allowed one for the radius, computed as the
// table computes them; a radius the run fails on (not above the offset) does not.
bool keepsWithinAllowed(const ValueTable::Data &table, double radius, double offset)
{
    if (!(radius > 0))
        return false;
    try {
        const PressureGeometry geometry = pressureGeometry(radius, offset);
        return std::all_of(table.rows.begin(), table.rows.end(), [&](const ValueTable::Row &row) {
            const double angle = pressureAngle(row.lift, row.velocityAnalogue, geometry);
            return std::abs(ValueTable::degreesFromRadians(angle)) <= AllowedPressureAngleDegrees;
        });
    } catch (const RuntimeError &) {
        return false;
    }
}

} // namespace

std::optional<double> smallestRadius(const ValueTable::Data &table)
{
    // Counted in tenths, whole numbers that a double holds exactly up to 2^53.
    const double signedOffset = table.offset;
    const double offset = std::abs(signedOffset);
    auto keeps = [&](double tenths) {
        return keepsWithinAllowed(table, tenths * RadiusResolution, signedOffset);
    };
    // Below the offset the root fails, so the bisection starts from a radius that does not keep.
    double low = std::max(0.0, std::ceil(offset / RadiusResolution) - 1);
    double high = std::max(low + 1, std::ceil(table.minRadius / RadiusResolution));
    while (!keeps(high)) {
        low = high;
        high *= 2;
        if (high > 0x1p53)
            return std::nullopt;
    }
    while (high - low > 1) {
        const double middle = std::floor((low + high) / 2);
        (keeps(middle) ? high : low) = middle;
    }
    return high * RadiusResolution;
}

Result check(const ValueTable::Data &table)
{
    const ValueTable::Extreme extreme = ValueTable::largestPressureAngle(table);
    return {extreme.absolutePressureAngleDegrees, extreme.row->angleDegrees,
            extreme.absolutePressureAngleDegrees <= AllowedPressureAngleDegrees,
            smallestRadius(table)};
}

} // namespace DesignCheck
