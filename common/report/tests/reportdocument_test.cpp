// The report builder of both programs on its own: round ticks for the ranges of curves, a table
// longer than a page, and the numbering of figures, tables and pages, read back with poppler.
#include "pdftools.h"
#include "reportdocument.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

TEST(RoundTicksTest, CoverTheRangeWithAboutFiveRoundSteps)
{
    struct Case
    {
        double lo, hi;
        double tickLo, tickHi, step;
    };
    const Case cases[] = {
        {0, 500, 0, 500, 100},
        // Ticks at multiples of the step, zero among them.
        {-500, 500, -600, 600, 200},
        {-42.27, 42.27, -60, 60, 20},
        // The pressure angle of an offset of 300 with its ±30° lines.
        {-60.05, 30, -80, 40, 20},
        {-30, 30, -40, 40, 20},
        // A hair below a tick stays on it.
        {0, 499.9999999999, 0, 500, 100},
        {0.0012, 0.0049, 0.001, 0.005, 0.001},
        {12345, 98765, 0, 100000, 20000},
        // One value: widened around it.
        {5, 5, 0, 10, 2},
        {0, 0, -1, 1, 0.5},
    };
    for (const Case &c : cases) {
        const ReportDocument::Ticks ticks = ReportDocument::roundTicks(c.lo, c.hi);
        EXPECT_DOUBLE_EQ(ticks.lo, c.tickLo) << c.lo << ".." << c.hi;
        EXPECT_DOUBLE_EQ(ticks.hi, c.tickHi) << c.lo << ".." << c.hi;
        EXPECT_DOUBLE_EQ(ticks.step, c.step) << c.lo << ".." << c.hi;
    }
}

class ReportDocumentTest : public testing::Test
{
protected:
    void SetUp() override
    {
        tools = PdfTools::find();
        if (!tools)
            GTEST_SKIP() << PdfTools::MissingReason;
        ASSERT_TRUE(folder.isValid());
    }
    QString write(const ReportDocument &document)
    {
        report = document.render();
        const QString path = QDir(folder.path()).filePath(QStringLiteral("отчёт.pdf"));
        EXPECT_TRUE(writePdf(path, report.pdf));
        return path;
    }
    std::optional<PdfTools> tools;
    QTemporaryDir folder;
    RenderedReport report;
};

// The last non-blank line of a page's text.
QString lastLine(const QString &text)
{
    const QStringList lines = text.trimmed().split(QLatin1Char('\n'));
    return lines.back().trimmed();
}

ReportChart line(const QString &caption)
{
    ReportChart chart;
    chart.caption = caption;
    chart.xLabel = QStringLiteral("x");
    chart.yLabel = QStringLiteral("y");
    chart.points = {{0, 0}, {1, 1}};
    return chart;
}

