/*
 * Collects the content of a report as a list of blocks and turns it into a PDF held in memory. The
 * add methods append to m_blocks in reading order, and nothing is measured until render(). There a
 * Renderer first assigns the blocks to pages, then paints page by page with the same measuring
 * functions, so a change to one of these moves layout and painting together. Layout counts in
 * millimetres from the paper's top left corner, and painting converts to the writer's units. The
 * finished bytes are then corrected and given their document information.
 */
#include "reportdocument.h"

#include "numbers.h"
#include "pdffinish.h"
#include "richtext.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

// Fine enough that a stroke is placed to a hundredth of a millimetre.
constexpr int Resolution = 600;
// The A4 sheet in millimetres. The writer is given the same size with no margins of its own, so
// the margins below are kept by the layout alone.
constexpr double PageWidth = 210;
constexpr double PageHeight = 297;
// ГОСТ 7.32: left 30 mm for binding, right 15, top and bottom 20; the page number in the bottom
// margin.
constexpr double MarginLeft = 30;
constexpr double MarginRight = 15;
constexpr double MarginTop = 20;
constexpr double MarginBottom = 20;
constexpr double FooterBaseline = PageHeight - 10;
// 210 - 30 - 15 = 165 mm, the width that text, tables and figure rows share.
constexpr double ContentWidth = PageWidth - MarginLeft - MarginRight;

constexpr double ChartHeight = 62;
constexpr double FigureGapBefore = 3;
constexpr double FigureGapAfter = 4;
constexpr double FigureGutter = 6; // between two figures side by side
// Limits a drawing that is scaled to the width it is given; one with a fixed scale is not held to
// it.
constexpr double DrawingMaxHeight = 90;
constexpr double CaptionGap = 2;
constexpr double BodyPoints = 12;
constexpr double ParagraphIndent = 12.5;      // ГОСТ 7.32: 1,25 cm
constexpr double BodyLineHeightPercent = 150; // 1,5 lines
// A table starts on the next page unless its header and this many rows fit on this one, and
// none of its parts after the first holds fewer.
constexpr std::size_t TableRowsKeptTogether = 3;

// Millimetres to painter units: 25.4 mm are 600 units. This holds only while the writer is set to
// Resolution, which ReportDocument::render() does before any text is measured.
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

// Flat caps end a line exactly at its end points, so axes, ticks and table rules do not stick out
// by half their width.
QPen pen(const QColor &colour, double widthMillimetres)
{
    QPen p(colour, units(widthMillimetres));
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// Whether the segment a–b passes through the rectangle (Liang–Barsky clipping).
bool crosses(const QRectF &rect, QPointF a, QPointF b)
{
    double t0 = 0;
    double t1 = 1;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    // Each k is one edge of the rectangle: p says how the segment moves relative to it, q how far
    // inside it a lies. A negative p enters there and raises t0, a positive one leaves and lowers
    // t1. For a rectangle from 0 to 10 both ways and a segment from (-5, 5) to (15, 5), t0 becomes
    // 5/20 = 0.25 and t1 15/20 = 0.75, so it crosses.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(),
                        rect.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        // The segment runs parallel to this edge, so t cannot be computed; it misses the rectangle
        // if it lies on the outer side, and otherwise the other edges decide.
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // An equal t0 and t1 passes, so a segment that just touches a corner counts as crossing.
        if (t0 > t1)
            return false;
    }
    return true;
}

bool crossesCurve(const QRectF &rect, const std::vector<QPointF> &curve)
{
    // A single point makes no segment, so it is tested by itself. An empty curve falls through the
    // loop and crosses nothing.
    if (curve.size() == 1)
        return rect.contains(curve.front());
    for (std::size_t i = 1; i < curve.size(); ++i) {
        if (crosses(rect, curve[i - 1], curve[i]))
            return true;
    }
    return false;
}

// Both the measuring and the painting of captions use this text. The caption is put in last, so a
// "%1" inside it is not taken for a place to fill.
QString figureCaption(int number, const QString &caption)
{
    return QStringLiteral("Рисунок %1 — %2").arg(number).arg(caption);
}

// Returns a reference into the figure, valid as long as the figure is. The lambda's return type is
// spelled out because a deduced one would return a copy, and the reference would then point to a
// dead temporary.
const QString &captionOf(const std::variant<ReportChart, ReportDrawing> &figure)
{
    return std::visit([](const auto &f) -> const QString & { return f.caption; }, figure);
}

} // namespace

// Lays the blocks out on pages first, so that the number of pages is known when they are
// painted, and numbers the figures and tables in reading order.
class ReportDocument::Renderer
{
public:
    // Keeps references to both arguments, which must outlive the renderer. The writer's resolution
    // has to be set already, because text is measured against it.
    Renderer(const ReportDocument &document, QPdfWriter &writer)
        : m_document(document), m_writer(writer)
    {}

    RenderedReport render()
    {
        layOut();
        RenderedReport report;
        report.pageCount = int(m_pages.size());
        // Starting the painter opens the first page, so newPage() is called only from the second
        // page on.
        QPainter painter(&m_writer);
        painter.setRenderHint(QPainter::Antialiasing);
        for (std::size_t page = 0; page < m_pages.size(); ++page) {
            if (page > 0)
                m_writer.newPage();
            for (const Placed &placed : m_pages[page])
                paint(painter, placed, int(page), report);
            // The title page is counted but bears no number.
            if (std::find(m_titlePages.begin(), m_titlePages.end(), page) != m_titlePages.end())
                continue;
            // The blocks leave their own pen and font behind, so the page number sets both again.
            // It is the index plus one, since m_pages counts from zero.
            painter.setPen(Qt::black);
            painter.setFont(reportFont(BodyPoints));
            painter.drawText(unitsRect({MarginLeft, FooterBaseline - 6, ContentWidth, 7}),
                             Qt::AlignHCenter | Qt::AlignBottom, QString::number(page + 1));
        }
        return report;
    }

private:
    // One block, or one part of a table, at its place on a page. rowBegin up to but not including
    // rowEnd are the table rows the part holds; for other blocks both stay 0.
    struct Placed
    {
        std::size_t block;
        QRectF rect; // millimetres
        std::size_t rowBegin = 0;
        std::size_t rowEnd = 0;
        int number = 0;         // of the first figure of a row, or of the table
        bool continued = false; // a table's part after its first
    };

