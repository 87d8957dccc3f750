#include "mechanismdrawing.h"

#include "twipsmapper.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <numbers>

namespace MechanismDrawing {

namespace {

constexpr double Pi = std::numbers::pi;

// The figure's room on the page, millimetres: the width of the text, and the height this report
// gives its figure drawn to scale, which leaves room on the page for its caption and text.
constexpr double RoomHeight = 90;

// Sizes on the page, millimetres, whatever the scale: ГОСТ 2.303's lines (the solid main line
// and the thin ones at about half of it), ГОСТ 2.304's smallest text, and the symbols of
// ГОСТ 2.770 at a size that reads.
constexpr double MainLine = 0.5;
constexpr double ThinLine = 0.25;
constexpr double TextHeight = 3.5;
constexpr double ArrowLength = 2.5;
constexpr double PivotRadius = 1.2;
constexpr double SupportDepth = 5;
constexpr double SupportHalfWidth = 4.5;
constexpr double HatchStep = 1.5;
constexpr double HatchLength = 1.8;
constexpr double GuideGap = 1.5;  // between the roller at the top of its stroke and the guide
constexpr double GuideLength = 7; // of each of the guide's two sides
constexpr double GuideHalfWidth = 1.3;
constexpr double RodBeyondGuide = 2;
constexpr double DimensionGap = 6; // of a dimension line from what it measures
constexpr double OmegaGap = 3;     // of the arrow ω outside the cam
constexpr double Margin = 1;
constexpr double CentreLineOvershoot = 1.5; // of a centre line past what it marks

// A text's box on the page, for the figure's bounds: DejaVu Sans is about 0,62 of its height
// wide for a letter, at most.
QSizeF textSize(int characters)
{
    return {characters * TextHeight * 0.62, TextHeight};
}

// What the scheme draws, in millimetres of the figure, y upwards from the cam's centre.
struct Layout
{
    double factor;                              // figure millimetres per cam millimetre
    std::vector<QPointF> pitch;                 // closed
    std::vector<QPointF> profile;               // closed, empty when the roller leaves no material
    std::vector<std::vector<QPointF>> undercut; // the pitch curve's stretches under R
    double baseRadius;                          // r0
    double camReach;                            // the pitch curve's largest radius
    QPointF roller;                             // its centre at φ = 0, (e, d + s(0))
    QPointF rollerTop;                          // at the top of the stroke, (e, d + h)
    double rollerRadius;
    double guideBottom;
    double guideTop;
    double rodTop;
    double side; // +1 where the dimensions beside the follower go to its right, else −1
    double eLineY;
    double rodLeaderY;
    double omegaRadius;
};

Layout layoutOf(const CamMechanism &cam, const CamProfile::Drawing &profile, double factor)
{
    constexpr double mm = Twip::Millimetres;
    Layout l;
    l.factor = factor;
    l.camReach = 0;
    l.pitch.reserve(profile.centreCurve.size());
    for (const PlanePoint &p : profile.centreCurve) {
        l.pitch.emplace_back(p.x * factor, p.y * factor);
        l.camReach = std::max(l.camReach, std::hypot(p.x, p.y) * factor);
    }
    for (const PlanePoint &p : profile.profile)
        l.profile.emplace_back(p.x * factor, p.y * factor);
    for (const std::vector<PlanePoint> &stretch : profile.undercut) {
        std::vector<QPointF> &drawn = l.undercut.emplace_back();
        for (const PlanePoint &p : stretch)
            drawn.emplace_back(p.x * factor, p.y * factor);
    }
    l.baseRadius = cam.minRadius() * mm * factor;
    l.rollerRadius = cam.rollerRadius() * mm * factor;
    const PlanePoint centre = cam.rollerCentre(0);
    l.roller = {centre.x * mm * factor, centre.y * mm * factor};
    l.rollerTop = {l.roller.x(), (cam.axisDistance() + cam.stroke()) * mm * factor};
    l.guideBottom = std::max(l.rollerTop.y(), l.camReach) + l.rollerRadius + GuideGap;
    l.guideTop = l.guideBottom + GuideLength;
    l.rodTop = l.guideTop + RodBeyondGuide;
    l.side = cam.offset() >= 0 ? 1 : -1;
    // Just over the rod's end, clear of the guide's hatching.
    l.eLineY = l.rodTop + 1;
    // The leader of the number 2 meets the rod between the roller's two positions, or over the
    // upper one where they overlap.
    l.rodLeaderY =
        std::max((l.roller.y() + l.rollerTop.y()) / 2, l.roller.y() + l.rollerRadius + 0.5);
    l.omegaRadius = l.camReach + OmegaGap;
    return l;
}

// The ω arc's ends and the angle of its letter, round the cam's centre, counter-clockwise.
constexpr double OmegaFrom = 200 * Pi / 180;
constexpr double OmegaTo = 245 * Pi / 180;
constexpr double OmegaLetter = 222 * Pi / 180;
// The direction of the leader of the link number 1, from the cam's centre.
constexpr double CamLeader = -40 * Pi / 180;

bool hasOffset(const Layout &l)
{
    return std::abs(l.roller.x()) > 1e-9;
}
// How far up the centre lines go: to the dimension e, or just over the rod without one.
double centreLineTop(const Layout &l)
{
    return hasOffset(l) ? l.eLineY + CentreLineOvershoot : l.rodTop;
}

// Whether the dimension e is too short for its arrows inside it: they go outside, pointing in.
bool offsetArrowsOutside(const Layout &l)
{
    return std::abs(l.roller.x()) <= 2 * ArrowLength + 1;
}
// The letter e stands beside its dimension line, on the side of the cam's centre line away from
// the follower, so that it takes no height over the rod.
QPointF offsetTextAnchor(const Layout &l)
{
    const double gap = offsetArrowsOutside(l) ? ArrowLength + 3.5 : 1;
    return {-l.side * gap, l.eLineY};
}

// Everything drawn, its texts at their own size.
QRectF boundsOf(const Layout &l)
{
    // QRectF's union skips empty rectangles, and a point is one: the corners are kept here.
    double left = 0, right = 0, bottom = 0, top = 0;
    auto point = [&](double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    };
    auto include = [&point](QRectF r) {
        point(r.left(), r.top());
        point(r.right(), r.bottom());
    };
    // The cam and the cross of its centre lines.
    for (const QPointF &p : l.pitch)
        point(p.x(), p.y());
    const double cross = l.camReach + CentreLineOvershoot;
    point(-cross, -cross);
    point(cross, centreLineTop(l));
    // ω and its letter, right of and under its anchor.
    for (const double t : {OmegaFrom, (OmegaFrom + OmegaTo) / 2, OmegaTo})
        point(l.omegaRadius * std::cos(t), l.omegaRadius * std::sin(t));
    const QPointF omega((l.omegaRadius + 1.5) * std::cos(OmegaLetter),
                        (l.omegaRadius + 1.5) * std::sin(OmegaLetter));
    include(QRectF(omega - QPointF(textSize(1).width(), TextHeight), textSize(1)));
    // The support under the pivot.
    point(-SupportHalfWidth - HatchLength, -PivotRadius - SupportDepth - HatchLength);
    // The number 1 on its leader, outside the cam.
    const QPointF end((l.camReach + 3) * std::cos(CamLeader),
                      (l.camReach + 3) * std::sin(CamLeader));
    include(QRectF(end, QSizeF(3, TextHeight + 0.5)));
    // The follower: the roller at both ends of its stroke, the rod and the hatched guide.
    const double x = l.roller.x();
    point(x - l.rollerRadius, l.roller.y() - l.rollerRadius);
    point(x + l.rollerRadius, l.rollerTop.y() + l.rollerRadius);
    point(x - GuideHalfWidth - HatchLength, l.rodTop);
    point(x + GuideHalfWidth + HatchLength, l.rodTop);
    // The number 2 on its leader, on the side away from the dimension h.
    const double leader = x - l.side * 8;
    include(QRectF(QPointF(leader, l.rodLeaderY), QSizeF(0, 3.5 + TextHeight)));
    // The dimension h beside the follower, its text outside it.
    const double hLine = x + l.side * (l.rollerRadius + DimensionGap);
    const double hText = hLine + l.side * (1 + textSize(1).width());
    include(QRectF(QPointF(std::min(hLine, hText), l.roller.y()),
                   QPointF(std::max(hLine, hText) + 0.5, l.rollerTop.y())));
    // The dimension e over the guide, its text above its line.
    if (hasOffset(l)) {
        const QPointF anchor = offsetTextAnchor(l);
        const double w = textSize(1).width();
        include(QRectF(QPointF(std::min(0.0, x) - ArrowLength - 3, l.eLineY),
                       QPointF(std::max(0.0, x) + ArrowLength + 3, l.eLineY)));
        include(
            QRectF(QPointF(l.side > 0 ? anchor.x() - w : anchor.x(), anchor.y() - TextHeight / 2),
                   QSizeF(w, TextHeight)));
    }
    return QRectF(QPointF(left - Margin, bottom - Margin), QPointF(right + Margin, top + Margin));
}

// The painter's view of the figure: figure millimetres, y upwards, to painter units.
class Canvas
{
public:
    Canvas(QPainter &painter, const QRectF &target, const QRectF &bounds)
        : m_painter(painter), m_target(target), m_bounds(bounds),
          m_units(target.width() / bounds.width())
    {}

