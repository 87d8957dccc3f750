#include "designcheck.h"

#include "inputchecks.h"
#include "runtimeerror.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace DesignCheck {

namespace {

// The cam's functions are taken every half degree, as the drawing takes its points.
constexpr int Samples = 720;
// A later value counts as larger only beyond what rounding gives the same value at both ends of
// the cycle.
constexpr double Tie = 1e-12;

double sampleAngle(int k)
{
    return CamMechanism::sampleAngle(k, Samples);
}

// The φ in [0, 2π] where `value` is smallest, first where several are: the smallest of the
// samples, refined between its neighbours by golden-section search. `value` gives NaN where it
// does not count; none when it counts nowhere.
struct Minimum
{
    double phi;
    double value;
};
std::optional<Minimum> smallestOf(const std::function<double(double)> &value)
{
    std::optional<Minimum> best;
    int bestK = 0;
    for (int k = 0; k <= Samples; ++k) {
        const double phi = sampleAngle(k);
        const double v = value(phi);
        if (std::isnan(v))
            continue;
        if (!best || v < best->value - Tie * std::max(1.0, std::abs(best->value))) {
            best = Minimum{phi, v};
            bestK = k;
        }
    }
    if (!best)
        return best;
    double a = sampleAngle(std::max(0, bestK - 1));
    double b = sampleAngle(std::min(Samples, bestK + 1));
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int step = 0; step < 60; ++step) {
        const double c = b - ratio * (b - a);
        const double d = a + ratio * (b - a);
        const double vc = value(c);
        const double vd = value(d);
        if (std::isnan(vc) || std::isnan(vd))
            break;
        (vc <= vd ? b : a) = (vc <= vd ? d : c);
    }
    const double phi = (a + b) / 2;
    const double v = value(phi);
    if (!std::isnan(v) && v < best->value)
        best = Minimum{phi, v};
    return best;
}

PressureAngle pressureAngleOf(const CamMechanism &cam)
{
    const std::optional<Minimum> largest =
        smallestOf([&cam](double phi) { return -std::abs(cam.pressureAngle(phi)); });
    PressureAngle result;
    result.largestDegrees = ValueTable::degreesFromRadians(-largest->value);
    result.atDegrees = ValueTable::degreesFromRadians(largest->phi);
    result.signedDegrees = ValueTable::degreesFromRadians(cam.pressureAngle(largest->phi));
    result.withinAllowed = result.largestDegrees <= AllowedPressureAngleDegrees;
    return result;
}

Wall wallOf(const CamMechanism &cam)
{
    // The pitch curve comes nearest the centre where the follower is lowest; where d + s passes
    // through 0 it comes as near as the offset.
    const double lowest = cam.axisDistance() + std::min(0.0, cam.magnification());
    const double nearest = std::hypot(cam.offset(), std::max(0.0, lowest));
    Wall result;
    result.thickness = nearest - cam.rollerRadius();
    result.enclosesCentre = result.thickness > 0;
    return result;
}

Impact impactOf(const CamMechanism &cam)
{
    Impact result;
    result.liftRate = cam.liftRateJump();
    result.liftAcceleration = cam.liftAccelerationJump();
    const double scale = std::max(1.0, std::abs(cam.magnification()));
    if (std::abs(result.liftRate.size()) > Tie * scale)
        result.kind = Impact::Kind::Hard;
    else if (std::abs(result.liftAcceleration.size()) > Tie * scale)
        result.kind = Impact::Kind::Soft;
    return result;
}

// A cam of this radius, or none where the radius leaves no room for the follower.
std::optional<CamMechanism> camOf(double radius, double offset, double magnification, double roller)
{
    if (!(radius > std::abs(offset)))
        return std::nullopt;
    try {
        return CamMechanism(radius, offset, magnification, roller);
    } catch (const RuntimeError &) {
        return std::nullopt;
    }
}

// The smallest multiple of RadiusResolution from which `keeps` holds, found by doubling and then
// bisecting in tenths, whole numbers a double holds exactly; `keeps` holds for every larger
// radius once it holds for one. None when no radius a double holds does.
std::optional<double> smallestKeeping(double from, const std::function<bool(double)> &keeps)
{
    double low = std::max(0.0, std::floor(from / RadiusResolution));
    double high = low + 1;
    while (!keeps(high * RadiusResolution)) {
        low = high;
        high *= 2;
        if (high > 0x1p53)
            return std::nullopt;
    }
    while (high - low > 1) {
        const double middle = std::floor((low + high) / 2);
        (keeps(middle * RadiusResolution) ? high : low) = middle;
    }
    return high * RadiusResolution;
}

struct Smallest
{
    std::optional<double> radius;
    Radius::Governor governedBy = Radius::Governor::PressureAngle;
};

