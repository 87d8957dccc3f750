// The cam to scale, tested as a workshop would: the drawn profile turned and a roller lowered onto
// it along the follower axis. The files' geometry is read back by other programs
// (camdrawing_check.py).
#include "cammechanism.h"
#include "camprofile.h"
#include "runtimeerror.h"
#include "twipsmapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace {

constexpr double Mm = Twip::Millimetres;
constexpr double Degree = std::numbers::pi / 180;

ValueTable::Data dataOf(double minRadius, double offset, double magnification)
{
    ValueTable::Data data;
    data.minRadius = minRadius;
    data.offset = offset;
    data.magnification = magnification;
    return data;
}

PlanePoint turned(const PlanePoint &p, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// A roller of radius `radius` lowered from above along the line x = `axis` onto the polygon: the
// height of its centre when it first touches, and the contact normal from the points it touches.
struct Touch
{
    double height;
    double normalLeanDegrees; // positive leaning towards −x, as the pressure angle is
};
Touch lowerRoller(const std::vector<PlanePoint> &polygon, double axis, double radius)
{
    double height = -std::numeric_limits<double>::infinity();
    const auto consider = [&](double y) { height = std::max(height, y); };
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const PlanePoint a = polygon[k];
        const PlanePoint b = polygon[(k + 1) % polygon.size()];
        for (const PlanePoint &end : {a, b}) {
            const double across = end.x - axis;
            if (std::abs(across) <= radius)
                consider(end.y + std::sqrt(radius * radius - across * across));
        }
        // Resting on the edge itself: the centre one radius from its line, above it.
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0 || b.x == a.x)
            continue;
        double nx = -(b.y - a.y) / length;
        double ny = (b.x - a.x) / length;
        if (ny < 0) {
            nx = -nx;
            ny = -ny;
        }
        const double y = a.y + (radius - (axis - a.x) * nx) / ny;
        const double along = ((axis - a.x) * (b.x - a.x) + (y - a.y) * (b.y - a.y)) / length;
        if (along >= 0 && along <= length)
            consider(y);
    }
    // The roller touches the profile along the points within the profile's tolerance of its
    // rim: one point in a hollow, the short arc the offset draws round a crest. Their mean
    // direction is the common normal.
    double sx = 0;
    double sy = 0;
    for (const PlanePoint &p : polygon) {
        const double dx = p.x - axis;
        const double dy = p.y - height;
        const double distance = std::hypot(dx, dy);
        if (distance <= radius + 2 * CamProfile::ProfileTolerance) {
            sx -= dx / distance;
            sy -= dy / distance;
        }
    }
    return {height, std::atan2(-sx, sy) / Degree};
}

