/*
 * Turns lines and circles given in twips into pixels of a QImage and decides when a view gets to
 * see them. A drawing call narrows its coordinates with toSingle, maps them to pixels and has them
 * plotted; the touched rectangle then goes to markDirty. There the rectangles are united until the
 * oldest has waited CoalesceTime, when flush passes the union to the view. Constructor and
 * destructor keep the list of living rasters that flushAll walks; no lock guards it.
 */
#include "raster.h"

#include "numbers.h"
#include "scopedreplacement.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A frame that is erased and drawn anew right after a pause reaches the screen whole, never half
// erased, as its strokes are held back for Raster::CoalesceTime.
class SteadyRasterClock final : public RasterClock
{
public:
    std::chrono::nanoseconds now() override
    {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
};

RasterClock &rasterClock()
{
    static SteadyRasterClock steady;
    return Replaceable<RasterClock>::orDefault(steady);
}

std::vector<Raster *> &liveRasters()
{
    static std::vector<Raster *> rasters;
    return rasters;
}

// Cohen-Sutherland: clips the segment to the rectangle; false when nothing of it is inside.
// A clipped end is put exactly on the border, so far-away ends lose no precision.
bool clipSegment(double &x1, double &y1, double &x2, double &y2, double xmin, double ymin,
                 double xmax, double ymax)
{
    enum : int { Left = 1, Right = 2, Top = 4, Bottom = 8 };
    auto code = [&](double x, double y) {
        return (x < xmin ? Left : x > xmax ? Right : 0) | (y < ymin ? Top : y > ymax ? Bottom : 0);
    };
    int c1 = code(x1, y1);
    int c2 = code(x2, y2);
    // An end lies beyond at most one horizontal and one vertical edge, so two moves for each end
    // are enough; the other rounds are slack for rounding.
    for (int round = 0; round < 8; ++round) {
        if ((c1 | c2) == 0)
            return true;
        // A shared bit puts both ends beyond the same edge. Past this test the ends lie on
        // different sides of the edge being cut, so the divisors below are not zero.
        if (c1 & c2)
            return false;
        const bool first = c1 != 0;
        const int outside = first ? c1 : c2;
        double x = 0;
        double y = 0;
        if (outside & Top) {
            x = x1 + (x2 - x1) * (ymin - y1) / (y2 - y1);
            y = ymin;
        } else if (outside & Bottom) {
            x = x1 + (x2 - x1) * (ymax - y1) / (y2 - y1);
            y = ymax;
        } else if (outside & Left) {
            // With xmin -1, the segment (-5, 0) to (5, 10) gives y = 0 + 10 * 4 / 10 = 4, so its
            // first end moves to (-1, 4).
            y = y1 + (y2 - y1) * (xmin - x1) / (x2 - x1);
            x = xmin;
        } else {
            y = y1 + (y2 - y1) * (xmax - x1) / (x2 - x1);
            x = xmax;
        }
        if (first) {
            x1 = x;
            y1 = y;
            c1 = code(x1, y1);
        } else {
            x2 = x;
            y2 = y;
            c2 = code(x2, y2);
        }
    }
    return false;
}

} // namespace

Raster::Raster(double widthTwips, double heightTwips, double devicePixelRatio,
               const QPalette &palette)
    : m_widthTwips(widthTwips), m_heightTwips(heightTwips), m_mapper(devicePixelRatio),
      m_palette(palette)
{
    // A size of zero still gets one pixel, as a QImage of no width or height is a null image.
    m_image = QImage(std::max(1, m_mapper.coveringPixels(widthTwips)),
                     std::max(1, m_mapper.coveringPixels(heightTwips)), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(resolve(m_backColour));
    liveRasters().push_back(this);
}

Raster::~Raster()
{
    auto &rasters = liveRasters();
    rasters.erase(std::remove(rasters.begin(), rasters.end(), this), rasters.end());
}

void Raster::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, m_foreColour);
}

void Raster::Line(double x1, double y1, double x2, double y2, Colour colour)
{
    // Every coordinate is converted before the first pixel is set, so an overflow error leaves the
    // picture as it was.
    const float sx1 = toSingle(x1), sy1 = toSingle(y1), sx2 = toSingle(x2), sy2 = toSingle(y2);
    rasterLine(m_mapper.toPixelF(sx1), m_mapper.toPixelF(sy1), m_mapper.toPixelF(sx2),
               m_mapper.toPixelF(sy2), resolve(colour));
}

void Raster::Circle(double x, double y, double radius)
{
    Circle(x, y, radius, m_foreColour);
}

void Raster::Circle(double x, double y, double radius, Colour colour)
{
    const float sx = toSingle(x), sy = toSingle(y), sr = toSingle(radius);
    rasterCircle(m_mapper.toPixel(sx), m_mapper.toPixel(sy),
                 std::round(m_mapper.lengthToPixels(std::fabs(sr))), resolve(colour));
}

std::int64_t Raster::Point(double x, double y) const
{
    const float sx = toSingle(x), sy = toSingle(y);
    // The size in twips decides first: a width of 100 at ratio 1 takes 7 pixels, but the picture
    // ends 6.67 pixels in.
    if (sx < 0 || sy < 0 || sx >= m_widthTwips || sy >= m_heightTwips)
        return Outside;
    const int px = m_mapper.toPixel(sx);
    const int py = m_mapper.toPixel(sy);
    if (px < 0 || py < 0 || px >= m_image.width() || py >= m_image.height())
        return Outside;
    const QRgb rgb = reinterpret_cast<const QRgb *>(m_image.constScanLine(py))[px];
    return Colour::fromQRgb(rgb).code();
}

