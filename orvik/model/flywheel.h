#pragma once

#include "stroke.h"

#include <array>
#include <vector>

// The kinematic scheme of a flywheel with a belt-driven pulley, and the arm that carries a second
// pulley round the flywheel's shaft, one degree a frame.
namespace Flywheel {

// The literal the drawing has always used, not the full double value of pi.
inline constexpr double Pi = 3.14159265358979;
inline constexpr double Degree = Pi / 180;
inline constexpr int FirstFrame = 2;
inline constexpr int LastFrame = 600;
inline constexpr double PauseCount = 100000;

inline constexpr double ShaftX = 3000, ShaftY = 2000;
inline constexpr double FixedPulleyX = 1500, FixedPulleyY = 2000;
inline constexpr double FlywheelRadius = 600;
inline constexpr double PulleyRadius = 500;
inline constexpr double ShaftRadius = 50;
inline constexpr double ArmLength = 1500;
inline constexpr double SupportSize = 150;
inline constexpr double BaseOverhang = 100;
inline constexpr double HatchPitch = 80;
inline constexpr double RadiusDifference = FlywheelRadius - PulleyRadius;

struct DerivedValues
{
    double c;      // the length of the outer tangent between the two circles
    double r;      // c / L, the cosine of the belt angle
    double phi;    // the belt angle, arcsin(d / L)
    double hatchX; // where the hatch marks start
    double hatchY; // the height of the support's base line
};
DerivedValues derivedValues();

inline constexpr std::size_t InitialStrokes = 18;
inline constexpr std::size_t FrameStrokes = 20;
inline constexpr std::size_t EraseStrokes = 4;

// The picture drawn once when a run starts: fixed picture, support, start belt lines, hatch.
std::array<Stroke, InitialStrokes> initialPicture(const DerivedValues &values);

struct Frame
{
    double px; // the end of the arm, the centre of the moving pulley
    double py;
    std::array<Stroke, FrameStrokes> drawn;  // shown during the pause
    std::array<Stroke, EraseStrokes> erased; // drawn after the pause, in the background colour
};
// Frame k stands at k degrees.
Frame frame(int k, const DerivedValues &values);

} // namespace Flywheel