// Every half degree the roller on the axis x = e stands at d + s(φ) on the turned profile, its
// contact normal leaning from the axis by the pressure angle, and the follower lifts by h: the
// drawing's cam makes the designed motion whatever the offset.
TEST(CamProfileTest, RollerLoweredOntoTheTurnedProfileFollowsTheLaw)
{
    const struct
    {
        double minRadius, offset, magnification;
    } cases[] = {{550, 0, 500}, {700, 200, 300}, {700, -200, 300}, {550, 300, 500}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.minRadius) + "/" + std::to_string(c.offset) + "/" +
                     std::to_string(c.magnification));
        const CamProfile::Drawing drawing =
            CamProfile::drawingOf(dataOf(c.minRadius, c.offset, c.magnification));
        const CamMechanism cam(c.minRadius, c.offset, c.magnification);
        ASSERT_FALSE(drawing.profile.empty());
        ASSERT_TRUE(drawing.hasRoller);
        EXPECT_NEAR(drawing.roller.centre.x, c.offset * Mm, 1e-12);
        EXPECT_NEAR(drawing.roller.centre.y, cam.rollerCentre(0).y * Mm, 1e-12);
        EXPECT_TRUE(drawing.undercut.empty());

        const double radius = cam.rollerRadius() * Mm;
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -lowest;
        double worstHeight = 0;
        double worstLean = 0;
        std::vector<PlanePoint> turnedProfile(drawing.profile.size());
        for (int k = 0; k < CamProfile::CentreCurvePoints; ++k) {
            const double phi = k * 0.5 * Degree;
            std::transform(drawing.profile.begin(), drawing.profile.end(), turnedProfile.begin(),
                           [phi](const PlanePoint &p) { return turned(p, phi); });
            const Touch touch = lowerRoller(turnedProfile, c.offset * Mm, radius);
            const double expected = (cam.axisDistance() + cam.lift(phi)) * Mm;
            worstHeight = std::max(worstHeight, std::abs(touch.height - expected));
            if (k == 0) {
                // Where the cycle closes the roller sits in the crease between the end of the
                // return and the start of the rise: its normal lies between their two angles.
                const double before =
                    std::atan((cam.liftRateJump().before - c.offset) / cam.axisDistance()) / Degree;
                const double after = cam.pressureAngle(0) / Degree;
                EXPECT_GE(touch.normalLeanDegrees, std::min(before, after));
                EXPECT_LE(touch.normalLeanDegrees, std::max(before, after));
            } else {
                worstLean = std::max(
                    worstLean, std::abs(touch.normalLeanDegrees - cam.pressureAngle(phi) / Degree));
            }
            lowest = std::min(lowest, touch.height);
            highest = std::max(highest, touch.height);
        }
        EXPECT_LE(worstHeight, CamProfile::ProfileTolerance);
        EXPECT_LE(worstLean, 0.01);
        // The stroke as designed (the screen's outline cut as a cam lifted 545 for 550/300/500
        // and 309 for 700/200/300).
        EXPECT_NEAR((highest - lowest) / Mm, c.magnification,
                    2 * CamProfile::ProfileTolerance / Mm);
    }
}

// An undercut cam has its stretches where the design check finds them, and the caption says so;
// the caption's lines fit the drawing and keep the data.
TEST(CamProfileTest, UndercutStretchesAndCaption)
{
    const CamProfile::Drawing undercut = CamProfile::drawingOf(dataOf(54, 0, 76));
    ASSERT_FALSE(undercut.undercut.empty());
    EXPECT_NEAR(undercut.smallestCurvatureRadius, 49.6, 0.05);
    const CamMechanism cam(54, 0, 76);
    for (const std::vector<PlanePoint> &stretch : undercut.undercut) {
        ASSERT_GE(stretch.size(), 2u);
        for (const PlanePoint &point : stretch) {
            const double radius = std::hypot(point.x, point.y) / Mm;
            EXPECT_GE(radius, cam.axisDistance() - 1e-9);
            EXPECT_LE(radius, cam.axisDistance() + cam.stroke() + 1e-9);
        }
    }
    const QString text = CamProfile::caption(undercut).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("подрезан"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ρmin = 49,6"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ПОДРЕЗ")));

    const CamProfile::Drawing sound = CamProfile::drawingOf(dataOf(550, 300, 500));
    EXPECT_TRUE(sound.undercut.empty());
    const QStringList lines = CamProfile::caption(sound);
    const QString joined = lines.join(QLatin1Char(' '));
    for (const char *part : {"r0 = 550", "e = 300", "увеличение 500", "h = 500",
                             "рассчитанное движение", "r0 + s при угле поворота"})
        EXPECT_TRUE(joined.contains(QString::fromUtf8(part))) << part;
    EXPECT_FALSE(joined.contains(QStringLiteral("подрез")));
    const double width = sound.upperRight.x - sound.lowerLeft.x;
    for (const QString &line : lines)
        EXPECT_LE(line.size(), std::max(double(CamProfile::CaptionShortestLine),
                                        width / CamProfile::CaptionLetterWidth))
            << line.toStdString();
}

// A cam too large for the offsetting's whole numbers is the overflow error, not a wrong drawing.
TEST(CamProfileTest, TooLargeACamIsTheOverflowError)
{
    try {
        CamProfile::drawingOf(dataOf(1e15, 0, 500));
        FAIL() << "no error";
    } catch (const RuntimeError &error) {
        EXPECT_EQ(error.kind(), RuntimeErrorKind::Overflow);
    }
}

} // namespace
