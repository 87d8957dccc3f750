#include "camprofile.h"

#include "cammechanism.h"
#include "designcheck.h"
#include "numbers.h"
#include "runtimeerror.h"
#include "twipsmapper.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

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

double curveAngle(int k)
{
    return CamMechanism::sampleAngle(k, CentreCurvePoints);
}

// Where the roller cannot follow the pitch curve: convex there, with a smaller radius.
bool undercutAt(const CamMechanism &cam, double phi)
{
    const double rho = cam.pitchCurvatureRadius(phi);
    return rho > 0 && rho < cam.rollerRadius();
}

// The φ between a and b where undercutAt changes, to the precision of a double.
double undercutBoundary(const CamMechanism &cam, double a, double b)
{
    const bool atA = undercutAt(cam, a);
    for (int step = 0; step < 60; ++step) {
        const double middle = (a + b) / 2;
        (undercutAt(cam, middle) == atA ? a : b) = middle;
    }
    return (a + b) / 2;
}

// The undercut stretches of the pitch curve as runs of φ from 0 to 2π, each from where it begins
// to where it ends. The curve's points every half degree find the stretches wider than that;
// `narrowest`, where the design check found the smallest radius of curvature, finds the
// undercut that lies between two of them, so the drawing marks what the check reports.
std::vector<std::vector<double>> undercutStretches(const CamMechanism &cam,
                                                   std::optional<double> narrowest)
{
    std::vector<double> angles;
    angles.reserve(CentreCurvePoints + 2);
    for (int k = 0; k <= CentreCurvePoints; ++k)
        angles.push_back(curveAngle(k));
    if (narrowest && undercutAt(cam, *narrowest))
        angles.insert(std::lower_bound(angles.begin(), angles.end(), *narrowest), *narrowest);

    std::vector<std::vector<double>> stretches;
    std::vector<double> current;
    bool before = false;
    for (std::size_t k = 0; k < angles.size(); ++k) {
        const bool here = undercutAt(cam, angles[k]);
        if (k > 0 && here != before)
            current.push_back(undercutBoundary(cam, angles[k - 1], angles[k]));
        if (here)
            current.push_back(angles[k]);
        else if (!current.empty())
            stretches.push_back(std::exchange(current, {}));
        before = here;
    }
    if (!current.empty()) {
        // A stretch through φ = 0 is one stretch: it ends at 2π where it began at 0.
        if (!stretches.empty() && stretches.front().front() == 0 &&
            current.back() == CamMechanism::Cycle && current.size() < angles.size()) {
            current.pop_back();
            current.insert(current.end(), stretches.front().begin(), stretches.front().end());
            stretches.front() = std::move(current);
        } else {
            stretches.push_back(std::move(current));
        }
    }
    return stretches;
}

PlanePoint inMillimetres(const PlanePoint &twips)
{
    return {checkedResult(twips.x * Twip::Millimetres), checkedResult(twips.y * Twip::Millimetres)};
}

PlanePoint polar(double radius, double degrees)
{
    const double angle = degrees * (std::numbers::pi / 180);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// The arrow ω outside the cam, in the lower left quarter where no dimension stands.
RotationArrow rotationArrow(double radius, double roller)
{
    constexpr double FromDegrees = 200;
    constexpr double ToDegrees = 250;
    RotationArrow arrow;
    for (int k = 0; k <= 25; ++k)
        arrow.arc.push_back(polar(radius, FromDegrees + (ToDegrees - FromDegrees) * k / 25));
    const PlanePoint tip = arrow.arc.back();
    // Back from the tip against the sense of rotation, the strokes 20° either side of it.
    const double length = std::clamp(2 * roller, 0.5, 3.0);
    for (int side = 0; side < 2; ++side) {
        const double back = (ToDegrees - 180 + 90) + (side == 0 ? 20 : -20);
        const PlanePoint stroke = polar(length, back);
        arrow.head[std::size_t(side)] = {tip, {tip.x + stroke.x, tip.y + stroke.y}};
    }
    arrow.label = polar(radius + CaptionTextHeight, (FromDegrees + ToDegrees) / 2);
    return arrow;
}

} // namespace

