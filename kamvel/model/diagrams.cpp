/*
 * Divides the panel into bands, gives the axes of each as segments, and evaluates the sine law
 * that supplies the curves.
 */
#include "diagrams.h"

#include "numbers.h"

#include <cmath>

using Diagrams::Segment;

DiagramLayout computeDiagramLayout(double panelWidth, double panelHeight)
{
    DiagramLayout layout;
    layout.width = panelWidth;
    layout.height = panelHeight;
    layout.right = toSingle(panelWidth - 300);
    // A height of 7600 gives a band of 1850, so the zero lines lie at 1850, 3700, 5550 and 7000.
    layout.band = panelHeight / 4 - 50;
    return layout;
}

std::array<Segment, 6> DiagramLayout::curveAxes() const
{
    const double l = Diagrams::Left;
    return {{
        {l, Diagrams::Top, l, band},
        {l, band, right, band},
        {l, band + 200, l, 2 * band},
        {l, 2 * band, right, 2 * band},
        {l, 2 * band + 200, l, 3 * band},
        {l, 3 * band, right, 3 * band},
    }};
}

std::array<Segment, 2> DiagramLayout::plotAxes() const
{
    const double l = Diagrams::Left;
    return {{
        {l, band4Top(), l, zeroLine4()},
        {l, zeroLine4(), right, zeroLine4()},
    }};
}

KinematicPoint sineLaw(double magnification, double i)
{
    // Velocity and acceleration are derivatives by the angle x, not by time: at step 45
    // magnification 500 gives about 500, 0 and -500.
    const double x = lawAngle(i);
    return {checkedResult(magnification * std::sin(x)), checkedResult(magnification * std::cos(x)),
            checkedResult(magnification * -std::sin(x))};
}