    QPointF at(QPointF p) const
    {
        return {m_target.left() + (p.x() - m_bounds.left()) * m_units,
                m_target.top() + (m_bounds.bottom() - p.y()) * m_units};
    }
    double length(double millimetres) const { return millimetres * m_units; }

    void pen(double width, Qt::PenStyle style = Qt::SolidLine)
    {
        QPen p(Qt::black, length(width), style, Qt::FlatCap, Qt::RoundJoin);
        if (style != Qt::SolidLine) {
            // ГОСТ 2.303: a dash-dot line of dashes 5–30 mm apart by 3–5 mm, whatever the width.
            const double w = length(width);
            if (style == Qt::DashDotLine)
                p.setDashPattern(
                    {length(8) / w, length(1.5) / w, length(0.5) / w, length(1.5) / w});
            else if (style == Qt::DashDotDotLine)
                p.setDashPattern({length(5) / w, length(1.2) / w, length(0.4) / w, length(1.2) / w,
                                  length(0.4) / w, length(1.2) / w});
        }
        m_painter.setPen(p);
        m_painter.setBrush(Qt::NoBrush);
    }
    void line(QPointF a, QPointF b) { m_painter.drawLine(at(a), at(b)); }
    void polyline(const std::vector<QPointF> &points, bool closed)
    {
        QPainterPath path;
        path.moveTo(at(points.front()));
        for (std::size_t i = 1; i < points.size(); ++i)
            path.lineTo(at(points[i]));
        if (closed)
            path.closeSubpath();
        m_painter.drawPath(path);
    }
    void circle(QPointF centre, double radius)
    {
        m_painter.drawEllipse(at(centre), length(radius), length(radius));
    }
    void disc(QPointF centre, double radius)
    {
        m_painter.save();
        m_painter.setBrush(Qt::white);
        m_painter.drawEllipse(at(centre), length(radius), length(radius));
        m_painter.restore();
    }
    // A filled arrowhead whose tip is at `tip`, pointing along `direction`.
    void arrowhead(QPointF tip, QPointF direction)
    {
        const double n = std::hypot(direction.x(), direction.y());
        const QPointF u(direction.x() / n, direction.y() / n);
        const QPointF across(-u.y(), u.x());
        const QPointF base = tip - u * ArrowLength;
        const QPolygonF head{at(tip), at(base + across * (ArrowLength / 6)),
                             at(base - across * (ArrowLength / 6))};
        m_painter.save();
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(Qt::black);
        m_painter.drawPolygon(head);
        m_painter.restore();
    }
    // Text whose reference point is `anchor`, placed by `alignment` (its left, right or centre
    // and its top, bottom or middle). A subscript follows after "_", as in "r_0".
    void text(QPointF anchor, const QString &text, Qt::Alignment alignment)
    {
        const qsizetype under = text.indexOf(QLatin1Char('_'));
        const QString main = under < 0 ? text : text.left(under);
        const QString sub = under < 0 ? QString() : text.mid(under + 1);
        QFont font(ReportDocument::fontFamily());
        font.setPixelSize(std::max(1, int(std::lround(length(TextHeight) / 0.73))));
        QFont small = font;
        small.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * 0.7))));
        const QFontMetricsF big(font, m_painter.device());
        const QFontMetricsF little(small, m_painter.device());
        const double width =
            big.horizontalAdvance(main) + (sub.isEmpty() ? 0 : little.horizontalAdvance(sub));
        QPointF p = at(anchor);
        if (alignment & Qt::AlignRight)
            p.rx() -= width;
        else if (alignment & Qt::AlignHCenter)
            p.rx() -= width / 2;
        // From the reference point to the baseline of capitals.
        const double capital = big.capHeight();
        if (alignment & Qt::AlignTop)
            p.ry() += capital;
        else if (alignment & Qt::AlignVCenter)
            p.ry() += capital / 2;
        m_painter.save();
        m_painter.setPen(Qt::black);
        m_painter.setFont(font);
        m_painter.drawText(p, main);
        if (!sub.isEmpty()) {
            m_painter.setFont(small);
            m_painter.drawText(p + QPointF(big.horizontalAdvance(main), capital * 0.35), sub);
        }
        m_painter.restore();
    }
    // Short strokes at 45° along the segment a–b on the side `towards` (a unit vector), as
    // ГОСТ 2.770 marks a fixed link.
    void hatch(QPointF a, QPointF b, QPointF towards)
    {
        const QPointF d = b - a;
        const double n = std::hypot(d.x(), d.y());
        const QPointF u(d.x() / n, d.y() / n);
        const QPointF slant = (towards + u) / std::sqrt(2.0) * HatchLength;
        for (double t = HatchStep / 2; t < n; t += HatchStep) {
            const QPointF from = a + u * t;
            line(from, from + slant);
        }
    }

