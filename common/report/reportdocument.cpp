#include "reportdocument.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

// Fine enough that a stroke is placed to a hundredth of a millimetre.
constexpr int Resolution = 600;
constexpr double PageWidth = 210;
constexpr double PageHeight = 297;
constexpr double MarginLeft = 20;
constexpr double MarginRight = 15;
constexpr double MarginTop = 15;
constexpr double MarginBottom = 20;
constexpr double FooterBaseline = PageHeight - 10;
constexpr double ContentWidth = PageWidth - MarginLeft - MarginRight;

constexpr double ChartHeight = 58;
constexpr double ChartGapBefore = 3;
constexpr double ChartGapAfter = 1.5;
constexpr double PictureMaxHeight = 115;
// A picture's pixels at the size a screen of 96 dpi shows them.
constexpr double MillimetresPerPicturePixel = 25.4 / 96;

double units(double millimetres)
{
    return millimetres * Resolution / 25.4;
}

double millimetres(double units)
{
    return units * 25.4 / Resolution;
}

QRectF unitsRect(const QRectF &mm)
{
    return {units(mm.x()), units(mm.y()), units(mm.width()), units(mm.height())};
}

QFont reportFont(double points, bool bold = false)
{
    QFont font;
    // Liberation Sans, the other font with Cyrillic the set-up installs, only if DejaVu is missing.
    font.setFamilies({ReportDocument::fontFamily(), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QPen pen(const QColor &colour, double widthMillimetres)
{
    QPen p(colour, units(widthMillimetres));
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// Round ticks that cover lo..hi: a step of 1, 2 or 5 times a power of ten, about five of them.
struct Ticks
{
    double lo;
    double hi;
    double step;
};
Ticks roundTicks(double lo, double hi)
{
    if (!(hi > lo)) {
        const double spread = std::max(1.0, std::abs(lo));
        lo -= spread;
        hi += spread;
    }
    const double raw = (hi - lo) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw) {
            step = factor * power;
            break;
        }
    }
    // A value within a hair of a tick stays on it rather than widening the axis by a step.
    const double hair = step * 1e-9;
    return {std::floor((lo + hair) / step) * step, std::ceil((hi - hair) / step) * step, step};
}

QString tickText(double value, double step, QChar decimalSeparator)
{
    if (std::abs(value) < step * 1e-6)
        value = 0;
    QString text = QString::number(value, 'g', 12);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

} // namespace

// Lays the blocks out on pages first, so that the number of pages is known when they are
// painted.
class ReportDocument::Renderer
{
public:
    Renderer(const ReportDocument &document, QPdfWriter &writer)
        : m_document(document), m_writer(writer)
    {}

    RenderedReport render()
    {
        layOut();
        RenderedReport report;
        report.pageCount = int(m_pages.size());
        QPainter painter(&m_writer);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pictures are the surfaces' pixels, not photographs: no JPEG blur of their strokes.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        for (std::size_t page = 0; page < m_pages.size(); ++page) {
            if (page > 0)
                m_writer.newPage();
            for (const Placed &placed : m_pages[page])
                paint(painter, placed, int(page), report);
            painter.setPen(Qt::black);
            painter.setFont(reportFont(9));
            const QString number =
                QStringLiteral("стр. %1 из %2").arg(page + 1).arg(m_pages.size());
            painter.drawText(unitsRect({MarginLeft, FooterBaseline - 5, ContentWidth, 6}),
                             Qt::AlignHCenter | Qt::AlignBottom, number);
        }
        return report;
    }

private:
    struct Placed
    {
        std::size_t block;
        QRectF rect; // millimetres
        std::size_t rowBegin = 0;
        std::size_t rowEnd = 0;
    };

    static QFont textFont(TextStyle style)
    {
        switch (style) {
        case TextStyle::Heading:
            return reportFont(16, true);
        case TextStyle::Subheading:
            return reportFont(13);
        case TextStyle::Body:
            break;
        }
        return reportFont(10.5);
    }
    static double spaceAfter(TextStyle style) { return style == TextStyle::Body ? 1.2 : 2.5; }
    static QFont tableFont(bool bold = false) { return reportFont(9, bold); }
    static constexpr double CellPadding = 1.5;
    // Enough for the table of a run, 91 rows, to take two pages.
    static constexpr double RowPadding = 0.6;

    double textHeight(const QFont &font, const QString &text, double width) const
    {
        const QFontMetricsF metrics(font, &m_writer);
        return millimetres(
            metrics.boundingRect(QRectF(0, 0, units(width), 1e9), Qt::TextWordWrap, text).height());
    }

    // The left edges of the columns and the right edge of the last, in millimetres from x0.
    static std::vector<double> columnEdges(const ReportTable &table, double width)
    {
        const std::size_t columns = std::max<std::size_t>(1, std::size_t(table.header.size()));
        std::vector<double> weights(columns, 1.0);
        if (table.columnWeights.size() == columns)
            weights = table.columnWeights;
        double total = 0;
        for (const double weight : weights)
            total += weight;
        std::vector<double> edges{0};
        for (const double weight : weights)
            edges.push_back(edges.back() + width * weight / total);
        return edges;
    }
    static Qt::Alignment cellAlignment(const ReportTable &table, std::size_t column)
    {
        const Qt::Alignment horizontal = column < table.columnAlignments.size()
                                             ? table.columnAlignments[column]
                                             : Qt::Alignment(Qt::AlignRight);
        return horizontal | Qt::AlignVCenter;
    }

    double tableHeaderHeight(const ReportTable &table) const
    {
        const std::vector<double> edges = columnEdges(table, ContentWidth);
        double height = 0;
        for (qsizetype c = 0; c < table.header.size(); ++c)
            height = std::max(height, textHeight(tableFont(true), table.header[c],
                                                 edges[std::size_t(c) + 1] - edges[std::size_t(c)] -
                                                     2 * CellPadding));
        return height + 2 * CellPadding;
    }
    double tableRowHeight() const
    {
        return textHeight(tableFont(), QStringLiteral("0"), ContentWidth) + 2 * RowPadding;
    }

    static QSizeF pictureSize(const QImage &image)
    {
        if (image.isNull())
            return {0, 0};
        const double natural = MillimetresPerPicturePixel / image.devicePixelRatio();
        const double width = image.width() * natural;
        const double height = image.height() * natural;
        const double scale = std::min({2.0, ContentWidth / width, PictureMaxHeight / height});
        return {width * scale, height * scale};
    }

    void newPage()
    {
        m_pages.emplace_back();
        m_y = MarginTop;
    }
    // Starts a new page unless the height fits below what is on this one or the page is empty.
    void makeRoom(double height)
    {
        if (m_y + height > PageHeight - MarginBottom && !m_pages.back().empty())
            newPage();
    }
    void place(std::size_t block, double height, std::size_t rowBegin = 0, std::size_t rowEnd = 0)
    {
        m_pages.back().push_back(
            {block, QRectF(MarginLeft, m_y, ContentWidth, height), rowBegin, rowEnd});
        m_y += height;
    }

    void layOut()
    {
        m_pages.clear();
        newPage();
        for (std::size_t i = 0; i < m_document.m_blocks.size(); ++i) {
            const Block &block = m_document.m_blocks[i];
            if (const auto *text = std::get_if<Text>(&block)) {
                const double height = textHeight(textFont(text->style), text->text, ContentWidth);
                makeRoom(height);
                if (text->style == TextStyle::Subheading && !m_pages.back().empty())
                    m_y += 2;
                place(i, height);
                m_y += spaceAfter(text->style);
            } else if (std::holds_alternative<ReportChart>(block)) {
                makeRoom(ChartGapBefore + ChartHeight);
                if (!m_pages.back().empty())
                    m_y += ChartGapBefore;
                place(i, ChartHeight);
                m_y += ChartGapAfter;
            } else if (const auto *picture = std::get_if<Picture>(&block)) {
                const double height =
                    pictureSize(picture->image).height() + 2 +
                    textHeight(textFont(TextStyle::Body), picture->caption, ContentWidth);
                makeRoom(height);
                place(i, height);
                m_y += 4;
            } else if (const auto *table = std::get_if<ReportTable>(&block)) {
                layOutTable(i, *table);
                m_y += 3;
            } else if (!m_pages.back().empty()) {
                newPage();
            }
        }
    }

    void layOutTable(std::size_t block, const ReportTable &table)
    {
        const double header = tableHeaderHeight(table);
        const double row = tableRowHeight();
        std::size_t next = 0;
        do {
            makeRoom(header + row);
            const double room = PageHeight - MarginBottom - m_y - header;
            const std::size_t fit = std::max<std::size_t>(1, std::size_t(room / row));
            const std::size_t end = std::min(table.rows.size(), next + fit);
            place(block, header + row * double(end - next), next, end);
            next = end;
        } while (next < table.rows.size());
    }

    void paint(QPainter &painter, const Placed &placed, int page, RenderedReport &report) const
    {
        const Block &block = m_document.m_blocks[placed.block];
        if (const auto *text = std::get_if<Text>(&block)) {
            painter.setPen(Qt::black);
            painter.setFont(textFont(text->style));
            painter.drawText(unitsRect(placed.rect), Qt::TextWordWrap, text->text);
        } else if (const auto *chart = std::get_if<ReportChart>(&block)) {
            report.charts.push_back(paintChart(painter, *chart, placed.rect, page));
        } else if (const auto *picture = std::get_if<Picture>(&block)) {
            report.pictures.push_back(paintPicture(painter, *picture, placed.rect, page));
        } else if (const auto *table = std::get_if<ReportTable>(&block)) {
            paintTable(painter, *table, placed);
        }
    }

    ChartPlacement paintChart(QPainter &painter, const ReportChart &chart, const QRectF &rect,
                              int page) const
    {
        const QFont titleFont = reportFont(10, true);
        const QFont labelFont = reportFont(8);
        const double titleHeight = textHeight(titleFont, chart.title, ContentWidth);
        const QRectF plot(rect.left() + 18, rect.top() + titleHeight + 3, rect.width() - 18 - 4,
                          rect.height() - titleHeight - 3 - 11);

        double lo = 0;
        double hi = 0;
        if (!chart.points.empty()) {
            const auto [low, high] = std::minmax_element(
                chart.points.begin(), chart.points.end(),
                [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
            lo = low->y();
            hi = high->y();
        }
        const Ticks y = roundTicks(lo, hi);
        const ChartPlacement placement{page, plot, chart.xMin, chart.xMax, y.lo, y.hi};
        auto at = [&](double xValue, double yValue) {
            return QPointF(units(plot.left() +
                                 plot.width() * (xValue - chart.xMin) / (chart.xMax - chart.xMin)),
                           units(plot.bottom() - plot.height() * (yValue - y.lo) / (y.hi - y.lo)));
        };
        const double left = units(plot.left());
        const double right = units(plot.right());
        const double top = units(plot.top());
        const double bottom = units(plot.bottom());
        const double tick = units(1.5);

        painter.setPen(Qt::black);
        painter.setFont(titleFont);
        painter.drawText(unitsRect({rect.left(), rect.top(), rect.width(), titleHeight}),
                         Qt::AlignLeft | Qt::AlignTop, chart.title);

        painter.setFont(labelFont);
        const int steps = int(std::lround((y.hi - y.lo) / y.step));
        for (int k = 0; k <= steps; ++k) {
            const double value = y.lo + k * y.step;
            const double py = at(chart.xMin, value).y();
            const bool zero = std::abs(value) < y.step * 1e-6;
            painter.setPen(zero ? pen(QColor(120, 120, 120), 0.25)
                                : pen(QColor(215, 215, 215), 0.15));
            painter.drawLine(QPointF(left, py), QPointF(right, py));
            painter.setPen(pen(Qt::black, 0.25));
            painter.drawLine(QPointF(left - tick, py), QPointF(left, py));
            painter.drawText(QRectF(left - units(14), py - units(2.5), units(12), units(5)),
                             Qt::AlignRight | Qt::AlignVCenter,
                             tickText(value, y.step, m_document.m_decimalSeparator));
        }
        const int xSteps =
            chart.xTick > 0 ? int(std::lround((chart.xMax - chart.xMin) / chart.xTick)) : 0;
        for (int k = 0; k <= xSteps; ++k) {
            const double value = chart.xMin + k * chart.xTick;
            const double px = at(value, y.lo).x();
            painter.setPen(pen(QColor(215, 215, 215), 0.15));
            painter.drawLine(QPointF(px, top), QPointF(px, bottom));
            painter.setPen(pen(Qt::black, 0.25));
            painter.drawLine(QPointF(px, bottom), QPointF(px, bottom + tick));
            painter.drawText(QRectF(px - units(10), bottom + tick, units(20), units(4)),
                             Qt::AlignHCenter | Qt::AlignTop,
                             tickText(value, chart.xTick, m_document.m_decimalSeparator));
        }
        painter.setPen(pen(Qt::black, 0.3));
        painter.drawLine(QPointF(left, top), QPointF(left, bottom));
        painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
        painter.drawText(QRectF(left, bottom + tick + units(4), right - left, units(4.5)),
                         Qt::AlignHCenter | Qt::AlignTop, chart.xLabel);
        // Left of the tick values, level with the middle of the axis, read without turning the
        // page.
        painter.drawText(
            QRectF(units(rect.left()), (top + bottom) / 2 - units(3), units(5), units(6)),
            Qt::AlignLeft | Qt::AlignVCenter, chart.yLabel);

        QPainterPath curve;
        for (std::size_t i = 0; i < chart.points.size(); ++i) {
            const QPointF p = at(chart.points[i].x(), chart.points[i].y());
            if (i == 0)
                curve.moveTo(p);
            else
                curve.lineTo(p);
        }
        painter.setPen(pen(QColor(0, 60, 200), 0.4));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(curve);

        if (chart.mark) {
            const QPointF p = at(chart.mark->x(), chart.mark->y());
            const QColor markColour(160, 80, 0);
            painter.setPen(pen(markColour, 0.35));
            painter.drawEllipse(p, units(1.4), units(1.4));
            const QFont markFont = reportFont(8.5, true);
            const QFontMetricsF metrics(markFont, &m_writer);
            const QSizeF size = metrics.size(0, chart.markText);
            // Beside the mark, towards the middle of the plot, kept inside it, and on the side of
            // the curve where the text clears it within the text's width.
            double x =
                p.x() < (left + right) / 2 ? p.x() + units(2.5) : p.x() - units(2.5) - size.width();
            x = std::clamp(x, left + units(1), right - size.width() - units(1));
            double curveTop = p.y();
            double curveBottom = p.y();
            for (const QPointF &point : chart.points) {
                const QPointF q = at(point.x(), point.y());
                if (q.x() >= x && q.x() <= x + size.width()) {
                    curveTop = std::min(curveTop, q.y());
                    curveBottom = std::max(curveBottom, q.y());
                }
            }
            const double gap = units(1.5);
            const double above = curveTop - gap - size.height();
            const double below = curveBottom + gap;
            const bool aboveFits = above >= top;
            const bool belowFits = below + size.height() <= bottom;
            // A mark in the upper half is a peak: its text goes above the curve if it can.
            const bool upperHalf = p.y() < (top + bottom) / 2;
            double yText =
                (upperHalf ? aboveFits || !belowFits : !belowFits && aboveFits) ? above : below;
            yText = std::clamp(yText, top + units(0.5), bottom - size.height() - units(0.5));
            painter.setFont(markFont);
            painter.drawText(QRectF(QPointF(x, yText), size), Qt::AlignLeft | Qt::AlignTop,
                             chart.markText);
        }
        return placement;
    }

    PicturePlacement paintPicture(QPainter &painter, const Picture &picture, const QRectF &rect,
                                  int page) const
    {
        const QSizeF size = pictureSize(picture.image);
        const QRectF target(rect.left() + (rect.width() - size.width()) / 2, rect.top(),
                            size.width(), size.height());
        if (!picture.image.isNull()) {
            painter.drawImage(unitsRect(target), picture.image);
            painter.setPen(pen(QColor(150, 150, 150), 0.2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(unitsRect(target));
        }
        painter.setPen(Qt::black);
        painter.setFont(textFont(TextStyle::Body));
        painter.drawText(unitsRect({rect.left(), target.bottom() + 2, rect.width(),
                                    rect.bottom() - target.bottom() - 2}),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, picture.caption);
        return {page, target};
    }

    void paintTable(QPainter &painter, const ReportTable &table, const Placed &placed) const
    {
        const double header = tableHeaderHeight(table);
        const double row = tableRowHeight();
        const std::vector<double> edges = columnEdges(table, placed.rect.width());
        const std::size_t columns = edges.size() - 1;
        const double x0 = placed.rect.left();
        const double width = placed.rect.width();
        auto cell = [&](std::size_t c, double top, double height) {
            return unitsRect({x0 + edges[c] + CellPadding, top,
                              edges[c + 1] - edges[c] - 2 * CellPadding, height});
        };
        double y = placed.rect.top();

        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(232, 232, 232));
        painter.drawRect(unitsRect({x0, y, width, header}));
        painter.setPen(Qt::black);
        painter.setFont(tableFont(true));
        for (std::size_t c = 0; c < std::min(columns, std::size_t(table.header.size())); ++c)
            painter.drawText(cell(c, y + CellPadding, header - 2 * CellPadding),
                             Qt::AlignCenter | Qt::TextWordWrap, table.header[qsizetype(c)]);
        y += header;

        for (std::size_t r = placed.rowBegin; r < placed.rowEnd; ++r) {
            const bool emphasised = table.emphasisedRow == r;
            if (emphasised) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(255, 240, 190));
                painter.drawRect(unitsRect({x0, y, width, row}));
            }
            painter.setPen(Qt::black);
            painter.setFont(tableFont(emphasised));
            const QStringList &cells = table.rows[r];
            for (std::size_t c = 0; c < std::min(columns, std::size_t(cells.size())); ++c)
                painter.drawText(cell(c, y, row), cellAlignment(table, c), cells[qsizetype(c)]);
            y += row;
            painter.setPen(pen(QColor(200, 200, 200), 0.15));
            painter.drawLine(QPointF(units(x0), units(y)), QPointF(units(x0 + width), units(y)));
        }

        painter.setPen(pen(QColor(90, 90, 90), 0.25));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(unitsRect({x0, placed.rect.top(), width, y - placed.rect.top()}));
        for (std::size_t c = 1; c < columns; ++c)
            painter.drawLine(QPointF(units(x0 + edges[c]), units(placed.rect.top())),
                             QPointF(units(x0 + edges[c]), units(y)));
    }

    const ReportDocument &m_document;
    QPdfWriter &m_writer;
    std::vector<std::vector<Placed>> m_pages;
    double m_y = 0;
};

ReportDocument::ReportDocument(QString title, QChar decimalSeparator)
    : m_title(std::move(title)), m_decimalSeparator(decimalSeparator)
{}

QString ReportDocument::fontFamily()
{
    return QStringLiteral("DejaVu Sans");
}

void ReportDocument::addHeading(const QString &text)
{
    m_blocks.emplace_back(Text{text, TextStyle::Heading});
}

void ReportDocument::addSubheading(const QString &text)
{
    m_blocks.emplace_back(Text{text, TextStyle::Subheading});
}

void ReportDocument::addLine(const QString &text)
{
    m_blocks.emplace_back(Text{text, TextStyle::Body});
}

void ReportDocument::addChart(ReportChart chart)
{
    m_blocks.emplace_back(std::move(chart));
}

void ReportDocument::addPicture(QImage picture, QString caption)
{
    m_blocks.emplace_back(Picture{std::move(picture), std::move(caption)});
}

void ReportDocument::addTable(ReportTable table)
{
    m_blocks.emplace_back(std::move(table));
}

void ReportDocument::startNewPage()
{
    m_blocks.emplace_back(PageBreak{});
}

RenderedReport ReportDocument::render() const
{
    QByteArray bytes;
    RenderedReport report;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(Resolution);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(m_title);
        writer.setCreator(m_title);
        report = Renderer(*this, writer).render();
    }
    report.pdf = bytes;
    return report;
}