TEST_F(ReportDocumentTest, ALongTableRunsOverPagesWithItsHeaderAndEveryPageIsNumbered)
{
    ReportDocument document({QStringLiteral("Опыт"),
                             QStringLiteral("опыт 1.0"),
                             QStringLiteral("Проверка"),
                             {QStringLiteral("таблица")}});
    document.addTitleBlock(QStringLiteral("Опыт"), QStringLiteral("Длинная таблица"),
                           QDateTime(QDate(2025, 3, 14), QTime(9, 26)));
    document.addFigure(line(QStringLiteral("Первый")));
    ReportTable table;
    table.caption = QStringLiteral("Квадраты");
    table.header = {QStringLiteral("Номер"), QStringLiteral("Квадрат")};
    for (int n = 1; n <= 150; ++n)
        table.rows.push_back({QStringLiteral("n%1").arg(n), QString::number(n * n)});
    table.emphasisedRows = {0, 1, 2};
    document.addTable(std::move(table));
    document.addFigures(
        line(QStringLiteral("Второй")),
        ReportDrawing{QStringLiteral("Третий"), QSizeF(2, 1),
                      [](QPainter &painter, const QRectF &target) { painter.drawRect(target); }});
    const QString path = write(document);

    const int pages = report.pageCount;
    ASSERT_GE(pages, 3);
    EXPECT_EQ(tools->info(path, QStringLiteral("Pages")), QString::number(pages));
    // The parts of the table follow each other, one a page, and hold every row once.
    ASSERT_GE(report.tableParts.size(), 3u);
    std::size_t next = 0;
    for (std::size_t k = 0; k < report.tableParts.size(); ++k) {
        const TablePlacement &part = report.tableParts[k];
        EXPECT_EQ(part.rowBegin, next);
        EXPECT_GT(part.rowEnd, part.rowBegin);
        if (k > 0) {
            EXPECT_EQ(part.page, report.tableParts[k - 1].page + 1);
        }
        next = part.rowEnd;

        const QString text = PdfTools::simplified(tools->text(path, part.page + 1, part.page + 1));
        EXPECT_TRUE(text.contains(QStringLiteral("Номер Квадрат"))) << part.page;
        EXPECT_TRUE(text.contains(k == 0 ? QStringLiteral("Таблица 1 — Квадраты")
                                         : QStringLiteral("Продолжение таблицы 1")))
            << part.page;
        EXPECT_TRUE(text.contains(QStringLiteral("\nn%1 ").arg(part.rowBegin + 1)));
        EXPECT_TRUE(text.contains(QStringLiteral("\nn%1 ").arg(part.rowEnd)));
    }
    EXPECT_EQ(next, 150u);

    // Each page ends with its bare numeral.
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(tools->text(path, page, page).trimmed().endsWith(QString::number(page)))
            << page;
    // Marked rows in bold, as a printed page marks them, on no tint: the page is black on white
    // but for its grey rules and the header's grey.
    ASSERT_EQ(report.charts[0].page, report.tableParts[0].page);
    const QImage first = tools->page(path, report.tableParts[0].page + 1, 60);
    int coloured = 0;
    // Below the chart above the table, its axis' values and its caption.
    const int below = int((report.charts[0].plotMillimetres.bottom() + 20) * 60 / 25.4);
    for (int y = below; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            coloured += std::max({qRed(p), qGreen(p), qBlue(p)}) -
                            std::min({qRed(p), qGreen(p), qBlue(p)}) >
                        40;
        }
    }
    EXPECT_LT(coloured, 20);
    // No part of the table stands with fewer than three rows.
    for (const TablePlacement &part : report.tableParts)
        EXPECT_GE(part.rowEnd - part.rowBegin, 3u) << part.page;

    // Figures numbered in reading order, the pair's two included.
    const QString all = PdfTools::simplified(tools->text(path, 1, pages));
    for (const char *caption : {"Рисунок 1 — Первый", "Рисунок 2 — Второй", "Рисунок 3 — Третий"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(report.charts.size(), 2u);
    ASSERT_EQ(report.pictures.size(), 1u);
    // The drawing keeps its proportions.
    EXPECT_NEAR(report.pictures[0].millimetres.width(), 2 * report.pictures[0].millimetres.height(),
                1e-6);
}

TEST_F(ReportDocumentTest, TitlePageSectionsFormulasAndMarkupReadBackAsText)
{
    ReportDocument document(
        {QStringLiteral("Опыт"), QStringLiteral("опыт 1.0"), QStringLiteral("Проверка"), {}});
    document.addTitlePage(
        {QStringLiteral("Диаграммы опыта"), QDateTime(QDate(2025, 3, 14), QTime(9, 26))});
    EXPECT_EQ(document.addSection(QStringLiteral("Цель работы")), 1);
    const int figure = document.nextFigureNumber();
    const int table = document.nextTableNumber();
    document.addParagraph(
        QStringLiteral("Радиус r<sub>0</sub> и угол α<sub>max</sub> &lt; 30°, x<sup>2</sup>, "
                       "<b>жирно</b>, <i>наклонно</i>; a < b & c (см. рисунок %1 и таблицу %2).")
            .arg(figure)
            .arg(table));
    EXPECT_EQ(document.addSection(QStringLiteral("Формулы")), 2);
    EXPECT_EQ(document.addFormula(QStringLiteral("s = m·sin(φ/2)")), 1);
    EXPECT_EQ(document.addFormula(QStringLiteral("α = arctan((s′ − e)/(s + d<sub>0</sub>))")), 2);
    ReportChart chart = line(QStringLiteral("Прямая"));
    chart.points = {{0, -0.5}, {1, 1.5}};
    document.addFigure(chart);
    EXPECT_EQ(document.nextFigureNumber(), figure + 1);
    ReportTable values;
    values.caption = QStringLiteral("Значения r<sub>0</sub>");
    values.header = {QStringLiteral("φ<sub>1</sub>")};
    values.rows = {{QStringLiteral("1")}};
    document.addTable(values);
    EXPECT_EQ(document.nextTableNumber(), table + 1);
    document.addUnnumberedSection(QStringLiteral("Выводы"));
    const QString path = write(document);

    ASSERT_GE(report.pageCount, 2);
    // Page 1: the fixed texts, the topic and the year, and no number.
    const QString title = PdfTools::simplified(tools->text(path, 1, 1));
    for (const char *text :
         {"Министерство науки и высшего образования Российской Федерации", "ОТЧЁТ",
          "о лабораторной работе №6", "Диаграммы опыта", "Выполнил(а)", "группа", "Проверил(а)",
          "Оценка", "2025", "кафедра", "дисциплина", "город"})
        EXPECT_TRUE(title.contains(QString::fromUtf8(text))) << text << "\n" << title.toStdString();
    EXPECT_EQ(lastLine(tools->text(path, 1, 1)), QStringLiteral("город"));
    // The body starts on page 2, which bears its numeral.
    const QString body = tools->text(path, 2, report.pageCount);
    const QString simple = PdfTools::simplified(body);
    EXPECT_EQ(lastLine(tools->text(path, 2, 2)), QStringLiteral("2"));
    const QString joined = QString(simple).replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const char *text :
         {"1 Цель работы", "2 Формулы", "Выводы", "Радиус r0 и угол αmax < 30°, x2, жирно",
          "a < b & c (см. рисунок 1 и таблицу 1)", "s = m·sin(φ/2) (1)",
          "α = arctan((s′ − e)/(s + d0)) (2)", "Рисунок 1 — Прямая", "Таблица 1 — Значения r0",
          "φ1", "−0,5", "1,5"})
        EXPECT_TRUE(joined.contains(QString::fromUtf8(text))) << text << "\n"
                                                              << joined.toStdString();
    EXPECT_FALSE(body.contains(QLatin1Char('&')) && body.contains(QStringLiteral("&lt;")));
    EXPECT_FALSE(body.contains(QStringLiteral("<sub>")));
}