private:
    QPainter &m_painter;
    QRectF m_target;
    QRectF m_bounds;
    double m_units;
};

// A dimension line between a and b with arrowheads at both ends and its text beside it.
void dimension(Canvas &c, QPointF a, QPointF b, QPointF textAnchor, const QString &text,
               Qt::Alignment alignment)
{
    c.pen(ThinLine);
    c.line(a, b);
    c.arrowhead(a, a - b);
    c.arrowhead(b, b - a);
    c.text(textAnchor, text, alignment);
}

} // namespace

QString Scale::text() const
{
    auto number = [](double v) {
        return QString::number(v, 'g', 4).replace(QLatin1Char('.'), QLatin1Char(','));
    };
    return number(drawn) + QLatin1Char(':') + number(actual);
}

Scheme schemeOf(const ValueTable::Data &table)
{
    // ГОСТ 2.302's scales, from the largest.
    static constexpr std::array<Scale, 22> Scales{
        {{100, 1}, {50, 1}, {40, 1}, {20, 1},  {10, 1}, {5, 1},  {4, 1},  {2.5, 1},
         {2, 1},   {1, 1},  {1, 2},  {1, 2.5}, {1, 4},  {1, 5},  {1, 10}, {1, 15},
         {1, 20},  {1, 25}, {1, 40}, {1, 50},  {1, 75}, {1, 100}}};
    Scheme scheme{CamMechanism::of(table), CamProfile::drawingOf(table), Scales.back(), {}};
    // The largest that fits, its symbols and texts counted at their own size.
    for (const Scale &scale : Scales) {
        const QRectF bounds = boundsOf(layoutOf(scheme.cam, scheme.profile, scale.factor()));
        scheme.scale = scale;
        scheme.bounds = bounds;
        if (bounds.width() <= ReportDocument::textWidthMillimetres() &&
            bounds.height() <= RoomHeight)
            break;
    }
    return scheme;
}