Smallest smallestRadiusFor(double offset, double magnification, double roller)
{
    const double start = std::abs(offset);
    const auto keepsAngle = [&](double r) {
        const std::optional<CamMechanism> cam = camOf(r, offset, magnification, roller);
        return cam && pressureAngleOf(*cam).withinAllowed;
    };
    const auto keepsCurvature = [&](double r) {
        const std::optional<CamMechanism> cam = camOf(r, offset, magnification, roller);
        if (!cam)
            return false;
        const Curvature curvature = curvatureOf(*cam);
        return !curvature.hasConvexPart || curvature.meetsCondition;
    };
    const auto keepsWall = [&](double r) {
        const std::optional<CamMechanism> cam = camOf(r, offset, magnification, roller);
        return cam && wallOf(*cam).enclosesCentre;
    };
    const std::optional<double> byAngle = smallestKeeping(start, keepsAngle);
    const std::optional<double> byCurvature = smallestKeeping(start, keepsCurvature);
    const std::optional<double> byWall = smallestKeeping(start, keepsWall);
    Smallest result;
    if (!byAngle || !byCurvature || !byWall)
        return result;
    result.radius = *byAngle;
    if (*byCurvature > *result.radius) {
        result.radius = *byCurvature;
        result.governedBy = Radius::Governor::Curvature;
    }
    if (*byWall > *result.radius) {
        result.radius = *byWall;
        result.governedBy = Radius::Governor::Wall;
    }
    return result;
}

bool acceptedByInput(double radius, double upperBound)
{
    return radius >= 1 && radius <= upperBound;
}

// The largest magnification below `magnification`, to a tenth rounded down, with which the
// window accepts the smallest radius it needs: a smaller magnification needs a smaller radius
// and leaves room for a larger one.
std::optional<double> largestAcceptedMagnification(double offset, double magnification,
                                                   double roller, double pictureHeight)
{
    const auto accepts = [&](double m) {
        const Smallest smallest = smallestRadiusFor(offset, m, roller);
        return smallest.radius &&
               acceptedByInput(*smallest.radius, InputChecks::radiusUpperBound(pictureHeight, m));
    };
    double low = 0;
    double high = std::floor(magnification / RadiusResolution);
    if (!(high > 0) || !accepts(RadiusResolution))
        return std::nullopt;
    low = 1;
    while (high - low > 1) {
        const double middle = std::floor((low + high) / 2);
        (accepts(middle * RadiusResolution) ? low : high) = middle;
    }
    return low * RadiusResolution;
}

} // namespace

Curvature curvatureOf(const CamMechanism &cam)
{
    const std::optional<Minimum> smallest = smallestOf([&cam](double phi) {
        const double rho = cam.pitchCurvatureRadius(phi);
        return rho > 0 && std::isfinite(rho) ? rho : std::nan("");
    });
    Curvature result;
    if (!smallest)
        return result;
    const double roller = cam.rollerRadius();
    result.hasConvexPart = true;
    result.smallestRadius = smallest->value;
    result.atDegrees = ValueTable::degreesFromRadians(smallest->phi);
    result.undercut = smallest->value < roller;
    result.meetsCondition = roller <= CurvatureFactor * smallest->value;
    result.profileRadius = smallest->value - roller;
    return result;
}

bool Result::passes() const
{
    return cam.withinAllowed && (!curvature.hasConvexPart || curvature.meetsCondition) &&
           wall.enclosesCentre;
}

Result check(const ValueTable::Data &table, double pictureHeight)
{
    const CamMechanism cam = CamMechanism::of(table);
    Result result;
    result.cam = pressureAngleOf(cam);
    const ValueTable::Extreme lab = ValueTable::largestPressureAngle(table);
    result.lab.largestDegrees = lab.absolutePressureAngleDegrees;
    result.lab.atDegrees = lab.row->angleDegrees;
    result.lab.signedDegrees = lab.row->pressureAngleDegrees;
    result.lab.withinAllowed = lab.absolutePressureAngleDegrees <= AllowedPressureAngleDegrees;
    result.curvature = curvatureOf(cam);
    result.wall = wallOf(cam);
    result.impact = impactOf(cam);

    const Smallest smallest =
        smallestRadiusFor(table.offset, table.magnification, cam.rollerRadius());
    result.radius.smallest = smallest.radius;
    result.radius.governedBy = smallest.governedBy;
    result.radius.inputUpperBound =
        InputChecks::radiusUpperBound(pictureHeight, table.largestLift());
    result.radius.acceptedByInput =
        smallest.radius && acceptedByInput(*smallest.radius, result.radius.inputUpperBound);
    if (smallest.radius && !result.radius.acceptedByInput)
        result.radius.largestAcceptedMagnification = largestAcceptedMagnification(
            table.offset, table.magnification, cam.rollerRadius(), pictureHeight);
    return result;
}

} // namespace DesignCheck
