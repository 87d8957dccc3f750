#pragma once

#include "cammechanism.h"
#include "valuetable.h"

#include <optional>

// The check of a design as a mechanics teacher makes it, on the cam as it turns (CamMechanism),
// each check a number with the cam's angle where it occurs:
//   - the pressure angle against the allowed one, beside the lab's value as the screen plots it;
//   - the pitch curve's curvature against the roller's radius (undercut, and the textbook
//     condition R ≤ 0,8·ρmin);
//   - the material round the shaft;
//   - the impact where the cycle closes;
//   - the smallest minimum radius that meets all of them for the same offset, magnification and
//     roller, and whether the input-data window accepts it with this magnification.
// The functions of the cam are taken every half degree, as the drawing takes them, and the
// largest and smallest values refined between those points.
namespace DesignCheck {

// The largest pressure angle customary for a translating follower.
inline constexpr double AllowedPressureAngleDegrees = 30;
// The roller's radius may be at most this part of the pitch curve's smallest radius of curvature.
inline constexpr double CurvatureFactor = 0.8;
// The radius is given to a tenth, rounded up, so that it keeps every condition.
inline constexpr double RadiusResolution = 0.1;

struct PressureAngle
{
    double largestDegrees = 0; // |α| at its largest
    double atDegrees = 0;      // φ where it first occurs
    double signedDegrees = 0;  // α there, with its sign
    bool withinAllowed = false;
};

struct Curvature
{
    // Whether the pitch curve has a convex part at all; the rest is meaningless without one.
    bool hasConvexPart = false;
    double smallestRadius = 0;   // ρmin of the pitch curve's convex part
    double atDegrees = 0;        // φ where it first occurs
    bool undercut = false;       // ρmin < R
    bool meetsCondition = false; // R ≤ 0,8·ρmin
    double profileRadius = 0;    // the working profile's own smallest radius, ρmin − R
};

struct Wall
{
    double thickness = 0;        // r0 − R: the profile's nearest approach to the cam's centre
    bool enclosesCentre = false; // a positive wall
};

struct Impact
{
    enum class Kind { None, Soft, Hard };
    CamMechanism::Jump liftRate;         // s′ before and after φ = 0
    CamMechanism::Jump liftAcceleration; // s″ before and after φ = 0
    Kind kind = Kind::None;              // hard where s′ jumps, soft where only s″ does
};

struct Radius
{
    // The smallest minimum radius, to a tenth rounded up, that keeps the pressure angle within
    // the allowed one, the curvature condition and a positive wall; none when no radius a double
    // holds does.
    std::optional<double> smallest;
    // Which condition governs it.
    enum class Governor { PressureAngle, Curvature, Wall } governedBy = Governor::PressureAngle;
    // The largest radius the input-data window accepts with this magnification.
    double inputUpperBound = 0;
    bool acceptedByInput = false;
    // When it is not: the largest magnification with which the window accepts the smallest
    // radius for it, none when no positive magnification does.
    std::optional<double> largestAcceptedMagnification;
};

struct Result
{
    PressureAngle cam; // of the cam as it turns
    PressureAngle lab; // of the table of values, as the screen plots it
    Curvature curvature;
    Wall wall;
    Impact impact;
    Radius radius;

    // Whether a cam of these data can be made and works within every condition.
    bool passes() const;
};

// The curvature check of one cam, as check makes it: the drawing marks its undercut from it.
Curvature curvatureOf(const CamMechanism &cam);

// The table's radius, offset and magnification, with the roller of the run, on a mechanism
// picture of this height (which bounds the radius the window accepts).
Result check(const ValueTable::Data &table, double pictureHeight);

} // namespace DesignCheck