void paint(QPainter &painter, const QRectF &target, const Scheme &scheme)
{
    const Layout l = layoutOf(scheme.cam, scheme.profile, scheme.scale.factor());
    Canvas c(painter, target, scheme.bounds);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The centre lines of the cam, thin dash-dot, the vertical one up to the dimension e.
    c.pen(ThinLine, Qt::DashDotLine);
    const double cross = l.camReach + CentreLineOvershoot;
    c.line({-cross, 0}, {cross, 0});
    c.line({0, -cross}, {0, centreLineTop(l)});
    // The follower's axis beyond the rod, and the pitch curve, dash-dot.
    c.line({l.roller.x(), l.rodTop}, {l.roller.x(), centreLineTop(l)});
    c.polyline(l.pitch, true);
    // The base circle, thin.
    c.pen(ThinLine);
    c.circle({0, 0}, l.baseRadius);
    // The roller at the top of its stroke, an extreme position as thin dash-dot-dot.
    c.pen(ThinLine, Qt::DashDotDotLine);
    c.circle(l.rollerTop, l.rollerRadius);

    // The working profile, the main line.
    c.pen(MainLine);
    if (!l.profile.empty())
        c.polyline(l.profile, true);

    // The cam's fixed pivot: the hinge at the centre on a hatched support below it. The
    // follower is drawn over it, where a roller comes that near the centre.
    c.pen(MainLine);
    const QPointF base(0, -PivotRadius - SupportDepth);
    c.line({-PivotRadius * 0.8, -PivotRadius * 0.6}, {-SupportHalfWidth * 0.5, base.y()});
    c.line({PivotRadius * 0.8, -PivotRadius * 0.6}, {SupportHalfWidth * 0.5, base.y()});
    c.line({-SupportHalfWidth, base.y()}, {SupportHalfWidth, base.y()});
    c.pen(ThinLine);
    c.hatch({-SupportHalfWidth, base.y()}, {SupportHalfWidth, base.y()}, {0, -1});
    c.pen(MainLine);
    c.disc({0, 0}, PivotRadius);

    // The follower: the rod from the roller up through its guide, the roller on the profile
    // with its hinge.
    const double x = l.roller.x();
    c.line({x, l.roller.y() + l.rollerRadius}, {x, l.rodTop});
    c.disc(l.roller, l.rollerRadius);
    c.disc(l.roller, std::min(PivotRadius * 0.6, l.rollerRadius * 0.3));
    // The guide: the two sides of the slider's pair, hatched outwards as a fixed link.
    for (const double s : {-1.0, 1.0}) {
        const QPointF bottom(x + s * GuideHalfWidth, l.guideBottom);
        const QPointF top(x + s * GuideHalfWidth, l.guideTop);
        c.pen(MainLine);
        c.line(bottom, top);
        c.pen(ThinLine);
        c.hatch(bottom, top, {s, 0});
    }

    // Where the pitch curve bends tighter than the roller, the stretch of it that undercuts the
    // profile, in a line twice the main one, over
    // the roller that stands there.
    c.pen(2 * MainLine);
    for (const std::vector<QPointF> &stretch : l.undercut) {
        if (stretch.size() > 1)
            c.polyline(stretch, false);
    }
    // ω: an arc outside the cam at its lower left, counter-clockwise.
    c.pen(ThinLine);
    {
        std::vector<QPointF> arc;
        const double from = OmegaFrom;
        const double to = OmegaTo;
        for (int i = 0; i <= 24; ++i) {
            const double t = from + (to - from) * i / 24;
            arc.emplace_back(l.omegaRadius * std::cos(t), l.omegaRadius * std::sin(t));
        }
        c.polyline(arc, false);
        c.arrowhead(arc.back(), {std::sin(to), -std::cos(to)});
        const double t = OmegaLetter;
        c.text({(l.omegaRadius + 1.5) * std::cos(t), (l.omegaRadius + 1.5) * std::sin(t)},
               QStringLiteral("ω"), Qt::AlignRight | Qt::AlignTop);
    }

    // The link numbers on leaders: 1 from the profile at the lower right, 2 from the rod.
    {
        const double t = CamLeader;
        const QPointF on = l.profile.empty()
                               ? QPointF(l.baseRadius * std::cos(t), l.baseRadius * std::sin(t))
                               : [&] {
                                     // The profile's point nearest the direction t.
                                     QPointF best = l.profile.front();
                                     double bestGap = 10;
                                     for (const QPointF &p : l.profile) {
                                         const double gap = std::abs(
                                             std::remainder(std::atan2(p.y(), p.x()) - t, 2 * Pi));
                                         if (gap < bestGap) {
                                             bestGap = gap;
                                             best = p;
                                         }
                                     }
                                     return best;
                                 }();
        const QPointF end((l.camReach + 3) * std::cos(t), (l.camReach + 3) * std::sin(t));
        c.line(on, end);
        c.line(end, end + QPointF(3, 0));
        c.text(end + QPointF(1.5, 0.5), QStringLiteral("1"), Qt::AlignHCenter | Qt::AlignBottom);

        const double y = l.rodLeaderY;
        const double s = -l.side;
        const QPointF rod(x, y);
        const QPointF elbow(x + s * 5, y + 3);
        c.line(rod, elbow);
        c.line(elbow, elbow + QPointF(s * 3, 0));
        c.text(elbow + QPointF(s * 1.5, 0.5), QStringLiteral("2"),
               Qt::AlignHCenter | Qt::AlignBottom);
    }

    // r0: from the centre to the base circle, up to the left, away from the follower.
    {
        const double t = (l.side > 0 ? 135 : 45) * Pi / 180;
        const QPointF u(std::cos(t), std::sin(t));
        c.pen(ThinLine);
        c.line({0, 0}, u * l.baseRadius);
        c.arrowhead(u * l.baseRadius, u);
        const QPointF middle = u * (l.baseRadius * 0.55);
        c.text(middle + QPointF(l.side > 0 ? 1 : -1, 1), QStringLiteral("r_0"),
               (l.side > 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom);
    }

    // h: the stroke, beside the follower between the roller's centre at the bottom and at the
    // top of the stroke, on extension lines.
    {
        const double hLine = x + l.side * (l.rollerRadius + DimensionGap);
        const double over = l.side * 2;
        c.pen(ThinLine);
        c.line(l.roller, {hLine + over, l.roller.y()});
        c.line(l.rollerTop, {hLine + over, l.rollerTop.y()});
        dimension(c, {hLine, l.roller.y()}, {hLine, l.rollerTop.y()},
                  {hLine + l.side, (l.roller.y() + l.rollerTop.y()) / 2}, QStringLiteral("h"),
                  (l.side > 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }

    // e: between the cam's vertical centre line and the follower's axis, over the guide. With no
    // offset the two are one line and there is nothing to dimension.
    if (hasOffset(l)) {
        const double left = std::min(0.0, x);
        const double right = std::max(0.0, x);
        const Qt::Alignment beside =
            (l.side > 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        if (!offsetArrowsOutside(l)) {
            dimension(c, {left, l.eLineY}, {right, l.eLineY}, offsetTextAnchor(l),
                      QStringLiteral("e"), beside);
        } else {
            c.pen(ThinLine);
            c.line({left - ArrowLength - 3, l.eLineY}, {right + ArrowLength + 3, l.eLineY});
            c.arrowhead({left, l.eLineY}, {1, 0});
            c.arrowhead({right, l.eLineY}, {-1, 0});
            c.text(offsetTextAnchor(l), QStringLiteral("e"), beside);
        }
    }
    painter.restore();
}

ReportDrawing drawing(const Scheme &scheme, const QString &caption)
{
    ReportDrawing figure;
    figure.caption = caption;
    figure.size = scheme.size();
    // The scheme's units are the page's millimetres: the scale is the one of its layout.
    figure.millimetresPerUnit = 1;
    figure.paint = [scheme](QPainter &painter, const QRectF &target) {
        paint(painter, target, scheme);
    };
    return figure;
}

} // namespace MechanismDrawing
