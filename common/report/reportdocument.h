#pragma once

#include <QByteArray>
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

// Every text the report draws (paragraphs, lines, formulas, headings, captions, a chart's labels,
// mark and reference-line texts, table cells) may carry a little markup: <sub>…</sub> and
// <sup>…</sup> drawn smaller, lowered or raised, yet still read in line in the PDF's text ("r0"
// for r<sub>0</sub>); <b>…</b> and <i>…</i>; &lt; &gt; &amp; for those characters. Any other
// "<" or "&" stands for itself, so plain text is drawn as it is.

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
    // A point circled on the curve, markText written beside it in a quadrant around it that the
    // curve and the reference lines leave free.
    std::optional<QPointF> mark;
    QString markText;
    // Dashed horizontal lines across the plot, each labelled inside the plot where the curve
    // does not pass.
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
    // When set, the picture is drawn at exactly this scale, `size` times it in millimetres on the
    // paper, centred in its place, so that its caption can state the scale; the caller makes sure
    // that it fits the width (of half the page, beside another figure) and 90 mm of height.
    std::optional<double> millimetresPerUnit = std::nullopt;
};

// A table that runs across as many pages as it needs, its header repeated on every page.
struct ReportTable
{
    QString caption; // above it: "Таблица N — caption", later pages "Продолжение таблицы N"
    QStringList header;
    std::vector<QStringList> rows;
    std::vector<std::size_t> emphasisedRows; // drawn in bold, as a printed page marks them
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
    // Where the mark's text and each reference line's text were written, and the curve as drawn,
    // all in millimetres of the page, so that a test can see what crosses what.
    QRectF markTextMillimetres;
    std::vector<QRectF> referenceTextMillimetres; // in the order of the lines
    std::vector<QPointF> curveMillimetres;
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

// The title page of a laboratory report: the fixed texts are the engine's, and what a student
// fills in by hand (university, department, discipline, names, group, grade, city) stays a line
// to write on.
struct TitlePage
{
    QString topic;     // of the work, under «о лабораторной работе №6»
    QDateTime savedAt; // its year at the foot of the page
};

// A printed report after ГОСТ 7.32, A4 portrait, built from what goes in it in reading order and
// written as a PDF/A-1b file with its text embedded in one font with Cyrillic, so that it can be
// selected, searched and copied. Margins: left 30 mm, right 15, top and bottom 20; text in
// 12 pt at 1,5 lines, tables and axes smaller as the standard allows. Figures are numbered and
// captioned below, centred; tables are numbered and captioned above, on the left. Blocks that do
// not fit in what is left of a page start the next one, a table with at least its header and
// three rows; every page but the title page bears its bare numeral centred at the bottom.
// Numbers are printed by the core's DocumentNumber rules: the decimal comma and the minus sign
// U+2212 whatever the locale.
// No widgets: only QtGui's painter, text layout and PDF writer.
class ReportDocument
{
public:
    explicit ReportDocument(ReportMetadata metadata);

    // Page 1, counted but not numbered; the next block starts page 2.
    void addTitlePage(const TitlePage &page);
    // The heading and subtitle, the lines a student and a teacher fill in by hand ("Выполнил(а)",
    // "Группа", "Проверил(а)", "Оценка") and "Отчёт сохранён" with the date and time.
    void addTitleBlock(const QString &heading, const QString &subtitle, const QDateTime &savedAt);
    void addHeading(const QString &text);
    void addSubheading(const QString &text);
    // "N Title", bold, from the paragraph indent, numbered 1, 2, … in order; returns N.
    int addSection(const QString &title);
    // A section without a number, such as «Выводы», its heading centred.
    void addUnnumberedSection(const QString &title);
    // Body text: the first line indented 1,25 cm, justified.
    void addParagraph(const QString &text);
    // A line of body text without indent, wrapped to the width of the page, as in a list of data.
    void addLine(const QString &text);
    // A formula centred on its own line, its number "(N)" at the right margin; returns N.
    int addFormula(const QString &text);
    // The number the next figure or table added will bear, so that the text can refer to it
    // before it appears.
    int nextFigureNumber() const { return m_figures + 1; }
    int nextTableNumber() const { return m_tables + 1; }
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
    // The width between the margins, millimetres: the room of a figure across the page.
    static double textWidthMillimetres();
    // Text with "<", ">" and "&" written as the markup's entities, so that it draws as it is.
    static QString escaped(const QString &text);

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
    enum class TextStyle { Heading, Subheading, Body, Section, Paragraph, Formula };
    struct Text
    {
        QString text;
        TextStyle style;
        bool centred = false;
        int number = 0; // of a section or a formula; 0: none
    };
    using Figure = std::variant<ReportChart, ReportDrawing>;
    struct FigureRow
    {
        std::vector<Figure> figures; // one or two
    };
    using Block = std::variant<Text, FigureRow, ReportTable, TitlePage>;
    class Renderer;

    ReportMetadata m_metadata;
    std::vector<Block> m_blocks;
    int m_sections = 0;
    int m_formulas = 0;
    int m_figures = 0;
    int m_tables = 0;
};
