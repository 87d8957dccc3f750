#include "cammechanism.h"

#include "runtimeerror.h"

#include <cmath>
#include <limits>

CamMechanism::CamMechanism(double minRadius, double offset, double magnification,
                           double rollerRadius)
    : m_minRadius(minRadius), m_offset(offset), m_magnification(magnification),
      m_rollerRadius(rollerRadius), m_axisDistance(pressureGeometry(minRadius, offset).d)
{
    // With |e| = r0 the follower's axis only touches the base circle: no cam can be drawn round
    // it, and the pressure angle at s = 0 divides by zero, as it does in the run.
    if (!(m_axisDistance > 0))
        raiseRuntimeError(RuntimeErrorKind::DivisionByZero);
}

double CamMechanism::sampleAngle(int k, int samples)
{
    return k == samples ? Cycle : k * (Cycle / samples);
}

CamMechanism CamMechanism::of(const ValueTable::Data &table)
{
    return CamMechanism(table.minRadius, table.offset, table.magnification);
}

double CamMechanism::stroke() const
{
    // s runs from 0 up to m and back (or down to m and back when m < 0).
    return std::abs(m_magnification);
}

double CamMechanism::lift(double phi) const
{
    return m_magnification * std::sin(phi / 2);
}

double CamMechanism::liftRate(double phi) const
{
    return m_magnification / 2 * std::cos(phi / 2);
}

double CamMechanism::liftAcceleration(double phi) const
{
    return -m_magnification / 4 * std::sin(phi / 2);
}

CamMechanism::Jump CamMechanism::liftRateJump() const
{
    return {liftRate(Cycle), liftRate(0)};
}

CamMechanism::Jump CamMechanism::liftAccelerationJump() const
{
    return {liftAcceleration(Cycle), liftAcceleration(0)};
}

PlanePoint CamMechanism::rollerCentre(double phi) const
{
    return {m_offset, m_axisDistance + lift(phi)};
}

PlanePoint CamMechanism::pitchPoint(double phi) const
{
    // Turned by −φ: the cam turned back to where it stood at φ = 0.
    const PlanePoint p = rollerCentre(phi);
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    return {p.x * c + p.y * s, -p.x * s + p.y * c};
}

double CamMechanism::pressureAngle(double phi) const
{
    return std::atan((liftRate(phi) - m_offset) / (m_axisDistance + lift(phi)));
}

double CamMechanism::pitchCurvatureRadius(double phi) const
{
    // In the follower's frame the pitch curve's tangent is T = (d + s, s′ − e) and its second
    // derivative W = (2s′ − e, s″ − d − s); the curve runs clockwise as φ grows, so it is convex
    // where T × W < 0, and ρ = |T|³ / −(T × W).
    const double height = m_axisDistance + lift(phi);
    const double lean = liftRate(phi) - m_offset;
    const double turning =
        height * (height - liftAcceleration(phi)) + lean * (2 * liftRate(phi) - m_offset);
    const double speed = std::hypot(height, lean);
    if (turning == 0)
        return std::numeric_limits<double>::infinity();
    return speed * speed * speed / turning;
}

double CamMechanism::profileCurvatureRadius(double phi) const
{
    return pitchCurvatureRadius(phi) - m_rollerRadius;
}
