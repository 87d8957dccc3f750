#pragma once

#include "camrun.h"
#include "valuetable.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <vector>

// The cam to scale, for a drawing a CAD program or a cutter takes: the cam that makes the
// designed motion (CamMechanism) drawn at φ = 0, with the path of the roller's centre, the
// working profile the roller rolls on, the roller on the follower axis, and the marks and
// dimensions around them. It differs from the screen's outline, which is r0 + s at the angle of
// rotation whatever the offset. Lengths are millimetres at the size the picture has on the
// screen; the cam centre is the origin and y grows upwards.
namespace CamProfile {

inline constexpr double MillimetresPerTwip = 25.4 / 1440;
// The centre curve is evaluated every half degree of the cam's turn.
inline constexpr int CentreCurvePoints = 720;
// How far the working profile may stray from the exact offset, in millimetres: the round arc at
// a corner of the centre curve is drawn with chords that keep within it.
inline constexpr double ProfileTolerance = 1e-4;
// The caption's letters, in millimetres: the capitals' height, the smallest drafting allows
// (ГОСТ 2.304), a generous width of one letter, and the distance from one line to the next.
inline constexpr double CaptionTextHeight = 2.5;
inline constexpr double CaptionLetterWidth = 0.85 * CaptionTextHeight;
inline constexpr double CaptionLineSpacing = 1.6 * CaptionTextHeight;
// A caption line is wrapped at the drawing's width, but not below this many letters.
inline constexpr int CaptionShortestLine = 36;

struct Circle
{
    PlanePoint centre;
    double radius;
};

struct Segment
{
    PlanePoint from;
    PlanePoint to;
};

// A dimension between two points, measured along x (horizontal) or y (vertical), its line drawn
// through `lineAt`.
struct LinearDimension
{
    PlanePoint from;
    PlanePoint to;
    PlanePoint lineAt;
    bool vertical = false;
    double length() const { return vertical ? std::abs(to.y - from.y) : std::abs(to.x - from.x); }
};

// A radius from the circle's centre to a point on it.
struct RadialDimension
{
    PlanePoint centre;
    PlanePoint onCircle;
};

// The sense of rotation: an arc round the cam's centre, counter-clockwise from its first point,
// the two strokes of its arrowhead at the last, and where the letter ω stands.
struct RotationArrow
{
    std::vector<PlanePoint> arc;
    std::array<Segment, 2> head{};
    PlanePoint label{};
};

struct Drawing
{
    // The data, in twips as the texts and the table hold them, and the follower's stroke h.
    double minRadius = 0;
    double offset = 0;
    double magnification = 0;
    double stroke = 0;

    // The path of the roller's centre with the cam at φ = 0, every half degree from φ = 0,
    // closed.
    std::vector<PlanePoint> centreCurve;
    // The inner envelope of the roller along the centre curve, closed; empty when the roller
    // leaves no material.
    std::vector<PlanePoint> profile;
    Circle baseCircle{};
    Circle centreMark{};
    std::array<Segment, 2> centreLines{};
    Segment followerAxis{};
    // The roller at φ = 0: on the follower axis x = e with its centre at d + s(0), touching the
    // profile. Always there; the flag stays for the drawings that read it.
    bool hasRoller = false;
    Circle roller{};
    RotationArrow rotation;
    // The stretches of the centre curve where it is convex with a radius of curvature below the
    // roller's: the profile is undercut there. Open lines; none for a cam that can be cut.
    std::vector<std::vector<PlanePoint>> undercut;
    // The smallest radius of curvature of the centre curve's convex part and its φ in degrees,
    // in twips, as the design check gives them (meaningful where undercut is not empty).
    double smallestCurvatureRadius = 0;
    double smallestCurvatureAtDegrees = 0;

    // The dimensions r0, e (none when the axis passes through the centre) and h.
    RadialDimension radiusDimension{};
    bool hasOffsetDimension = false;
    LinearDimension offsetDimension{};
    LinearDimension strokeDimension{};

    // The smallest rectangle that holds what is drawn.
    PlanePoint lowerLeft{};
    PlanePoint upperRight{};
};

// The drawing of the cam of the table's radius, offset and magnification. A size the offsetting
// cannot take is the overflow error.
Drawing drawingOf(const ValueTable::Data &data);

// The lines of the caption: the program, the data, what the drawing is, the undercut where there
// is one, and the scale; wrapped at the drawing's width (CaptionShortestLine letters at least).
QStringList caption(const Drawing &drawing);

} // namespace CamProfile
