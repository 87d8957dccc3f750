#pragma once

#include "camrun.h"
#include "valuetable.h"

#include <QStringList>

#include <array>
#include <vector>

// The cam to scale, for a drawing a CAD program or a cutter takes: the outline the run draws,
// which is the path of the roller's centre, the working profile the roller rolls on, and the
// marks around them. Lengths are millimetres at the size the picture has on the screen; the cam
// centre is the origin and y grows upwards, so the drawing is the screen's mirrored in y.
namespace CamProfile {

inline constexpr double MillimetresPerTwip = 25.4 / 1440;
// The centre curve is evaluated every half degree of the cam's turn.
inline constexpr int CentreCurvePoints = 720;
// How far the working profile may stray from the exact offset, in millimetres: the round arc at
// a corner of the centre curve is drawn with chords that keep within it.
inline constexpr double ProfileTolerance = 1e-4;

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

struct Drawing
{
    // The data, in twips as the texts and the table hold them.
    double minRadius = 0;
    double offset = 0;
    double magnification = 0;

    // The path of the roller's centre, the run's outline at rotation step 0, closed.
    std::vector<PlanePoint> centreCurve;
    // The inner envelope of the roller along the centre curve, closed; empty when the roller
    // leaves no material.
    std::vector<PlanePoint> profile;
    Circle baseCircle{};
    Circle centreMark{};
    std::array<Segment, 2> centreLines{};
    Segment followerAxis{};
    // The roller where the run's first step puts it: on the follower axis, at the highest point
    // of the centre curve there. Absent when the axis misses the curve.
    bool hasRoller = false;
    Circle roller{};

    // The smallest rectangle that holds what is drawn.
    PlanePoint lowerLeft{};
    PlanePoint upperRight{};
};

// The drawing of the table's data: its radius, offset and magnification, and its largest lift
// for the length of the centre lines, as the run takes it. A size the offsetting cannot take is
// the overflow error.
Drawing drawingOf(const ValueTable::Data &data);

// The lines of the caption: the program, the data and the scale.
QStringList caption(const Drawing &drawing);

} // namespace CamProfile
