#pragma once

#include <QByteArray>
#include <QChar>
#include <QDateTime>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QPainter;

// A curve over a labelled abscissa, drawn as vectors: the ordinate gets round tick values that
// cover the curve and its reference lines.
struct ReportChart
{
    QString caption; // under the figure's number: "Рисунок N — caption"
    QString xLabel;
    QString yLabel; // the quantity and its unit, written above the ordinate's tick values
    double xMin = 0;
    double xMax = 1;
    double xTick = 1; // a tick and its value at every xTick from xMin
    std::vector<QPointF> points;
    std::optional<QPointF> mark; // a point circled on the curve, markText written beside it
    QString markText;
    // Dashed horizontal lines across the plot, each labelled at its right end.
    struct ReferenceLine
    {
        double y;
        QString text;
    };
    std::vector<ReferenceLine> referenceLines;
};

// A picture drawn as vectors by `paint`, into a rectangle of the page in the painter's units
// that keeps the proportions of `size` (any unit: only its width to its height matters).
struct ReportDrawing
{
    QString caption;
    QSizeF size;
    std::function<void(QPainter &painter, const QRectF &target)> paint;
};

// A table that runs across as many pages as it needs, its header repeated on every page.
struct ReportTable
{
    QString caption; // above it: "Таблица N — caption", later pages "Продолжение таблицы N"
    QStringList header;
    std::vector<QStringList> rows;
    std::vector<std::size_t> emphasisedRows; // drawn in bold on a tint
    // Relative widths of the columns (empty: all alike) and the alignment of their cells (empty
    // or missing: to the right, as numbers are read).
    std::vector<double> columnWeights;
    std::vector<Qt::Alignment> columnAlignments;
};

// Where the report drew a chart or a picture: the page (from 0) and the rectangle in millimetres
// from the top left corner of the page; for a chart the plot area, inside its axes, the values at
// its edges and the centre of its mark.
struct ChartPlacement
{
    int page = 0;
    QRectF plotMillimetres;
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
    std::optional<QPointF> markMillimetres;
};
struct PicturePlacement
{
    int page = 0;
    QRectF millimetres;
};
struct TablePlacement
{
    int page = 0;
    std::size_t rowBegin = 0;
    std::size_t rowEnd = 0;
};

struct RenderedReport
{
    QByteArray pdf;
    int pageCount = 0;
    std::vector<ChartPlacement> charts;     // in the order they were added
    std::vector<PicturePlacement> pictures; // in the order they were added
    std::vector<TablePlacement> tableParts; // every page's part of every table, in order
};

// What the PDF says of itself: its title, the program and version that made it, its subject and
// its keywords, in the document information and in its XMP metadata alike.
struct ReportMetadata
{
    QString title;
    QString creator; // e.g. "kamvel 1.0"
    QString subject;
    QStringList keywords;
};

// A printed report after ГОСТ 7.32, A4 portrait, built from what goes in it in reading order and
// written as a PDF/A-1b file with its text embedded in one font with Cyrillic, so that it can be
// selected, searched and copied. Margins: left 30 mm, right 15, top and bottom 20; text in
// 12 pt, tables and axes smaller as the standard allows. Figures are numbered and captioned
// below, centred; tables are numbered and captioned above, on the left. Blocks that do not fit
// in what is left of a page start the next one; every page is numbered "стр. N из M" at the
// bottom. No widgets: only QtGui's painter and PDF writer.
class ReportDocument
{
public:
    // decimalSeparator: of the tick values.
    explicit ReportDocument(ReportMetadata metadata, QChar decimalSeparator = QLatin1Char('.'));

    // The heading and subtitle, the lines a student and a teacher fill in by hand ("Выполнил(а)",
    // "Группа", "Проверил(а)", "Оценка") and "Отчёт сохранён" with the date and time.
    void addTitleBlock(const QString &heading, const QString &subtitle, const QDateTime &savedAt);
    void addHeading(const QString &text);
    void addSubheading(const QString &text);
    // A paragraph of body text, wrapped to the width of the page.
    void addLine(const QString &text);
    // A figure across the width of the page, or two side by side.
    void addFigure(ReportChart chart);
    void addFigure(ReportDrawing drawing);
    void addFigures(std::variant<ReportChart, ReportDrawing> left,
                    std::variant<ReportChart, ReportDrawing> right);
    void addTable(ReportTable table);

    RenderedReport render() const;
    QByteArray pdf() const { return render().pdf; }

    // The family that every text of the report asks for.
    static QString fontFamily();
    // The minus sign of printed numbers, U+2212, in place of a leading hyphen.
    static QString withMinusSign(QString number);

    // Round ticks that cover lo..hi: a step of 1, 2 or 5 times a power of ten, about five of
    // them; a range of one value is widened around it.
    struct Ticks
    {
        double lo;
        double hi;
        double step;
    };
    static Ticks roundTicks(double lo, double hi);

private:
    enum class TextStyle { Heading, Subheading, Body };
    struct Text
    {
        QString text;
        TextStyle style;
        bool centred = false;
    };
    using Figure = std::variant<ReportChart, ReportDrawing>;
    struct FigureRow
    {
        std::vector<Figure> figures; // one or two
    };
    using Block = std::variant<Text, FigureRow, ReportTable>;
    class Renderer;

    ReportMetadata m_metadata;
    QChar m_decimalSeparator;
    std::vector<Block> m_blocks;
};
