#pragma once

#include "valuetable.h"

#include <optional>

// The check of a design against the pressure angle customary for a translating follower: the
// largest pressure angle of the table, and the smallest minimum radius that keeps every pressure
// angle within the allowed one for the same offset and the same motion law.
namespace DesignCheck {

inline constexpr double AllowedPressureAngleDegrees = 30;
// The radius is given to a tenth, rounded up, so that it keeps the angle within the bound.
inline constexpr double RadiusResolution = 0.1;

// The smallest multiple of RadiusResolution that, as the minimum radius, keeps |α| within the
// allowed angle at every step of the table's displacement and velocity analogue, for the table's
// offset. |α| falls as the radius grows, so a bisection finds it. None when
// no radius a double can hold does.
std::optional<double> smallestRadius(const ValueTable::Data &table);

struct Result
{
    double largestPressureAngleDegrees; // by absolute value, of the table's pressure angles
    double angleOfRotationDegrees;      // where it first occurs
    bool withinAllowed;
    std::optional<double> smallestRadius;
};
Result check(const ValueTable::Data &table);

} // namespace DesignCheck
