#pragma once

#include "camrun.h"
#include "diagrams.h"
#include "valuetable.h"

#include <array>
#include <optional>
#include <span>

// The mechanism of a table of values in the position where every run ends, its last step
// (φ = 0° of the next turn): what the run leaves on the picture, computed from the outline's own
// numbers instead of read back from pixels. Lengths in twips of the picture, y downwards.
struct CamPosition
{
    RunLayout layout; // the centre of the cam and the top of the rod
    // The outline's points of the last step, closed from the last back to the first.
    std::array<PlanePoint, Diagrams::LastStep + 1> outline{};
    double markReach = 0; // half the length of the centre lines
    double followerX = 0; // the follower axis, at the offset from the centre
    // The highest point of the outline on the follower axis, where the roller stands; none when
    // the axis misses the outline.
    std::optional<PlanePoint> contact;
    double pressureAngle = 0; // of the last step, radians
    PlanePoint pressureLineEnd{};
};

// The outline drawn at rotation step j: ρ = r0 + s(i) at the angle step_ang · (i + j).
std::array<PlanePoint, Diagrams::LastStep + 1> camOutline(const ValueTable::Data &table,
                                                          const RunLayout &layout, int j);

// The highest point, on the screen (y downwards), where the vertical line x = axisX meets the
// closed outline.
std::optional<PlanePoint> highestPointOnAxis(std::span<const PlanePoint> outline, double axisX);

// The end position of a run of the table's radius and offset on a picture of this size.
CamPosition endPosition(const ValueTable::Data &table, double pictureWidth, double pictureHeight);
