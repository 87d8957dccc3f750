#pragma once

#include <array>

// The diagram panel: four bands one above the other, each with a vertical axis at x = 200 and a
// horizontal zero line; displacement, velocity analogue and acceleration analogue in the upper
// three, the pressure angle of the run in the lowest.
namespace Diagrams {

inline constexpr double Pi = 3.14159265358979;
inline constexpr int LastStep = 90;
inline constexpr double StepWidth = 3600.0 / 90.0;
inline constexpr double Left = 200;
inline constexpr double Top = 100;

struct Segment
{
    double x1, y1, x2, y2;
    bool operator==(const Segment &) const = default;
};

} // namespace Diagrams

struct DiagramLayout
{
    double width = 0;  // W of the panel, twips
    double height = 0; // H of the panel, twips
    float right = 0;   // right end of the horizontal axes
    double band = 0;   // height of one band

    double zeroLine1() const { return band; }
    double band2Top() const { return band + 200; }
    double zeroLine2() const { return 2 * band; }
    double band3Top() const { return 2 * band + 200; }
    double zeroLine3() const { return 3 * band; }
    double band4Top() const { return 3 * band + 200; }
    double zeroLine4() const { return 4 * band - 400; }

    // Tops of the three curve captions.
    double label1Top() const { return 300 + 100; }
    double label2Top() const { return 300 + band2Top(); }
    double label3Top() const { return 300 + band3Top(); }

    // The axes of bands 1 to 3, in the order they are erased and drawn.
    std::array<Diagrams::Segment, 6> curveAxes() const;
    // The axes of the lowest band.
    std::array<Diagrams::Segment, 2> plotAxes() const;
};

DiagramLayout computeDiagramLayout(double panelWidth, double panelHeight);

// The x of step i, 0..90.
inline double stepX(int i)
{
    return Diagrams::Left + Diagrams::StepWidth * i;
}

// The angle of the motion law at step i: 0 at step 0, pi at step 90. A drawing finer than the
// table takes positions between the steps.
inline double lawAngle(double i)
{
    return Diagrams::Pi * i / 90;
}

// The sine law at step i for magnification m: displacement, velocity and acceleration analogues.
struct KinematicPoint
{
    double lift;
    double velocity;
    double acceleration;
};
KinematicPoint sineLaw(double magnification, double i);