// The tick values of a Russian report are written the Russian way whatever the user's locale:
// the decimal comma and the minus sign, a tick on zero without a sign.
TEST_F(ReportDocumentTest, ChartTicksWriteTheDecimalCommaInAnEnglishLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ReportDocument document(
        {QStringLiteral("Опыт"), QStringLiteral("опыт 1.0"), QStringLiteral("Проверка"), {}});
    ReportChart chart = line(QStringLiteral("Наклон"));
    chart.xMin = -1.5;
    chart.xMax = 1.5;
    chart.xTick = 0.5;
    chart.points = {{-1.5, -0.75}, {1.5, 0.75}};
    document.addFigure(chart);
    const QString path = write(document);
    QLocale::setDefault(QLocale::system());
    const QString text = PdfTools::simplified(tools->text(path, 1, report.pageCount));
    for (const char *tick : {"−1,5", "−0,5", "0,5", "1,5"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(tick))) << tick << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("0.5")) || text.contains(QStringLiteral("-0")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QString::fromUtf8("−0 "))) << text.toStdString();
}

// A table starts on the next page unless its header and three rows fit on this one, whatever is
// left of the page above it.
TEST_F(ReportDocumentTest, ATableKeepsItsHeaderAndThreeRowsTogether)
{
    for (int lines = 28; lines <= 40; ++lines) {
        ReportDocument document(
            {QStringLiteral("Опыт"), QStringLiteral("опыт 1.0"), QStringLiteral("Проверка"), {}});
        for (int k = 0; k < lines; ++k)
            document.addLine(QStringLiteral("Строка %1").arg(k));
        ReportTable table;
        table.caption = QStringLiteral("Короткая");
        table.header = {QStringLiteral("n")};
        for (int n = 0; n < 8; ++n)
            table.rows.push_back({QString::number(n)});
        document.addTable(table);
        const RenderedReport rendered = document.render();
        for (const TablePlacement &part : rendered.tableParts)
            EXPECT_GE(part.rowEnd - part.rowBegin, 3u) << lines << " lines, page " << part.page;
    }
}

TEST_F(ReportDocumentTest, ADrawingWithAScaleHasExactlyItsSizeOnThePaper)
{
    ReportDocument document(
        {QStringLiteral("Опыт"), QStringLiteral("опыт 1.0"), QStringLiteral("Проверка"), {}});
    ReportDrawing drawing{QStringLiteral("В масштабе 1:2"), QSizeF(150, 80),
                          [](QPainter &painter, const QRectF &target) { painter.drawRect(target); },
                          0.5};
    document.addFigure(drawing);
    document.addFigures(line(QStringLiteral("Рядом")), drawing);
    const RenderedReport rendered = document.render();
    ASSERT_EQ(rendered.pictures.size(), 2u);
    for (const PicturePlacement &picture : rendered.pictures) {
        EXPECT_NEAR(picture.millimetres.width(), 75, 1e-6);
        EXPECT_NEAR(picture.millimetres.height(), 40, 1e-6);
    }
    // Centred in the width of the text, between the margins of 30 and 15 mm.
    EXPECT_NEAR(rendered.pictures[0].millimetres.center().x(), 30 + (210 - 45) / 2.0, 1e-6);
}