void Raster::Cls()
{
    m_image.fill(resolve(m_backColour));
    markDirty(m_image.rect());
}

// Writes straight into the raster; bits() is taken once per stroke, since every call checks
// whether the image is shared.
class Raster::Pixels
{
public:
    // The pointer is good only while nobody copies the image: a later write through it would
    // change the copy too. Strokes therefore plot everything before markDirty, which may call the
    // view.
    explicit Pixels(QImage &raster)
        : m_bits(reinterpret_cast<QRgb *>(raster.bits())), m_stride(raster.bytesPerLine() / 4),
          m_width(raster.width()), m_height(raster.height())
    {}
    void plot(int x, int y, QRgb rgb)
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            m_bits[qsizetype(y) * m_stride + x] = rgb;
    }

private:
    QRgb *m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
};

void Raster::rasterLine(double px1, double py1, double px2, double py2, QRgb rgb)
{
    // Clipping makes the ends fit an int and bounds the walk by the raster's size. The margin of
    // one pixel keeps a cut end from showing as a dot on the border.
    if (!clipSegment(px1, py1, px2, py2, -1.0, -1.0, m_image.width() + 1.0, m_image.height() + 1.0))
        return;
    int x = int(std::floor(px1));
    int y = int(std::floor(py1));
    const int xEnd = int(std::floor(px2));
    const int yEnd = int(std::floor(py2));
    const int dx = std::abs(xEnd - x);
    const int dy = -std::abs(yEnd - y);
    const int stepX = x < xEnd ? 1 : -1;
    const int stepY = y < yEnd ? 1 : -1;
    const QRect touched(QPoint(std::min(x, xEnd), std::min(y, yEnd)),
                        QPoint(std::max(x, xEnd), std::max(y, yEnd)));
    Pixels pixels(m_image);
    // Bresenham's walk in whole numbers, with dy kept negative; one round may step in x, in y or
    // in both. From (0, 0) to (3, 1) the error starts at 3 - 1 = 2, and the pixels are (0, 0), (1,
    // 0), (2, 1) and (3, 1).
    int error = dx + dy;
    for (;;) {
        pixels.plot(x, y, rgb);
        if (x == xEnd && y == yEnd)
            break;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
    markDirty(touched);
}

// The outline is walked column by column over its flat parts and row by row over its steep
// parts, only where it can meet the raster, so a huge circle costs no more than a small one.
void Raster::rasterCircle(double cx, double cy, double radius, QRgb rgb)
{
    const double w = m_image.width();
    const double h = m_image.height();
    if (cx - radius > w || cx + radius < 0 || cy - radius > h || cy + radius < 0)
        return;
    const double r2 = radius * radius;
    // Up to this offset from the centre the outline moves less than a pixel per column, so columns
    // leave no gaps; beyond it rows take over. For radius 5 it is 3.54: columns -3 to 3 are
    // walked, and column 3 gets dy = sqrt(25 - 9) = 4.
    const double diagonal = radius / std::sqrt(2.0);

    Pixels pixels(m_image);
    const double fromX = std::max(-diagonal, -cx - 1), toX = std::min(diagonal, w - cx);
    for (double dx = std::ceil(fromX); dx <= toX; dx += 1) {
        const double dy = std::round(std::sqrt(std::max(0.0, r2 - dx * dx)));
        pixels.plot(int(cx + dx), int(cy + dy), rgb);
        pixels.plot(int(cx + dx), int(cy - dy), rgb);
    }
    const double fromY = std::max(-diagonal, -cy - 1), toY = std::min(diagonal, h - cy);
    for (double dy = std::ceil(fromY); dy <= toY; dy += 1) {
        const double dx = std::round(std::sqrt(std::max(0.0, r2 - dy * dy)));
        pixels.plot(int(cx + dx), int(cy + dy), rgb);
        pixels.plot(int(cx - dx), int(cy + dy), rgb);
    }
    markDirty(QRect(QPoint(int(std::max(-1.0, cx - radius)), int(std::max(-1.0, cy - radius))),
                    QPoint(int(std::min(w, cx + radius)), int(std::min(h, cy + radius)))));
}

void Raster::markDirty(const QRect &pixels)
{
    const QRect touched = pixels.intersected(m_image.rect());
    if (touched.isEmpty())
        return;
    RasterClock &clock = rasterClock();
    if (m_dirty.isEmpty()) {
        m_oldestUnshown = clock.now();
        // Should nothing flush it, the event loop shows it once it runs again.
        if (m_view)
            m_view->scheduleShow();
    }
    m_dirty |= touched;
    // Age is tested only when a stroke arrives. With strokes at 0, 3 and 9 ms, the third shows all
    // three, and the next one starts a new wait.
    if (clock.now() - m_oldestUnshown >= CoalesceTime)
        flush();
}

void Raster::flush()
{
    if (m_dirty.isEmpty())
        return;
    const QRect dirty = m_dirty;
    // Cleared before the view is called, so that anything drawn during showNow counts as new and
    // is not lost.
    m_dirty = QRect();
    if (m_view)
        m_view->showNow(dirty);
}

void Raster::flushAll()
{
    // showNow must not create or destroy a raster, as that would change the list during the walk.
    for (Raster *raster : liveRasters())
        raster->flush();
}