    static QFont textFont(TextStyle style)
    {
        switch (style) {
        case TextStyle::Heading:
            return reportFont(16, true);
        case TextStyle::Subheading:
            return reportFont(13, true);
        case TextStyle::Section:
            return reportFont(14, true);
        case TextStyle::Body:
        case TextStyle::Paragraph:
        case TextStyle::Formula:
            break;
        }
        return reportFont(BodyPoints);
    }
    // Millimetres left above a text. layOut() adds them only when something already stands on the
    // page, so a text at the top of a page starts right at the margin.
    static double spaceBefore(TextStyle style)
    {
        switch (style) {
        case TextStyle::Subheading:
            return 2.5;
        case TextStyle::Section:
            return 6;
        case TextStyle::Formula:
            return 1;
        default:
            return 0;
        }
    }
    // Millimetres left below a text. They are added after the block is placed and may carry m_y
    // past the bottom margin; the next makeRoom() then starts a new page.
    static double spaceAfter(TextStyle style)
    {
        switch (style) {
        case TextStyle::Body:
        case TextStyle::Paragraph:
            return 1;
        case TextStyle::Formula:
            return 2;
        case TextStyle::Section:
            return 3;
        default:
            return 2.5;
        }
    }
    // The width a formula leaves for itself beside its number at the right margin.
    static constexpr double FormulaNumberWidth = 20;
    // Turns a text block into a laid-out document by its style. The style may override the
    // alignment that `centred` asks for: a paragraph is justified and a formula centred whatever
    // the flag says.
    std::unique_ptr<QTextDocument> layOutText(const Text &text) const
    {
        RichText::Paragraph format{textFont(text.style)};
        format.alignment = text.centred ? Qt::AlignHCenter : Qt::AlignLeft;
        double width = ContentWidth;
        QString content = text.text;
        switch (text.style) {
        case TextStyle::Body:
            format.lineHeightPercent = BodyLineHeightPercent;
            break;
        case TextStyle::Paragraph:
            format.alignment = Qt::AlignJustify;
            format.firstLineIndent = units(ParagraphIndent);
            format.lineHeightPercent = BodyLineHeightPercent;
            break;
        case TextStyle::Section:
            // A section without a number keeps its plain title and gets no indent.
            if (text.number > 0) {
                format.firstLineIndent = units(ParagraphIndent);
                content = QStringLiteral("%1 %2").arg(text.number).arg(content);
            }
            break;
        case TextStyle::Formula:
            format.alignment = Qt::AlignHCenter;
            // Room is taken on both sides, though the number stands only at the right, so that the
            // formula stays centred on the text: 165 - 40 = 125 mm, from 50 to 175 mm across the
            // page, has the same centre as 30 to 195.
            width -= 2 * FormulaNumberWidth;
            break;
        default:
            break;
        }
        return RichText::layOut(content, format, &m_writer, units(width));
    }
    // The text block laid out once: its height decides the page, and painting draws the same
    // layout rather than lay the text out again.
    const QTextDocument &laidOutText(std::size_t block) const
    {
        // The cache is keyed by block index, which stays valid because the document is const while
        // it is rendered. A map keeps its elements in place as others are added, so a returned
        // reference stays good.
        std::unique_ptr<QTextDocument> &laidOut = m_laidOutTexts[block];
        if (!laidOut)
            laidOut = layOutText(std::get<Text>(m_document.m_blocks[block]));
        return *laidOut;
    }
    // Smaller than the text, as the standard allows in tables.
    static QFont tableFont(bool bold = false) { return reportFont(10, bold); }
    static QFont captionFont() { return reportFont(BodyPoints); }
    static constexpr double CellPadding = 1.5;
    static constexpr double RowPadding = 0.6;

    // Takes the width and gives the height in millimetres, while the measuring between them is
    // done in the writer's units.
    double textHeight(const QFont &font, const QString &text, double width) const
    {
        return millimetres(RichText::size(font, &m_writer, text, units(width)).height());
    }