// Whether a straight stroke from a to b passes through the box, sampled every 0,05 mm.
bool strokeCrosses(const QRectF &box, QPointF a, QPointF b)
{
    const double length = QLineF(a, b).length();
    const int steps = std::max(1, int(length / 0.05));
    for (int k = 0; k <= steps; ++k) {
        if (box.contains(a + (b - a) * (double(k) / steps)))
            return true;
    }
    return false;
}
bool curveCrosses(const QRectF &box, const std::vector<QPointF> &curve)
{
    for (std::size_t i = 1; i < curve.size(); ++i) {
        if (strokeCrosses(box, curve[i - 1], curve[i]))
            return true;
    }
    return false;
}

// The mark's text lies beside its marker and neither the curve nor a reference line crosses it;
// no reference line's text is crossed by the curve. Curves that pass where the texts would go
// first: a pressure angle falling through its lower limit to its mark at the end, one rising
// from its mark at the start through the upper limit, a peak between the limits.
TEST_F(ReportDocumentTest, ChartTextsStayClearOfTheCurveAndTheLines)
{
    struct Case
    {
        const char *name;
        std::function<double(double)> curve;
        double markAt;
    };
    const Case cases[] = {
        {"falls to its mark",
         [](double x) { return 25 * std::sin(x * M_PI / 360) - 36.7 * x / 360 * 1.5 + 0.0; }, 360},
        {"rises from its mark", [](double x) { return -42.27 + 84.5 * x / 360; }, 0},
        {"a peak", [](double x) { return 28 * std::sin(x * M_PI / 360); }, 180},
        {"through both limits", [](double x) { return 42.27 * std::cos(x * M_PI / 180); }, 0},
    };
    for (const Case &c : cases) {
        ReportDocument document(
            {QStringLiteral("Опыт"), QStringLiteral("опыт 1.0"), QStringLiteral("Проверка"), {}});
        ReportChart chart;
        chart.caption = QStringLiteral("Угол давления");
        chart.xLabel = QStringLiteral("φ, °");
        chart.yLabel = QStringLiteral("α, °");
        chart.xMax = 360;
        chart.xTick = 90;
        for (int x = 0; x <= 360; x += 4)
            chart.points.push_back({double(x), c.curve(x)});
        chart.mark = QPointF(c.markAt, c.curve(c.markAt));
        chart.markText = QStringLiteral("|α|<sub>max</sub> = 36,70° при φ = 360° (α = −36,70°)");
        chart.referenceLines = {{30, QStringLiteral("допускаемый угол 30°")},
                                {-30, QStringLiteral("−30°")}};
        document.addFigure(chart);
        const RenderedReport rendered = document.render();
        ASSERT_EQ(rendered.charts.size(), 1u);
        const ChartPlacement &placed = rendered.charts[0];
        const QRectF text = placed.markTextMillimetres;
        ASSERT_FALSE(text.isEmpty()) << c.name;
        EXPECT_FALSE(curveCrosses(text, placed.curveMillimetres)) << c.name;
        EXPECT_TRUE(placed.plotMillimetres.contains(text)) << c.name;
        // Beside the marker: its nearest corner within a few millimetres of it.
        const QPointF mark = *placed.markMillimetres;
        const double dx = std::max({text.left() - mark.x(), mark.x() - text.right(), 0.0});
        const double dy = std::max({text.top() - mark.y(), mark.y() - text.bottom(), 0.0});
        EXPECT_LT(std::hypot(dx, dy), 8.0) << c.name;
        ASSERT_EQ(placed.referenceTextMillimetres.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            const double y =
                placed.plotMillimetres.bottom() - placed.plotMillimetres.height() *
                                                      (chart.referenceLines[k].y - placed.yMin) /
                                                      (placed.yMax - placed.yMin);
            EXPECT_FALSE(text.top() <= y && y <= text.bottom()) << c.name << " line " << k;
            const QRectF label = placed.referenceTextMillimetres[k];
            EXPECT_FALSE(curveCrosses(label, placed.curveMillimetres)) << c.name << " label " << k;
            EXPECT_FALSE(label.intersects(text)) << c.name << " label " << k;
        }
    }
}

} // namespace
