// The report builder of both programs on its own: round ticks for the ranges of curves, a table
// longer than a page, and the numbering of figures, tables and pages, read back with poppler.
#include "pdftools.h"
#include "reportdocument.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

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

    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(tools->text(path, page, page)
                        .contains(QStringLiteral("стр. %1 из %2").arg(page).arg(pages)))
            << page;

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

} // namespace
