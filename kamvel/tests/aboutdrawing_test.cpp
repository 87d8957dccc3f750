// The geometry of the about window's drawing, read from the drawing itself: the follower's rod
// runs at the offset e to the right of the pivot O, and its roller rests on the cam's base circle.
#include <gtest/gtest.h>

#include <QFile>
#include <QPointF>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Circle
{
    double cx, cy, r;
    bool dashed;
};

struct Segment
{
    double x1, y1, x2, y2;
};

struct Drawing
{
    std::vector<Circle> circles;
    std::vector<Segment> lines;
    // The cam's two nested contours, the closed paths of many points: the actual profile,
    // drawn boldest, and around it the path of the roller centre.
    std::vector<QPointF> profile;
    std::vector<QPointF> centrePath;
};

std::vector<QPointF> pathPoints(const QString &d)
{
    std::vector<QPointF> points;
    QString data = d;
    data.replace(QLatin1Char('M'), QLatin1Char(' ')).replace(QLatin1Char('L'), QLatin1Char(' '));
    data.replace(QLatin1Char('Z'), QLatin1Char(' '));
    for (const QString &pair : data.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(','));
        if (xy.size() == 2)
            points.emplace_back(xy[0].toDouble(), xy[1].toDouble());
    }
    return points;
}

Drawing readDrawing()
{
    QFile file(QStringLiteral(":/about/cam_mechanism.svg"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    Drawing drawing;
    std::vector<std::pair<double, std::vector<QPointF>>> contours; // by stroke width
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto number = [&](const char *name) {
            return a.value(QLatin1String(name)).toDouble();
        };
        if (xml.name() == QLatin1String("circle")) {
            drawing.circles.push_back({number("cx"), number("cy"), number("r"),
                                       a.hasAttribute(QLatin1String("stroke-dasharray"))});
        } else if (xml.name() == QLatin1String("line")) {
            drawing.lines.push_back({number("x1"), number("y1"), number("x2"), number("y2")});
        } else if (xml.name() == QLatin1String("path")) {
            const QString d = a.value(QLatin1String("d")).toString();
            std::vector<QPointF> points = pathPoints(d);
            if (d.endsWith(QLatin1Char('Z')) && points.size() > 100)
                contours.emplace_back(number("stroke-width"), std::move(points));
        }
    }
    EXPECT_EQ(contours.size(), 2u);
    if (contours.size() == 2) {
        std::sort(contours.begin(), contours.end(),
                  [](const auto &a, const auto &b) { return a.first > b.first; });
        drawing.profile = std::move(contours[0].second);
        drawing.centrePath = std::move(contours[1].second);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return drawing;
}

constexpr double Precision = 0.2; // the drawing writes its numbers with one decimal

class AboutDrawing : public testing::Test
{
protected:
    void SetUp() override
    {
        // O is where the hinge and the two circles I and II have their common centre.
        for (const Circle &c : drawing.circles) {
            const auto concentric = std::count_if(
                drawing.circles.begin(), drawing.circles.end(), [&](const Circle &other) {
                    return std::hypot(other.cx - c.cx, other.cy - c.cy) < Precision;
                });
            if (concentric >= 3) {
                o = QPointF(c.cx, c.cy);
                break;
            }
        }
        ASSERT_FALSE(o.isNull());
        for (const Circle &c : drawing.circles) {
            const bool aboutO = std::hypot(c.cx - o.x(), c.cy - o.y()) < Precision;
            if (aboutO && c.dashed)
                baseCircles.push_back(c.r);
            else if (!aboutO && !c.dashed && c.r > 20)
                rollers.push_back(c);
        }
        std::sort(baseCircles.begin(), baseCircles.end());
        ASSERT_EQ(baseCircles.size(), 2u) << "circles II and I about O";
        ASSERT_EQ(rollers.size(), 1u) << "one roller drawn solid";
    }

    const Drawing drawing = readDrawing();
    QPointF o;
    std::vector<double> baseCircles; // II, the cam's base circle, then I, the roller centre's
    std::vector<Circle> rollers;
};

TEST_F(AboutDrawing, RodRunsAtTheOffsetDimensionedFromOsCentreLine)
{
    const Circle &roller = rollers.front();
    const double e = roller.cx - o.x();
    EXPECT_GT(e, roller.r) << "the rod lies to the right of O, clear of its centre line";

    // The dimension e: a horizontal line from O's vertical centre line to the rod's axis.
    const bool dimensioned =
        std::any_of(drawing.lines.begin(), drawing.lines.end(), [&](const Segment &s) {
            return std::fabs(s.y1 - s.y2) < Precision && std::fabs(s.x1 - o.x()) < Precision &&
                   std::fabs(s.x2 - roller.cx) < Precision;
        });
    EXPECT_TRUE(dimensioned);

    // The rod: two vertical lines either side of the axis that end on the roller.
    std::vector<Segment> rod;
    for (const Segment &s : drawing.lines) {
        const double lower = std::max(s.y1, s.y2);
        const double lowerX = s.y1 > s.y2 ? s.x1 : s.x2;
        if (std::fabs(s.x1 - s.x2) < Precision && std::fabs(s.x1 - roller.cx) < roller.r &&
            std::fabs(s.x1 - roller.cx) > 1 &&
            std::fabs(std::hypot(lowerX - roller.cx, lower - roller.cy) - roller.r) < 1)
            rod.push_back(s);
    }
    ASSERT_EQ(rod.size(), 2u);
    EXPECT_NEAR(rod[0].x1 + rod[1].x1, 2 * roller.cx, Precision);

    // The roller's highest position, dashed, on the same axis above it.
    const bool highest =
        std::any_of(drawing.circles.begin(), drawing.circles.end(), [&](const Circle &c) {
            return c.dashed && std::fabs(c.r - roller.r) < Precision &&
                   std::fabs(c.cx - roller.cx) < Precision && c.cy < roller.cy - roller.r;
        });
    EXPECT_TRUE(highest);
}

TEST_F(AboutDrawing, RollerRestsOnTheCamsBaseCircle)
{
    const Circle &roller = rollers.front();
    const double fromO = std::hypot(roller.cx - o.x(), roller.cy - o.y());
    EXPECT_NEAR(fromO, baseCircles[0] + roller.r, Precision) << "the roller touches circle II";
    EXPECT_NEAR(fromO, baseCircles[1], Precision) << "its centre lies on circle I";
    EXPECT_LT(roller.cy, o.y()) << "the roller rests on the cam from above";

    // It touches the cam's profile without cutting into it, and its centre lies on the path of
    // the roller centre drawn around the profile.
    const auto distance = [&](const std::vector<QPointF> &contour) {
        double nearest = std::numeric_limits<double>::max();
        for (const QPointF &p : contour)
            nearest = std::min(nearest, std::hypot(p.x() - roller.cx, p.y() - roller.cy));
        return nearest;
    };
    EXPECT_NEAR(distance(drawing.profile), roller.r, 1.0);
    EXPECT_NEAR(distance(drawing.centrePath), 0, 1.0);
}

} // namespace
