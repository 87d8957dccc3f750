#pragma once

#include "camrun.h"
#include "valuetable.h"

#include <numbers>

// The cam as it is made and as it turns: a disc cam with an offset translating roller follower
// whose motion is the lab's sine law taken in the cam's own angle of rotation φ. Everything that
// claims to be the mechanism (the drawing a workshop cuts, the check of the design, the figure of
// the mechanism) takes its numbers from here; the screens keep the lab's formulas, whose
// velocity analogue is ds/dx with x = φ/2, twice ds/dφ, and whose outline is r0 + s at the angle
// of rotation whatever the offset.
//
// Lengths are twips of the drawing. The cam's centre is the origin, y grows upwards, the follower
// stands above the cam on the axis x = e (e > 0 to the right) and the cam turns counter-clockwise,
// the sense in which a positive offset lowers the pressure angle on the rise. Angles are radians,
// φ from 0 to 2π, the cycle closing at φ = 2π = 0.
class CamMechanism
{
public:
    // The cycle φ runs over.
    static constexpr double Cycle = 2 * std::numbers::pi;
    // The angle of sample k of `samples` taken evenly over the cycle, 0 to `samples`: the last
    // is the cycle's end exactly, where the law closes.
    static double sampleAngle(int k, int samples);

    // A radius not larger than the offset leaves no room for the follower (d would not be
    // real): the square root's run-time error, as the run gives it.
    CamMechanism(double minRadius, double offset, double magnification,
                 double rollerRadius = CamRun::RollerRadius);
    // The cam of a table's radius, offset and magnification.
    static CamMechanism of(const ValueTable::Data &table);

    double minRadius() const { return m_minRadius; }
    double offset() const { return m_offset; }
    double magnification() const { return m_magnification; }
    double rollerRadius() const { return m_rollerRadius; }
    // d = √(r0² − e²): the height of the roller's centre over the cam's centre at s = 0.
    double axisDistance() const { return m_axisDistance; }
    // h, the follower's stroke: the largest lift of the law.
    double stroke() const;

    // The law in the cam's angle: s = m·sin(φ/2), s′ = ds/dφ, s″ = d²s/dφ².
    double lift(double phi) const;
    double liftRate(double phi) const;
    double liftAcceleration(double phi) const;

    // A quantity of the law just before the cycle closes (φ → 2π) and just after (φ → 0).
    struct Jump
    {
        double before;
        double after;
        double size() const { return after - before; }
    };
    Jump liftRateJump() const;
    Jump liftAccelerationJump() const;

    // The roller's centre when the cam has turned by φ, in the frame of the follower's guide:
    // (e, d + s(φ)).
    PlanePoint rollerCentre(double phi) const;
    // The same point on the cam as drawn at φ = 0: rollerCentre(φ) turned by φ against ω. The
    // points for φ from 0 to 2π are the pitch curve, the path of the roller's centre.
    PlanePoint pitchPoint(double phi) const;
    // The pressure angle, between the common normal at the contact and the follower's axis:
    // arctan((s′ − e) / (d + s)). For a positive angle the normal leans to the left of the axis
    // (towards −x) as it goes up from the cam.
    double pressureAngle(double phi) const;

    // The radius of curvature of the pitch curve: positive where it is convex, negative where it
    // is concave, infinite where it is straight. The corner where the cycle closes is left out:
    // at φ = 0 and 2π this is the curve's limit from inside the cycle.
    double pitchCurvatureRadius(double phi) const;
    // The same of the working profile, the pitch curve's inner envelope of the roller: ρ − R
    // where the pitch curve is convex (undercut where that is below 0), ρ − R, as |ρ| + R
    // hollow, where it is concave.
    double profileCurvatureRadius(double phi) const;

private:
    double m_minRadius;
    double m_offset;
    double m_magnification;
    double m_rollerRadius;
    double m_axisDistance;
};