    // The left edges of the columns and the right edge of the last, in millimetres from x0.
    static std::vector<double> columnEdges(const ReportTable &table, double width)
    {
        // At least one column, so a table without a header still has a left and a right edge and
        // the total weight below is not zero for want of columns.
        const std::size_t columns = std::max<std::size_t>(1, std::size_t(table.header.size()));
        std::vector<double> weights(columns, 1.0);
        // The weights count only when there is one for each column; otherwise the columns are
        // equally wide. Weights 1 and 2 over 165 mm give the edges 0, 55 and 165.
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
    // A column with no alignment of its own is set to the right.
    static Qt::Alignment cellAlignment(const ReportTable &table, std::size_t column)
    {
        const Qt::Alignment horizontal = column < table.columnAlignments.size()
                                             ? table.columnAlignments[column]
                                             : Qt::Alignment(Qt::AlignRight);
        return horizontal | Qt::AlignVCenter;
    }

    double tableHeaderHeight(const ReportTable &table) const
    {
        // The header is as high as its highest cell when wrapped in its column, less the padding
        // at both sides. paintTable() must use the same bold font and padding, or the text would
        // not fit the height found here.
        const std::vector<double> edges = columnEdges(table, ContentWidth);
        double height = 0;
        for (qsizetype c = 0; c < table.header.size(); ++c)
            height = std::max(height, textHeight(tableFont(true), table.header[c],
                                                 edges[std::size_t(c) + 1] - edges[std::size_t(c)] -
                                                     2 * CellPadding));
        return height + 2 * CellPadding;
    }
    // The height of one line, the same for each row of each table, which lets layOutTable() divide
    // the room by it. Cell text is therefore drawn without wrapping and has to fit its column.
    double tableRowHeight() const
    {
        return textHeight(tableFont(), QStringLiteral("0"), ContentWidth) + 2 * RowPadding;
    }
    static QString tableCaption(const ReportTable &table, int number, bool continued)
    {
        return continued ? QStringLiteral("Продолжение таблицы %1").arg(number)
                         : QStringLiteral("Таблица %1 — %2").arg(number).arg(table.caption);
    }
    // The millimetre added is the gap between the caption and the header.
    double tableCaptionHeight(const ReportTable &table, int number, bool continued) const
    {
        return textHeight(captionFont(), tableCaption(table, number, continued), ContentWidth) + 1;
    }

    // The height of a figure without its caption, at the width it is given.
    static double figureHeight(const Figure &figure, double width)
    {
        // An empty size gives 0, which also keeps the division below from meeting a zero width. A
        // fixed scale gives the height directly. Otherwise the drawing fills the width up to the
        // limit: at 165 mm wide, a size of 3000 by 1500 gives 82.5 mm, and 3000 by 3000 would give
        // 165 and is held to 90.
        if (const auto *drawing = std::get_if<ReportDrawing>(&figure)) {
            if (drawing->size.isEmpty())
                return 0;
            if (drawing->millimetresPerUnit)
                return drawing->size.height() * *drawing->millimetresPerUnit;
            return std::min(DrawingMaxHeight,
                            width * drawing->size.height() / drawing->size.width());
        }
        return ChartHeight;
    }

    // Afterwards m_pages has a last page and m_y is at its top margin. layOut() calls this first,
    // because makeRoom() and place() look at the last page without checking that there is one.
    void newPage()
    {
        m_pages.emplace_back();
        m_y = MarginTop;
    }
    // Starts a new page unless the height fits below what is on this one or the page is empty.
    void makeRoom(double height)
    {
        // The lowest usable position is 277 mm: at m_y = 250 a height of 30 would end at 280, so a
        // new page starts. On an empty page a block that is too high is placed anyway, since
        // another page would give it no more room.
        if (m_y + height > PageHeight - MarginBottom && !m_pages.back().empty())
            newPage();
    }
    // The title page's place: a page of its own.
    void placeTitlePage(std::size_t block)
    {
        if (!m_pages.back().empty())
            newPage();
        // The block takes the full 257 mm between the margins. The page's index is noted so that
        // render() leaves out its number, and the new page keeps later blocks off it.
        place(block, PageHeight - MarginTop - MarginBottom);
        m_titlePages.push_back(m_pages.size() - 1);
        newPage();
    }
    // Puts a block at m_y and moves m_y below it, without checking that it fits; makeRoom() has to
    // be called before. The reference returned, through which callers fill in numbers and rows,
    // holds only until the next block is added to the page.
    Placed &place(std::size_t block, double height)
    {
        m_pages.back().push_back({block, QRectF(MarginLeft, m_y, ContentWidth, height)});
        m_y += height;
        return m_pages.back().back();
    }

    // The height of the block at `next` that a heading before it keeps on its page.
    double keptAfterHeading(std::size_t next) const
    {
        // A heading at the end of the document has nothing to keep.
        if (next >= m_document.m_blocks.size())
            return 0;
        const Block &block = m_document.m_blocks[next];
        // Looks one block ahead, not further. A text is kept as a whole, a table only with its
        // caption, header and first rows, because it can be split and a text is placed in one
        // piece.
        if (const auto *text = std::get_if<Text>(&block))
            return spaceBefore(text->style) + millimetres(laidOutText(next).size().height());
        if (const auto *row = std::get_if<FigureRow>(&block))
            return FigureGapBefore + figureRowHeight(*row);
        // The table's number is not known here, so 99 stands in when the caption is measured.
        if (const auto *table = std::get_if<ReportTable>(&block))
            return tableCaptionHeight(*table, 99, false) + tableHeaderHeight(*table) +
                   tableRowHeight() * double(std::min(TableRowsKeptTogether, table->rows.size()));
        // A title page starts its own page in any case, so a heading before it reserves nothing.
        return 0;
    }

    void layOut()
    {
        m_pages.clear();
        newPage();
        // Figures and tables are numbered here by their order in m_blocks, not by the counters the
        // add methods keep, so the two agree as long as each add method counts what it appends.
        int figures = 0;
        int tables = 0;
        for (std::size_t i = 0; i < m_document.m_blocks.size(); ++i) {
            const Block &block = m_document.m_blocks[i];
            if (const auto *text = std::get_if<Text>(&block)) {
                const double height = millimetres(laidOutText(i).size().height());
                // A heading keeps what follows it on its page, or the start of a long table.
                const double keep =
                    text->style == TextStyle::Section || text->style == TextStyle::Subheading
                        ? keptAfterHeading(i + 1)
                        : 0;
                // The room asked for includes what the heading keeps, but only the heading's own
                // height is placed; the following block asks for its room again in its turn.
                makeRoom(spaceBefore(text->style) + height + keep);
                if (!m_pages.back().empty())
                    m_y += spaceBefore(text->style);
                place(i, height);
                m_y += spaceAfter(text->style);
            } else if (std::holds_alternative<TitlePage>(block)) {
                placeTitlePage(i);
            } else if (const auto *row = std::get_if<FigureRow>(&block)) {
                const double height = figureRowHeight(*row);
                makeRoom(FigureGapBefore + height);
                if (!m_pages.back().empty())
                    m_y += FigureGapBefore;
                // The row stores the number of its first figure, and paintFigureRow() adds the
                // position within the row. After four figures, a pair gets number 5 and is
                // captioned 5 and 6, and the count moves on to 6.
                place(i, height).number = figures + 1;
                figures += int(row->figures.size());
                m_y += FigureGapAfter;
            } else if (const auto *table = std::get_if<ReportTable>(&block)) {
                layOutTable(i, *table, ++tables);
                m_y += 3;
            }
        }
    }

    double figureWidth(const FigureRow &row) const
    {
        // Two figures side by side get (165 - 6) / 2 = 79.5 mm each. The half suits rows of one or
        // two figures, which is what addFigure() and addFigures() make.
        return row.figures.size() > 1 ? (ContentWidth - FigureGutter) / 2 : ContentWidth;
    }
    // A chart beside a drawing takes the drawing's height, within reason.
    double figureRowGraphicHeight(const FigureRow &row) const
    {
        const double width = figureWidth(row);
        double drawing = 0;
        for (const Figure &figure : row.figures) {
            if (std::holds_alternative<ReportDrawing>(figure))
                drawing = std::max(drawing, figureHeight(figure, width));
        }
        // A pair is at least 55 mm high, so that a chart beside a flat drawing stays readable: a
        // drawing of 40 mm gives a row of 55. A drawing alone keeps its own height, and a row
        // without a drawing of any height gets the chart's.
        if (drawing > 0)
            return row.figures.size() > 1 ? std::max(drawing, 55.0) : drawing;
        return ChartHeight;
    }
    double figureRowHeight(const FigureRow &row) const
    {
        const double width = figureWidth(row);
        double caption = 0;
        // Captions wrap within their own figure's width, and the tallest sets the height for the
        // row. They are measured with the number 99, as the real one is not passed in.
        for (std::size_t k = 0; k < row.figures.size(); ++k)
            caption =
                std::max(caption, textHeight(captionFont(),
                                             figureCaption(99, captionOf(row.figures[k])), width));
        return figureRowGraphicHeight(row) + CaptionGap + caption;
    }

    void layOutTable(std::size_t block, const ReportTable &table, int number)
    {
        const double header = tableHeaderHeight(table);
        const double row = tableRowHeight();
        // The first row not yet placed. The loop tests at its end, so a table without rows is
        // still placed once, with its caption and header.
        std::size_t next = 0;
        do {
            const double caption = tableCaptionHeight(table, number, next > 0);
            const std::size_t kept = std::min(TableRowsKeptTogether, table.rows.size() - next);
            makeRoom(caption + header + row * double(std::max<std::size_t>(1, kept)));
            // Computed after makeRoom(), which may have moved m_y to a new page.
            const double room = PageHeight - MarginBottom - m_y - caption - header;
            // At least one row goes into each part; with none, `next` would not advance and the
            // loop would not end.
            const std::size_t fit = std::max<std::size_t>(1, std::size_t(room / row));
            std::size_t end = std::min(table.rows.size(), next + fit);
            // The last part takes a few rows from this one rather than stand with one or two.
            if (end < table.rows.size() && table.rows.size() - end < TableRowsKeptTogether &&
                end - next > TableRowsKeptTogether)
                end = std::max(next + TableRowsKeptTogether,
                               table.rows.size() - TableRowsKeptTogether);
            Placed &placed = place(block, caption + header + row * double(end - next));
            placed.rowBegin = next;
            placed.rowEnd = end;
            placed.number = number;
            placed.continued = next > 0;
            next = end;
        } while (next < table.rows.size());
    }

    // Paints one placed block and adds to the report where charts, drawings and table parts ended
    // up. Painting goes page by page in block order, so these lists follow reading order.
    void paint(QPainter &painter, const Placed &placed, int page, RenderedReport &report) const
    {
        const Block &block = m_document.m_blocks[placed.block];
        if (const auto *text = std::get_if<Text>(&block)) {
            const double left =
                placed.rect.left() + (text->style == TextStyle::Formula ? FormulaNumberWidth : 0);
            RichText::draw(painter, laidOutText(placed.block),
                           QPointF(units(left), units(placed.rect.top())), Qt::black);
            if (text->style == TextStyle::Formula) {
                painter.setPen(Qt::black);
                painter.setFont(textFont(text->style));
                // The number uses the full text width, outside the narrower area of the formula,
                // and is centred on the formula's height even when that takes several lines.
                painter.drawText(unitsRect(placed.rect), Qt::AlignRight | Qt::AlignVCenter,
                                 QStringLiteral("(%1)").arg(text->number));
            }
        } else if (const auto *title = std::get_if<TitlePage>(&block)) {
            paintTitlePage(painter, *title);
        } else if (const auto *row = std::get_if<FigureRow>(&block)) {
            paintFigureRow(painter, *row, placed, page, report);
        } else if (const auto *table = std::get_if<ReportTable>(&block)) {
            report.tableParts.push_back({page, placed.rowBegin, placed.rowEnd});
            paintTable(painter, *table, placed);
        }
    }

    void paintFigureRow(QPainter &painter, const FigureRow &row, const Placed &placed, int page,
                        RenderedReport &report) const
    {
        // The same two functions gave the row its height in layOut(), so the graphics and captions
        // fit the placed rectangle.
        const double width = figureWidth(row);
        const double graphic = figureRowGraphicHeight(row);
        for (std::size_t k = 0; k < row.figures.size(); ++k) {
            const Figure &figure = row.figures[k];
            const double left = placed.rect.left() + double(k) * (width + FigureGutter);
            const QRectF area(left, placed.rect.top(), width, graphic);
            if (const auto *chart = std::get_if<ReportChart>(&figure)) {
                report.charts.push_back(paintChart(painter, *chart, area, page));
            } else if (const auto *drawing = std::get_if<ReportDrawing>(&figure)) {
                const double height = figureHeight(figure, width);
                // The width that goes with the height from figureHeight(), so the proportions are
                // kept. A square drawing in a 165 mm row is held to 90 mm high and so is 90 mm
                // wide, and the target below shifts it by (165 - 90) / 2 = 37.5 mm to centre it.
                const double drawnWidth =
                    drawing->size.isEmpty() ? 0
                    : drawing->millimetresPerUnit
                        ? drawing->size.width() * *drawing->millimetresPerUnit
                        : height * drawing->size.width() / drawing->size.height();
                const QRectF target(left + (width - drawnWidth) / 2,
                                    area.top() + (graphic - height) / 2, drawnWidth, height);
                if (drawing->paint && !target.isEmpty()) {
                    // The drawing gets the painter itself and may change its pen, brush or
                    // transformation; restore() undoes this and lifts the clip that keeps its
                    // strokes inside the target.
                    painter.save();
                    painter.setClipRect(unitsRect(target));
                    drawing->paint(painter, unitsRect(target));
                    painter.restore();
                }
                // Recorded even when nothing was painted, so the pictures in the report match the
                // drawings one for one.
                report.pictures.push_back({page, target});
            }
            // A chart leaves its own pen and font set, so the caption sets them again. Its box is
            // what remains of the placed rectangle below the graphics and the gap.
            painter.setPen(Qt::black);
            painter.setBrush(Qt::NoBrush);
            painter.setFont(captionFont());
            RichText::drawText(painter,
                               unitsRect({left, area.bottom() + CaptionGap, width,
                                          placed.rect.bottom() - area.bottom() - CaptionGap}),
                               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                               figureCaption(placed.number + int(k), captionOf(figure)));
        }
    }

    // The title page after ГОСТ 7.32 for a laboratory work: what the student fills in by hand is
    // a line to write on with its caption under it, in the sizes of the standard's example.
    void paintTitlePage(QPainter &painter, const TitlePage &title) const
    {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        const double left = MarginLeft;
        const double width = ContentWidth;
        // Draws a centred text that may wrap and returns the position of its lower edge, so that
        // the next line can be placed under it however many lines this one took.
        auto centred = [&](double top, double points, bool bold, const QString &text) {
            painter.setFont(reportFont(points, bold));
            const double height = textHeight(reportFont(points, bold), text, width);
            RichText::drawText(painter, unitsRect({left, top, width, height}),
                               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
            return top + height;
        };
        // A line to write on from x to x + length at the baseline y, its caption under it.
        auto blank = [&](double x, double y, double length, const QString &caption) {
            painter.setPen(pen(Qt::black, 0.25));
            painter.drawLine(QPointF(units(x), units(y)), QPointF(units(x + length), units(y)));
            painter.setPen(Qt::black);
            if (!caption.isEmpty()) {
                painter.setFont(reportFont(8));
                painter.drawText(unitsRect({x, y + 0.5, length, 4}),
                                 Qt::AlignHCenter | Qt::AlignTop, caption);
            }
        };
        // A label and the line after it, on one baseline.
        auto labelled = [&](double x, double y, double length, const QString &label,
                            const QString &caption) {
            painter.setPen(Qt::black);
            const QFont font = reportFont(BodyPoints);
            painter.setFont(font);
            const QFontMetricsF metrics(font, &m_writer);
            painter.drawText(QPointF(units(x), units(y)), label);
            // The label is measured in the writer's units and converted, with 2 mm of space after
            // it. The line takes the rest of `length`, so lines after labels of different widths
            // all end at the same right edge.
            const double labelWidth = millimetres(metrics.horizontalAdvance(label)) + 2;
            blank(x + labelWidth, y, length - labelWidth, caption);
        };

        double y = centred(MarginTop, BodyPoints, false,
                           QStringLiteral("Министерство науки и высшего образования "
                                          "Российской Федерации"));
        y += 10;
        blank(left, y, width, QStringLiteral("полное наименование университета"));
        y += 14;
        blank(left, y, width, QStringLiteral("кафедра"));
        y += 14;
        blank(left, y, width, QStringLiteral("дисциплина"));

        // A fixed height from the top of the page, not one that follows from the lines above, so
        // the heading stays in place if the ministry's name wraps. The signatures below are fixed
        // in the same way.
        y = 105;
        y = centred(y, 16, true, QStringLiteral("ОТЧЁТ"));
        y = centred(y + 2, 14, false, QStringLiteral("о лабораторной работе №6"));
        centred(y + 6, 14, true, title.topic);

        // The signatures' block in the right part of the page, as the standard sets it.
        const double blockLeft = MarginLeft + width * 0.45;
        const double blockWidth = MarginLeft + width - blockLeft;
        y = 190;
        labelled(blockLeft, y, blockWidth, QStringLiteral("Выполнил(а)"),
                 QStringLiteral("фамилия, инициалы"));
        y += 11;
        labelled(blockLeft, y, blockWidth, QStringLiteral("группа"), QString());
        y += 13;
        labelled(blockLeft, y, blockWidth, QStringLiteral("Проверил(а)"),
                 QStringLiteral("должность, фамилия, инициалы"));
        y += 11;
        labelled(blockLeft, y, blockWidth, QStringLiteral("Оценка"), QString());

        // At the foot: the city to write in and the year.
        const QFont font = reportFont(BodyPoints);
        const QFontMetricsF metrics(font, &m_writer);
        const QString year = QString::number(title.savedAt.date().year());
        const double cityLength = 45;
        const double yearWidth = millimetres(metrics.horizontalAdvance(year));
        // The line for the city, the 2 mm gap and the year are centred as one group, so the year's
        // measured width has to be known first.
        const double x = MarginLeft + (width - cityLength - 2 - yearWidth) / 2;
        const double baseline = PageHeight - MarginBottom - 4;
        blank(x, baseline, cityLength, QStringLiteral("город"));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(units(x + cityLength + 2), units(baseline)), year);
    }

    // How far from its marker a mark's text may stand before the axis is widened for it.
    static constexpr double MarkTextNear = 4;

    static QPointF chartPoint(const QRectF &plot, const ReportChart &chart, const Ticks &y,
                              double xValue, double yValue)
    {
        // Linear in both directions, with y turned over because the painter's y grows downwards:
        // on an axis from 0 to 10 and a plot 100 units high, the value 4 lies 40 above the bottom.
        // xMax must differ from xMin; roundTicks() sees to it that the y range is not empty.
        return {plot.left() + plot.width() * (xValue - chart.xMin) / (chart.xMax - chart.xMin),
                plot.bottom() - plot.height() * (yValue - y.lo) / (y.hi - y.lo)};
    }

    // Where a chart's texts inside its plot go, in painter units: each reference line's text
    // along its line where the curve does not pass, the mark's text in a quadrant beside the
    // mark that the curve, the lines and their texts leave free.
    struct ChartTexts
    {
        std::vector<QPointF> curve;
        // One entry for each of the chart's reference lines, in their order, here and in
        // referenceBoxes; paintChart() reads both by the line's index.
        std::vector<double> referenceYs;
        std::vector<QRectF> referenceBoxes;
        QRectF markBox;
        double markDistance = 0; // from the marker to the nearest point of its text's box
    };
    ChartTexts placeChartTexts(const ReportChart &chart, const QRectF &plot, const Ticks &y,
                               const QFont &labelFont, const QFont &markFont) const
    {
        // Nothing is drawn here. The positions depend on the axis passed in, so paintChart() can
        // call this again with a wider axis and compare the results.
        ChartTexts texts;
        const double left = plot.left();
        const double right = plot.right();
        const double top = plot.top();
        const double bottom = plot.bottom();
        texts.curve.reserve(chart.points.size());
        for (const QPointF &point : chart.points)
            texts.curve.push_back(chartPoint(plot, chart, y, point.x(), point.y()));
        const double pad = units(0.8); // between a text and what it must not touch
        // The box is widened by the pad before the test, so a text that passes has some space
        // between it and the curve.
        auto clear = [&](const QRectF &box) {
            return !crossesCurve(box.adjusted(-pad, -pad, pad, pad), texts.curve);
        };
        auto insidePlot = [&](const QRectF &box) {
            return box.left() >= left && box.right() <= right && box.top() >= top &&
                   box.bottom() <= bottom;
        };

        // First at the end away from the middle (the right for an upper line, the left for a
        // lower one, where a curve that falls across the plot leaves room), then further along.
        for (const ReportChart::ReferenceLine &line : chart.referenceLines) {
            // The line is horizontal, so any x gives the same height; xMin is just a valid one.
            const double py = chartPoint(plot, chart, y, chart.xMin, line.y).y();
            texts.referenceYs.push_back(py);
            const QSizeF size = RichText::size(labelFont, &m_writer, line.text);
            const bool upper = py < (top + bottom) / 2;
            const double gap = units(0.6);
            const double spanLeft = left + units(1);
            const double spanRight = right - units(1) - size.width();
            std::optional<QRectF> chosen;
            // Tries 25 places along the line, both ends included, and stops at the first that is
            // free, so the text stays as near to its preferred end as it can.
            constexpr int Positions = 24;
            for (int k = 0; k <= Positions && !chosen; ++k) {
                const double f = double(k) / Positions;
                const double x = upper ? spanRight - f * (spanRight - spanLeft)
                                       : spanLeft + f * (spanRight - spanLeft);
                // The side away from the middle of the plot comes first: above an upper line,
                // below a lower one.
                for (const bool above : {upper, !upper}) {
                    const QRectF box(QPointF(x, above ? py - gap - size.height() : py + gap), size);
                    if (insidePlot(box) && clear(box)) {
                        chosen = box;
                        break;
                    }
                }
            }
            // With no free place the text goes to its preferred end and side even if the curve
            // passes there, so each line keeps its text and its entry in the list.
            texts.referenceBoxes.push_back(chosen.value_or(QRectF(
                QPointF(upper ? spanRight : spanLeft, upper ? py - gap - size.height() : py + gap),
                size)));
        }

        // Without a mark, markBox stays empty and markDistance 0, and paintChart() uses neither.
        if (!chart.mark)
            return texts;
        const QPointF p = chartPoint(plot, chart, y, chart.mark->x(), chart.mark->y());
        const QSizeF size = RichText::size(markFont, &m_writer, chart.markText);
        auto free = [&](const QRectF &box) {
            if (!insidePlot(box) || !clear(box))
                return false;
            // A reference line runs across the full width of the plot, so comparing heights is
            // enough to tell whether it meets the box.
            for (const double py : texts.referenceYs) {
                if (py >= box.top() - pad && py <= box.bottom() + pad)
                    return false;
            }
            for (const QRectF &other : texts.referenceBoxes) {
                if (other.adjusted(-pad, -pad, pad, pad).intersects(box))
                    return false;
            }
            return true;
        };
        auto distance = [&p](const QRectF &box) {
            // The offset in a direction is 0 where the marker lies within the box's extent, so a
            // text straight above it is measured vertically only. A box 3 to the right and 4 below
            // gives 5.
            const double dx = std::max({box.left() - p.x(), p.x() - box.right(), 0.0});
            const double dy = std::max({box.top() - p.y(), p.y() - box.bottom(), 0.0});
            return std::hypot(dx, dy);
        };
        // The marker is a circle of radius 1.4 mm, so text beside it starts 0.8 mm from its edge.
        const double beside = units(2.2);
        // Prefers the side with more room: to the right for a mark in the left half, to the left
        // otherwise.
        const bool rightFirst = p.x() < (left + right) / 2;
        // A mark in the upper half is a peak: its text goes above it if it can.
        const bool aboveFirst = p.y() < (top + bottom) / 2;
        // Beside the marker, or over or under it where the text is wider than the room beside.
        auto boxAt = [&](bool toRight, bool above, double shift) {
            double x = toRight ? p.x() + beside : p.x() - beside - size.width();
            x = std::clamp(x, left + units(0.5), std::max(left, right - size.width() - units(0.5)));
            const double yTop =
                above ? p.y() - beside * 0.6 - shift - size.height() : p.y() + beside * 0.6 + shift;
            return QRectF(QPointF(x, yTop), size);
        };
        std::optional<QRectF> chosen;
        // Moves the text away from the marker by half a millimetre at a time. At each distance the
        // four quadrants are compared and the nearest free box wins; on a tie the earlier,
        // preferred one stays, as only a smaller distance replaces it.
        for (double shift = 0; shift <= bottom - top && !chosen; shift += units(0.5)) {
            for (const bool toRight : {rightFirst, !rightFirst}) {
                for (const bool above : {aboveFirst, !aboveFirst}) {
                    const QRectF box = boxAt(toRight, above, shift);
                    if (free(box) && (!chosen || distance(box) < distance(*chosen)))
                        chosen = box;
                }
            }
        }
        texts.markBox = chosen.value_or(boxAt(rightFirst, aboveFirst, 0));
        // The huge distance marks a failed search: it exceeds the limit in paintChart(), which
        // then tries a wider axis, and any free place found there beats it. If none is found, the
        // preferred place is used regardless.
        texts.markDistance = chosen ? distance(*chosen) : 1e9;
        return texts;
    }

    // Draws the chart and returns where its parts stand on the page, in millimetres. The axis and
    // the text positions are settled before anything is drawn, because the text may cause the axis
    // to be widened.
    ChartPlacement paintChart(QPainter &painter, const ReportChart &chart, const QRectF &rect,
                              int page) const
    {
        const QFont labelFont = reportFont(9);
        const double labelHeight = textHeight(labelFont, QStringLiteral("0"), rect.width());
        // The ordinate's quantity and unit above its tick values, the abscissa's below its own.
        const QRectF plot(rect.left() + 17, rect.top() + labelHeight + 2, rect.width() - 17 - 3,
                          rect.height() - labelHeight - 2 - 2 * labelHeight - 3);

        // The zeros serve a chart without points. With points they are overwritten, so the axis
        // need not include 0; the reference lines then stretch the range until each lies within
        // it.
        double lo = 0;
        double hi = 0;
        if (!chart.points.empty()) {
            // Compares the ordinates only. The result is dereferenced, so the list must not be
            // empty, which the test above ensures.
            const auto [low, high] = std::minmax_element(
                chart.points.begin(), chart.points.end(),
                [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
            lo = low->y();
            hi = high->y();
        }
        for (const ReportChart::ReferenceLine &line : chart.referenceLines) {
            lo = std::min(lo, line.y);
            hi = std::max(hi, line.y);
        }
        const double left = units(plot.left());
        const double right = units(plot.right());
        const double top = units(plot.top());
        const double bottom = units(plot.bottom());
        const double tick = units(1.5);
        const QFont markFont = reportFont(9, true);

        // The ticks, and where the texts inside the plot go on them: a mark that finds no free
        // place beside it gets one more step of the axis on its side, where the curve is not.
        Ticks y = roundTicks(lo, hi);
        // The first try uses the plain rounded axis, which is kept unless a wider one brings the
        // mark's text clearly nearer.
        ChartTexts texts = placeChartTexts(
            chart, QRectF(QPointF(left, top), QPointF(right, bottom)), y, labelFont, markFont);
        if (chart.mark && texts.markDistance > units(MarkTextNear)) {
            // Tries one more step below, then one above. The second try starts from the axis the
            // first one left: 0 to 10 with step 2 may become -2 to 10, and then -2 to 12 if that
            // helps again.
            for (const bool below : {true, false}) {
                const Ticks wider{below ? y.lo - y.step : y.lo, below ? y.hi : y.hi + y.step,
                                  y.step};
                ChartTexts tried =
                    placeChartTexts(chart, QRectF(QPointF(left, top), QPointF(right, bottom)),
                                    wider, labelFont, markFont);
                // A wider axis flattens the curve, so it has to bring the text more than half a
                // millimetre nearer to be taken.
                if (tried.markDistance + units(0.5) < texts.markDistance) {
                    texts = std::move(tried);
                    y = wider;
                }
            }
        }
        auto at = [&](double xValue, double yValue) {
            return chartPoint(QRectF(QPointF(left, top), QPointF(right, bottom)), chart, y, xValue,
                              yValue);
        };
        // The axis limits recorded are the final ones, after any widening, so that values can be
        // converted to positions on the page and back.
        ChartPlacement placement;
        placement.page = page;
        placement.plotMillimetres = plot;
        placement.xMin = chart.xMin;
        placement.xMax = chart.xMax;
        placement.yMin = y.lo;
        placement.yMax = y.hi;
        auto toMillimetres = [](const QRectF &box) {
            return QRectF(millimetres(box.x()), millimetres(box.y()), millimetres(box.width()),
                          millimetres(box.height()));
        };

        painter.setFont(labelFont);
        // Rounded, because the division may come out a hair below a whole number, and cutting it
        // off would lose the last tick.
        const int steps = int(std::lround((y.hi - y.lo) / y.step));
        for (int k = 0; k <= steps; ++k) {
            // Computed from k each time and not by adding up steps, so that rounding errors do not
            // grow along the axis.
            const double value = y.lo + k * y.step;
            const double py = at(chart.xMin, value).y();
            // A tick meant as zero may miss it by a rounding error, so it is recognised by being
            // tiny beside the step. Its grid line is drawn darker and thicker.
            const bool zero = std::abs(value) < y.step * 1e-6;
            painter.setPen(zero ? pen(QColor(120, 120, 120), 0.25)
                                : pen(QColor(215, 215, 215), 0.15));
            painter.drawLine(QPointF(left, py), QPointF(right, py));
            painter.setPen(pen(Qt::black, 0.25));
            painter.drawLine(QPointF(left - tick, py), QPointF(left, py));
            // The box is 14 mm wide and ends 2 mm left of the axis, clear of the 1.5 mm tick and
            // within the 17 mm the plot leaves free on that side.
            painter.drawText(QRectF(left - units(16), py - units(2.5), units(14), units(5)),
                             Qt::AlignRight | Qt::AlignVCenter,
                             DocumentNumber::tick(value, y.step));
        }
        // Without a positive xTick the count is 0, and the loop below still draws the one tick at
        // xMin.
        const int xSteps =
            chart.xTick > 0 ? int(std::lround((chart.xMax - chart.xMin) / chart.xTick)) : 0;
        for (int k = 0; k <= xSteps; ++k) {
            const double value = chart.xMin + k * chart.xTick;
            const double px = at(value, y.lo).x();
            painter.setPen(pen(QColor(215, 215, 215), 0.15));
            painter.drawLine(QPointF(px, top), QPointF(px, bottom));
            painter.setPen(pen(Qt::black, 0.25));
            painter.drawLine(QPointF(px, bottom), QPointF(px, bottom + tick));
            painter.drawText(QRectF(px - units(10), bottom + tick, units(20), units(labelHeight)),
                             Qt::AlignHCenter | Qt::AlignTop,
                             DocumentNumber::tick(value, chart.xTick));
        }
        // The axes come after the grid so that they cover the grey lines at the edges, and the
        // curve comes later still to lie over both.
        painter.setPen(pen(Qt::black, 0.3));
        painter.drawLine(QPointF(left, top), QPointF(left, bottom));
        painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
        RichText::drawText(painter,
                           QRectF(left, bottom + tick + units(labelHeight), right - left,
                                  units(labelHeight + 0.5)),
                           Qt::AlignHCenter | Qt::AlignTop, chart.xLabel);
        RichText::drawText(
            painter,
            QRectF(units(rect.left()), units(rect.top()), units(rect.width()), units(labelHeight)),
            Qt::AlignLeft | Qt::AlignTop, chart.yLabel);

        for (std::size_t k = 0; k < chart.referenceLines.size(); ++k) {
            QPen dashed = pen(QColor(200, 0, 0), 0.3);
            dashed.setStyle(Qt::DashLine);
            painter.setPen(dashed);
            // Height and text box come from placeChartTexts(); working them out again here could
            // part the text from its line.
            painter.drawLine(QPointF(left, texts.referenceYs[k]),
                             QPointF(right, texts.referenceYs[k]));
            painter.setPen(QColor(200, 0, 0));
            painter.setFont(labelFont);
            RichText::drawText(painter, texts.referenceBoxes[k], Qt::AlignLeft | Qt::AlignTop,
                               chart.referenceLines[k].text);
            placement.referenceTextMillimetres.push_back(toMillimetres(texts.referenceBoxes[k]));
        }

        QPainterPath path;
        // The points are already in painter units on the final axis. They are also handed back in
        // millimetres, in the order of the chart's points.
        for (std::size_t i = 0; i < texts.curve.size(); ++i) {
            if (i == 0)
                path.moveTo(texts.curve[i]);
            else
                path.lineTo(texts.curve[i]);
            placement.curveMillimetres.push_back(
                QPointF(millimetres(texts.curve[i].x()), millimetres(texts.curve[i].y())));
        }
        painter.setPen(pen(QColor(0, 60, 200), 0.4));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);

        if (chart.mark) {
            const QPointF p = at(chart.mark->x(), chart.mark->y());
            placement.markMillimetres = QPointF(millimetres(p.x()), millimetres(p.y()));
            const QColor markColour(160, 80, 0);
            painter.setPen(pen(markColour, 0.35));
            // The radius of 1.4 mm is tied to the distance placeChartTexts() keeps beside the
            // marker; a larger marker would need a larger distance there.
            painter.drawEllipse(p, units(1.4), units(1.4));
            painter.setFont(markFont);
            RichText::drawText(painter, texts.markBox, Qt::AlignLeft | Qt::AlignTop,
                               chart.markText);
            placement.markTextMillimetres = toMillimetres(texts.markBox);
        }
        return placement;
    }

    void paintTable(QPainter &painter, const ReportTable &table, const Placed &placed) const
    {
        // Caption, header and row heights come from the functions layOutTable() used, so the rows
        // end exactly at the bottom of the placed rectangle.
        const double caption = tableCaptionHeight(table, placed.number, placed.continued);
        const double header = tableHeaderHeight(table);
        const double row = tableRowHeight();
        const std::vector<double> edges = columnEdges(table, placed.rect.width());
        const std::size_t columns = edges.size() - 1;
        const double x0 = placed.rect.left();
        const double width = placed.rect.width();
        // The painter rectangle for the text of a cell. The padding is taken off at the sides
        // only; callers choose the top and height.
        auto cell = [&](std::size_t c, double top, double height) {
            return unitsRect({x0 + edges[c] + CellPadding, top,
                              edges[c + 1] - edges[c] - 2 * CellPadding, height});
        };

        painter.setPen(Qt::black);
        painter.setFont(captionFont());
        RichText::drawText(painter, unitsRect({x0, placed.rect.top(), width, caption}),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                           tableCaption(table, placed.number, placed.continued));
        const double tableTop = placed.rect.top() + caption;
        double y = tableTop;

        // The grey background has no outline and goes under the header's text, so it is drawn
        // first; the frame is drawn at the end.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(232, 232, 232));
        painter.drawRect(unitsRect({x0, y, width, header}));
        painter.setPen(Qt::black);
        painter.setFont(tableFont(true));
        // There is one column even for an empty header, so the loop is bounded by the header's own
        // size too.
        for (std::size_t c = 0; c < std::min(columns, std::size_t(table.header.size())); ++c)
            RichText::drawText(painter, cell(c, y + CellPadding, header - 2 * CellPadding),
                               Qt::AlignCenter | Qt::TextWordWrap, table.header[qsizetype(c)]);
        y += header;

        // r counts from the start of the whole table, not of this part, so emphasisedRows marks
        // the same rows however the table is split.
        for (std::size_t r = placed.rowBegin; r < placed.rowEnd; ++r) {
            const bool emphasised =
                std::find(table.emphasisedRows.begin(), table.emphasisedRows.end(), r) !=
                table.emphasisedRows.end();
            painter.setPen(Qt::black);
            painter.setFont(tableFont(emphasised));
            const QStringList &cells = table.rows[r];
            // Cells beyond the last column are not drawn, and a row with too few leaves the rest
            // blank.
            for (std::size_t c = 0; c < std::min(columns, std::size_t(cells.size())); ++c)
                RichText::drawText(painter, cell(c, y, row), int(cellAlignment(table, c)),
                                   cells[qsizetype(c)]);
            y += row;
            painter.setPen(pen(QColor(200, 200, 200), 0.15));
            painter.drawLine(QPointF(units(x0), units(y)), QPointF(units(x0 + width), units(y)));
        }

        // Frame and column lines are drawn last, over the light row lines, and only as far as the
        // rows of this part reach. The outermost edges belong to the frame, so the loop covers
        // just the inner ones.
        painter.setPen(pen(QColor(90, 90, 90), 0.25));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(unitsRect({x0, tableTop, width, y - tableTop}));
        for (std::size_t c = 1; c < columns; ++c)
            painter.drawLine(QPointF(units(x0 + edges[c]), units(tableTop)),
                             QPointF(units(x0 + edges[c]), units(y)));
    }

    const ReportDocument &m_document;
    QPdfWriter &m_writer;
    std::vector<std::vector<Placed>> m_pages;
    std::vector<std::size_t> m_titlePages;
    // Where the next block goes on the last page, in millimetres from the top of the sheet.
    double m_y = 0;
    mutable std::map<std::size_t, std::unique_ptr<QTextDocument>> m_laidOutTexts; // by block
};

ReportDocument::Ticks ReportDocument::roundTicks(double lo, double hi)
{
    // An axis needs a range above zero for the logarithm and for chartPoint(). A flat one is
    // widened by the size of its value, at least 1: 0 becomes -1 to 1, and 50 becomes 0 to 100.
    // Written with a negation, the test also catches values that are not numbers.
    if (!(hi > lo)) {
        const double spread = std::max(1.0, std::abs(lo));
        lo -= spread;
        hi += spread;
    }
    // Aims at about five steps and rounds the step up to 1, 2, 5 or 10 times a power of ten. For 0
    // to 37, raw is 7.4 and power 1; 1, 2 and 5 are too small, so the step stays 10 and the axis
    // runs from 0 to 40.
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

ReportDocument::ReportDocument(ReportMetadata metadata) : m_metadata(std::move(metadata)) {}

QString ReportDocument::fontFamily()
{
    return QStringLiteral("DejaVu Sans");
}

double ReportDocument::textWidthMillimetres()
{
    return ContentWidth;
}

QString ReportDocument::escaped(const QString &text)
{
    QString out = text;
    // The ampersand has to come first: replaced later, it would also hit the ones just written,
    // and "<" would end as "&amp;lt;". Quotes are left alone, so the result suits text between
    // tags, not attribute values.
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return out;
}

// A heading block with lines to fill in by hand, made of ordinary text blocks that share the page
// with what follows, unlike addTitlePage(), whose block gets a page to itself.
void ReportDocument::addTitleBlock(const QString &heading, const QString &subtitle,
                                   const QDateTime &savedAt)
{
    addHeading(heading);
    m_blocks.emplace_back(Text{subtitle, TextStyle::Subheading, true});
    const QString blank(24, QLatin1Char('_'));
    addLine(
        QStringLiteral("Выполнил(а): %1    Группа: %2").arg(blank, QString(12, QLatin1Char('_'))));
    addLine(QStringLiteral("Проверил(а): %1").arg(blank));
    addLine(QStringLiteral("Оценка: %1").arg(QString(12, QLatin1Char('_'))));
    addLine(QStringLiteral("Отчёт сохранён %1")
                .arg(savedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
}

void ReportDocument::addTitlePage(const TitlePage &page)
{
    m_blocks.emplace_back(page);
}

// Returns the number the section is printed with, so that the caller can refer to it in the text.
int ReportDocument::addSection(const QString &title)
{
    m_blocks.emplace_back(Text{title, TextStyle::Section, false, ++m_sections});
    return m_sections;
}

// Centred, and without touching the counter, so the numbered sections around it stay consecutive.
void ReportDocument::addUnnumberedSection(const QString &title)
{
    m_blocks.emplace_back(Text{title, TextStyle::Section, true});
}

void ReportDocument::addParagraph(const QString &text)
{
    m_blocks.emplace_back(Text{text, TextStyle::Paragraph});
}

// Returns the number that is printed in brackets at the right margin, counted separately from the
// sections.
int ReportDocument::addFormula(const QString &text)
{
    m_blocks.emplace_back(Text{text, TextStyle::Formula, true, ++m_formulas});
    return m_formulas;
}

void ReportDocument::addHeading(const QString &text)
{
    m_blocks.emplace_back(Text{text, TextStyle::Heading, true});
}

void ReportDocument::addSubheading(const QString &text)
{
    m_blocks.emplace_back(Text{text, TextStyle::Subheading});
}

void ReportDocument::addLine(const QString &text)
{
    m_blocks.emplace_back(Text{text, TextStyle::Body});
}

void ReportDocument::addFigure(ReportChart chart)
{
    ++m_figures;
    m_blocks.emplace_back(FigureRow{{Figure(std::move(chart))}});
}

void ReportDocument::addFigure(ReportDrawing drawing)
{
    ++m_figures;
    m_blocks.emplace_back(FigureRow{{Figure(std::move(drawing))}});
}

// Makes one row, which is not split between pages. The two figures take consecutive numbers, the
// left one first.
void ReportDocument::addFigures(Figure left, Figure right)
{
    m_figures += 2;
    m_blocks.emplace_back(FigureRow{{std::move(left), std::move(right)}});
}

void ReportDocument::addTable(ReportTable table)
{
    ++m_tables;
    m_blocks.emplace_back(std::move(table));
}

RenderedReport ReportDocument::render() const
{
    // Built once and used for both the XMP metadata and the information dictionary, so that the
    // two agree, down to the time of creation.
    const PdfFinish::DocumentInformation information{
        m_metadata.title,   m_metadata.creator,  QStringLiteral("Qt " QT_VERSION_STR),
        m_metadata.subject, m_metadata.keywords, QDateTime::currentDateTimeUtc()};
    QByteArray bytes;
    RenderedReport report;
    {
        // The inner scope destroys the writer and then the buffer it writes to, so `bytes` is
        // complete and no longer in use when it is read below.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // PDF/A-1b: the trailer's /ID, the XMP metadata and an output intent; the report draws
        // nothing transparent, which the mode would flatten.
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        // Has to come before the Renderer is used: units() assumes this resolution, and texts are
        // measured against the writer.
        writer.setResolution(Resolution);
        // Zero margins put the painter's origin at the corner of the sheet, which the layout's
        // millimetres are counted from.
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(m_metadata.title);
        writer.setCreator(m_metadata.creator);
        writer.setDocumentXmpMetadata(PdfFinish::xmpMetadata(information));
        report = Renderer(*this, writer).render();
    }
    // Correcting the spaces keeps the length and offsets of the file, so the update can be
    // appended to a file whose references still hold.
    report.pdf =
        PdfFinish::withDocumentInformation(PdfFinish::spacesMappedAsSpaces(bytes), information);
    return report;
}
