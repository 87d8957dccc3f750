#pragma once

#include <QByteArray>
#include <QChar>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

// A curve over a labelled abscissa, drawn as vectors: the ordinate gets round tick values that
// cover the curve.
struct ReportChart
{
    QString title;
    QString xLabel;
    QString yLabel;
    double xMin = 0;
    double xMax = 1;
    double xTick = 1; // a tick and its value at every xTick from xMin
    std::vector<QPointF> points;
    std::optional<QPointF> mark; // a point circled on the curve, markText written beside it
    QString markText;
};

// A table that runs across as many pages as it needs, its header repeated on every page.
struct ReportTable
{
    QStringList header;
    std::vector<QStringList> rows;
    std::optional<std::size_t> emphasisedRow; // drawn in bold
    // Relative widths of the columns (empty: all alike) and the alignment of their cells (empty
    // or missing: to the right, as numbers are read).
    std::vector<double> columnWeights;
    std::vector<Qt::Alignment> columnAlignments;
};

// Where the report drew a chart or a picture: the page (from 0) and the rectangle in millimetres
// from the top left corner of the page; for a chart the plot area, inside its axes, and the
// values at its edges.
struct ChartPlacement
{
    int page = 0;
    QRectF plotMillimetres;
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
};
struct PicturePlacement
{
    int page = 0;
    QRectF millimetres;
};

struct RenderedReport
{
    QByteArray pdf;
    int pageCount = 0;
    std::vector<ChartPlacement> charts;     // in the order they were added
    std::vector<PicturePlacement> pictures; // in the order they were added
};

// A printed report, A4 portrait, built from what goes in it in reading order and written as a
// PDF with its text embedded in one font with Cyrillic, so that it can be selected and searched.
// Blocks that do not fit in what is left of a page start the next one; every page is numbered
// "стр. N из M". No widgets: only QtGui's painter and PDF writer.
class ReportDocument
{
public:
    // title: the document title of the PDF; decimalSeparator: of the tick values.
    explicit ReportDocument(QString title, QChar decimalSeparator = QLatin1Char('.'));

    void addHeading(const QString &text);
    void addSubheading(const QString &text);
    // A paragraph of body text, wrapped to the width of the page.
    void addLine(const QString &text);
    void addChart(ReportChart chart);
    // Scaled to fit the page, never enlarged beyond twice its size, the caption centred below.
    void addPicture(QImage picture, QString caption);
    void addTable(ReportTable table);
    void startNewPage();

    RenderedReport render() const;
    QByteArray pdf() const { return render().pdf; }

    // The family that every text of the report asks for.
    static QString fontFamily();

private:
    enum class TextStyle { Heading, Subheading, Body };
    struct Text
    {
        QString text;
        TextStyle style;
    };
    struct Picture
    {
        QImage image;
        QString caption;
    };
    struct PageBreak
    {
    };
    using Block = std::variant<Text, ReportChart, Picture, ReportTable, PageBreak>;
    class Renderer;

    QString m_title;
    QChar m_decimalSeparator;
    std::vector<Block> m_blocks;
};
