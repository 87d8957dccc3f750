#include "camprofile.h"

#include "camposition.h"
#include "numbers.h"
#include "runtimeerror.h"

#include <clipper.hpp>

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace CamProfile {

namespace {

// Clipper offsets in whole numbers: one unit is a ten-millionth of a millimetre, far below the
// tolerance of the profile.
constexpr double UnitsPerMillimetre = 1e7;
// Clipper's largest coordinate, with room for the offset.
constexpr double LargestUnits = 4e18;

ClipperLib::IntPoint unitsOf(const PlanePoint &point)
{
    if (!(std::fabs(point.x) * UnitsPerMillimetre < LargestUnits &&
          std::fabs(point.y) * UnitsPerMillimetre < LargestUnits))
        raiseRuntimeError(RuntimeErrorKind::Overflow);
    return {ClipperLib::cInt(std::llround(point.x * UnitsPerMillimetre)),
            ClipperLib::cInt(std::llround(point.y * UnitsPerMillimetre))};
}

PlanePoint millimetresOf(const ClipperLib::IntPoint &point)
{
    return {double(point.X) / UnitsPerMillimetre, double(point.Y) / UnitsPerMillimetre};
}

// The inner envelope of circles of radius `radius` along the closed curve: the curve offset
// inwards. A round join draws the arc round a corner that points into the material, where the
// roller touches the corner from every side; where the two offset branches cross they are
// trimmed. The largest piece that remains is the profile.
std::vector<PlanePoint> inwardOffset(const std::vector<PlanePoint> &curve, double radius)
{
    ClipperLib::Path path;
    path.reserve(curve.size());
    for (const PlanePoint &point : curve)
        path.push_back(unitsOf(point));
    ClipperLib::ClipperOffset offset;
    // Clipper divides an arc into whole steps of the angle that keeps a chord within the arc
    // tolerance, rounding their number: a short arc's chord may span up to one and a half of
    // them and stray up to 2.25 times as far.
    offset.ArcTolerance = ProfileTolerance / 4 * UnitsPerMillimetre;
    offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths pieces;
    offset.Execute(pieces, -radius * UnitsPerMillimetre);

    const auto largest = std::max_element(
        pieces.begin(), pieces.end(), [](const ClipperLib::Path &a, const ClipperLib::Path &b) {
            return std::fabs(ClipperLib::Area(a)) < std::fabs(ClipperLib::Area(b));
        });
    std::vector<PlanePoint> profile;
    if (largest == pieces.end())
        return profile;
    profile.reserve(largest->size());
    for (const ClipperLib::IntPoint &point : *largest)
        profile.push_back(millimetresOf(point));
    return profile;
}

void includePoint(Drawing &drawing, const PlanePoint &point)
{
    drawing.lowerLeft = {std::min(drawing.lowerLeft.x, point.x),
                         std::min(drawing.lowerLeft.y, point.y)};
    drawing.upperRight = {std::max(drawing.upperRight.x, point.x),
                          std::max(drawing.upperRight.y, point.y)};
}

void includeCircle(Drawing &drawing, const Circle &circle)
{
    const double r = std::fabs(circle.radius);
    includePoint(drawing, {circle.centre.x - r, circle.centre.y - r});
    includePoint(drawing, {circle.centre.x + r, circle.centre.y + r});
}

} // namespace

Drawing drawingOf(const ValueTable::Data &data)
{
    const double mm = MillimetresPerTwip;
    Drawing drawing;
    drawing.minRadius = data.minRadius;
    drawing.offset = data.offset;
    drawing.magnification = data.magnification;

    // The run's outline at step 0, between the table's steps as well: position i of the law at
    // the angle of step i, every half degree, so that every eighth point is one of the table's.
    const double stepAngle = RunLayout{}.step_ang;
    const int perStep = CentreCurvePoints / Diagrams::LastStep;
    std::vector<PlanePoint> onScreen;
    onScreen.reserve(CentreCurvePoints);
    drawing.centreCurve.reserve(CentreCurvePoints);
    for (int k = 0; k < CentreCurvePoints; ++k) {
        const double i = double(k) / perStep;
        const double lift = sineLaw(data.magnification, i).lift;
        const PlanePoint screen = outlinePoint(lift, data.minRadius, stepAngle, i, 0);
        onScreen.push_back(screen);
        drawing.centreCurve.push_back(
            {checkedResult(screen.x * mm), checkedResult(-screen.y * mm)});
    }

    const double rollerRadius = CamRun::RollerRadius * mm;
    drawing.profile = inwardOffset(drawing.centreCurve, rollerRadius);

    drawing.baseCircle = {{0, 0}, data.minRadius * mm};
    drawing.centreMark = {{0, 0}, CamRun::CentreMarkRadius * mm};
    // The centre lines as long as the run draws them: the largest lift, the radius and 20 twips.
    double maxLift = 0;
    for (const ValueTable::Row &row : data.rows)
        maxLift = std::max(maxLift, row.lift);
    const double reach = checkedResult((maxLift + data.minRadius + 20) * mm);
    drawing.centreLines = {{{{-reach, 0}, {reach, 0}}, {{0, -reach}, {0, reach}}}};

    // The roller stands where the run finds it, on the screen's curve, mirrored as the curve is.
    const double axis = data.offset * mm;
    const std::optional<PlanePoint> onAxis = highestPointOnAxis(onScreen, data.offset);
    std::optional<PlanePoint> contact;
    if (onAxis)
        contact = PlanePoint{onAxis->x * mm, -onAxis->y * mm};
    drawing.hasRoller = contact.has_value();
    if (contact)
        drawing.roller = {*contact, rollerRadius};
    // The follower axis from the centre's height to above the cam and the roller.
    const double top = std::max(reach, contact ? contact->y : 0) + 2 * rollerRadius;
    drawing.followerAxis = {{axis, 0}, {axis, top}};

    drawing.lowerLeft = drawing.upperRight = {0, 0};
    for (const PlanePoint &point : drawing.centreCurve)
        includePoint(drawing, point);
    for (const Segment &line : drawing.centreLines) {
        includePoint(drawing, line.from);
        includePoint(drawing, line.to);
    }
    includePoint(drawing, drawing.followerAxis.to);
    includeCircle(drawing, drawing.baseCircle);
    if (drawing.hasRoller)
        includeCircle(drawing, drawing.roller);
    return drawing;
}

QStringList caption(const Drawing &drawing)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const auto number = [&russian](double value) {
        return russian.toString(value, 'g', QLocale::FloatingPointShortest);
    };
    return {QStringLiteral("kamvel, чертёж кулачка: r0 = %1, e = %2, увеличение %3 (твипы), "
                           "ролик R = %4")
                .arg(number(drawing.minRadius), number(drawing.offset),
                     number(drawing.magnification), number(CamRun::RollerRadius)),
            QStringLiteral("Масштаб экрана: 1 твип = 1/1440 дюйма = 0,017639 мм; размеры в мм")};
}

} // namespace CamProfile