Drawing drawingOf(const ValueTable::Data &data)
{
    const double mm = Twip::Millimetres;
    const CamMechanism cam = CamMechanism::of(data);
    Drawing drawing;
    drawing.minRadius = data.minRadius;
    drawing.offset = data.offset;
    drawing.magnification = data.magnification;
    drawing.stroke = cam.stroke();

    double farthest = 0;
    drawing.centreCurve.reserve(CentreCurvePoints);
    for (int k = 0; k < CentreCurvePoints; ++k) {
        const PlanePoint point = cam.pitchPoint(curveAngle(k));
        farthest = std::max(farthest, std::hypot(point.x, point.y));
        drawing.centreCurve.push_back(inMillimetres(point));
    }

    const double rollerRadius = cam.rollerRadius() * mm;
    drawing.profile = inwardOffset(drawing.centreCurve, rollerRadius);

    const DesignCheck::Curvature curvature = DesignCheck::curvatureOf(cam);
    if (curvature.undercut) {
        drawing.smallestCurvatureRadius = curvature.smallestRadius;
        drawing.smallestCurvatureAtDegrees = curvature.atDegrees;
        const double narrowest = curvature.atDegrees * (std::numbers::pi / 180);
        for (const std::vector<double> &stretch : undercutStretches(cam, narrowest)) {
            std::vector<PlanePoint> line;
            line.reserve(stretch.size());
            for (double phi : stretch)
                line.push_back(inMillimetres(cam.pitchPoint(phi)));
            drawing.undercut.push_back(std::move(line));
        }
    }

    drawing.baseCircle = {{0, 0}, data.minRadius * mm};
    drawing.centreMark = {{0, 0}, CamRun::CentreMarkRadius * mm};
    // The centre lines 20 twips beyond the centre curve's farthest point, as the run draws them
    // beyond its outline.
    const double reach = checkedResult((farthest + CamRun::CentreLineOverhang) * mm);
    drawing.centreLines = {{{{-reach, 0}, {reach, 0}}, {{0, -reach}, {0, reach}}}};

    // The roller at φ = 0 on the follower axis, and the axis from the centre's height to above
    // the roller's highest position.
    const double axis = checkedResult(data.offset * mm);
    drawing.hasRoller = true;
    drawing.roller = {inMillimetres(cam.rollerCentre(0)), rollerRadius};
    const double lowest =
        checkedResult((cam.axisDistance() + std::min(0.0, data.magnification)) * mm);
    const double highest =
        checkedResult((cam.axisDistance() + std::max(0.0, data.magnification)) * mm);
    const double top = std::max(reach, highest + rollerRadius) + 2 * rollerRadius;
    drawing.followerAxis = {{axis, 0}, {axis, top}};

    drawing.rotation = rotationArrow(farthest * mm + 2 * rollerRadius, rollerRadius);

    drawing.radiusDimension = {{0, 0}, polar(drawing.baseCircle.radius, -45)};
    drawing.hasOffsetDimension = data.offset != 0;
    // e above the cam between the centre line and the axis; h right of the roller, with room for
    // its text between them.
    drawing.offsetDimension = {
        {0, reach}, {axis, reach}, {0, reach + 2 * CaptionTextHeight}, false};
    drawing.strokeDimension = {{axis, lowest},
                               {axis, highest},
                               {axis + rollerRadius + 2 * CaptionTextHeight, lowest},
                               true};

    drawing.lowerLeft = drawing.upperRight = {0, 0};
    for (const PlanePoint &point : drawing.centreCurve)
        includePoint(drawing, point);
    for (const Segment &line : drawing.centreLines) {
        includePoint(drawing, line.from);
        includePoint(drawing, line.to);
    }
    includePoint(drawing, drawing.followerAxis.to);
    includeCircle(drawing, drawing.baseCircle);
    includeCircle(drawing, drawing.roller);
    for (const PlanePoint &point : drawing.rotation.arc)
        includePoint(drawing, point);
    includeCircle(drawing, {drawing.rotation.label, CaptionTextHeight});
    // The dimension lines with their extension lines, a letter's height beyond them.
    if (drawing.hasOffsetDimension)
        includePoint(drawing, {axis, drawing.offsetDimension.lineAt.y + CaptionTextHeight});
    if (drawing.strokeDimension.length() > 0)
        includePoint(drawing, {drawing.strokeDimension.lineAt.x + CaptionTextHeight, highest});
    return drawing;
}

QStringList caption(const Drawing &drawing)
{
    const auto number = [](double value) { return DocumentNumber::exact(value); };
    QStringList sentences{
        QStringLiteral("kamvel, чертёж кулачка: r0 = %1, e = %2, увеличение %3 (твипы), "
                       "ролик R = %4, ход толкателя h = %5.")
            .arg(number(drawing.minRadius), number(drawing.offset), number(drawing.magnification),
                 number(CamRun::RollerRadius), number(drawing.stroke)),
        QStringLiteral("Это кулачок, который даёт рассчитанное движение толкателя, и потому он "
                       "отличается от контура на экране, построенного как r0 + s при угле "
                       "поворота."),
    };
    if (!drawing.undercut.empty())
        sentences << QStringLiteral("Профиль подрезан: наименьший радиус кривизны центрового "
                                    "профиля ρmin = %1 меньше радиуса ролика R = %2 "
                                    "(при φ = %3°); участки подреза на слое ПОДРЕЗ.")
                         .arg(DocumentNumber::fixed(drawing.smallestCurvatureRadius, 1),
                              number(CamRun::RollerRadius),
                              DocumentNumber::fixed(drawing.smallestCurvatureAtDegrees, 1));
    sentences << QStringLiteral("Положение φ = 0°, вращение против часовой стрелки (ω). "
                                "Масштаб экрана: %1; размеры в мм.")
                     .arg(Twip::inMillimetresText());

    const int longest =
        std::max(CaptionShortestLine,
                 int((drawing.upperRight.x - drawing.lowerLeft.x) / CaptionLetterWidth));
    QStringList lines;
    for (const QString &sentence : sentences) {
        // "r0 = 550" stays on one line.
        QStringList words;
        for (const QString &word : sentence.split(QLatin1Char(' '))) {
            if (!words.isEmpty() &&
                (word == QStringLiteral("=") || words.last().endsWith(QLatin1Char('='))))
                words.last() += QLatin1Char(' ') + word;
            else
                words << word;
        }
        QString line;
        for (const QString &word : words) {
            if (!line.isEmpty() && line.size() + 1 + word.size() > longest) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << line;
    }
    return lines;
}

} // namespace CamProfile
