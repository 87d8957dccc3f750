// kamvel's report as written for an analysis of the default data after a run, read back with
// poppler's tools as a reader would: its text, its fonts and its first pages as pictures.
#include "camreport.h"
#include "fakecamform.h"
#include "fakepauseclock.h"
#include "pdftools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The report of the default data after one run, under a Russian locale, written once for all
// the tests of the suite.
class CamReportTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InstantPauseClock clock;
        FakeCamForm form;
        form.pressGraphs();
        form.pressRun();
        const CamReport::Input input = CamReport::inputOf(
            form.analysis, form.picture.image(), QDateTime(QDate(2025, 3, 14), QTime(9, 26)),
            QLocale(QLocale::Russian, QLocale::Russia));
        s_input = new CamReport::Input(input);
        s_report = new RenderedReport(CamReport::document(input).render());
        s_folder = new QTemporaryDir;
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(s_report->pdf);
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        delete s_report;
        delete s_input;
    }
    void SetUp() override
    {
        tools = PdfTools::find();
        if (!tools)
            GTEST_SKIP() << PdfTools::MissingReason;
    }

    static QString path() { return QDir(s_folder->path()).filePath(QStringLiteral("отчёт.pdf")); }

    static inline CamReport::Input *s_input = nullptr;
    static inline RenderedReport *s_report = nullptr;
    static inline QTemporaryDir *s_folder = nullptr;
    std::optional<PdfTools> tools;
};

TEST_F(CamReportTest, ReadsAsTheLabReportOfTheData)
{
    const int pages = s_report->pageCount;
    EXPECT_EQ(tools->info(path(), QStringLiteral("Pages")), QString::number(pages));
    EXPECT_TRUE(tools->info(path(), QStringLiteral("Page size")).contains(QStringLiteral("A4")));
    EXPECT_EQ(tools->info(path(), QStringLiteral("Title")),
              QStringLiteral("Лабораторная работа №6"));

    const QString first = PdfTools::simplified(tools->text(path(), 1, 1));
    for (const char *line :
         {"Лабораторная работа №6", "Кинематический анализ кулачкового механизма",
          "Отчёт сохранён 14.03.2025 09:26", "Минимальный радиус кулачка: 550", "Дезаксиал: 0",
          "цикл: 100000", "обороты: 1", "увеличение: 500", "Закон движения: y=Sin(x)",
          "Перемещение толкателя", "Аналог скорости", "Аналог ускорения"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(line))) << line << "\n" << first.toStdString();

    const QString all = PdfTools::simplified(tools->text(path(), 1, pages));
    // The first and last rows, rounded: s(90) and a(90) are 500 · sin π of the law's π, ~1e-13.
    EXPECT_TRUE(all.contains(QStringLiteral("\n0 0 0 500 0 42,27\n")));
    EXPECT_TRUE(all.contains(QStringLiteral("\n90 360 0 -500 0 -42,27\n")));
    EXPECT_TRUE(all.contains(QStringLiteral("α max = 42,27 ° при φ = 0 °")));
    EXPECT_TRUE(all.contains(
        QStringLiteral("Наибольший по модулю угол давления: α max = 42,27 ° при φ = 0 °")));
    // A paragraph read as one line, however it was wrapped.
    const QString joined = QString(all).replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_TRUE(
        joined.contains(QStringLiteral("Допускаемый угол давления 30° превышен; наименьший "
                                       "радиус кулачка, при котором он не превышен: 866,1")))
        << joined.toStdString();

    // Every page numbered, and the table's header on every page the table runs over.
    int tablePages = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfTools::simplified(tools->text(path(), page, page));
        EXPECT_TRUE(text.contains(QStringLiteral("стр. %1 из %2").arg(page).arg(pages))) << page;
        if (text.contains(QStringLiteral("\n1 4 ")) || text.contains(QStringLiteral("\n90 360 ")) ||
            text.contains(QStringLiteral("\n50 200 "))) {
            ++tablePages;
            EXPECT_TRUE(text.contains(QStringLiteral("Перемещение"))) << page;
            EXPECT_TRUE(text.contains(QStringLiteral("Шаг"))) << page;
        }
    }
    EXPECT_GE(tablePages, 2);

    // One font with Cyrillic, in its regular and bold faces, embedded and with a map to
    // Unicode, so that the text can be searched.
    const QStringList fonts = tools->fonts(path()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(fonts.size(), 3) << "no fonts listed";
    const QRegularExpression embeddedWithUnicode(QStringLiteral(" yes (yes|no) yes \\d+ \\d+$"));
    for (const QString &font : fonts.mid(2)) {
        EXPECT_TRUE(font.startsWith(QStringLiteral("DejaVuSans"))) << font.toStdString();
        EXPECT_TRUE(font.simplified().contains(embeddedWithUnicode)) << font.toStdString();
    }
}

bool isCurveBlue(QRgb pixel)
{
    return qBlue(pixel) > 150 && qRed(pixel) < 110 && qGreen(pixel) < 150;
}

bool isOutlineRed(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

TEST_F(CamReportTest, DrawsTheDisplacementWhereTheTablePutsItAndTheMechanismPicture)
{
    constexpr int Dpi = 100;
    auto pixels = [](double millimetres) { return millimetres * Dpi / 25.4; };

    const ChartPlacement &displacement = s_report->charts.at(0);
    ASSERT_EQ(displacement.page, 0);
    const QImage page = tools->page(path(), 1, Dpi);
    ASSERT_FALSE(page.isNull());
    const QRectF plot = displacement.plotMillimetres;
    // The ordinate axis reaches 500 on a round tick.
    EXPECT_EQ(displacement.yMin, 0);
    EXPECT_EQ(displacement.yMax, 500);

    for (const int step : {5, 20, 45, 60, 75, 88}) {
        const ValueTable::Row &row = s_input->table.rows[std::size_t(step)];
        const double x = pixels(plot.left() + plot.width() * row.angleDegrees / 360);
        const double y = pixels(plot.bottom() - plot.height() * (row.lift - displacement.yMin) /
                                                    (displacement.yMax - displacement.yMin));
        // The blue pixels of the column through the point, within the plot.
        const int column = int(std::floor(x));
        int nearest = 1000;
        for (int py = int(pixels(plot.top())); py <= int(pixels(plot.bottom())); ++py) {
            if (isCurveBlue(page.pixel(column, py)))
                nearest = std::min(nearest, int(std::abs(py + 0.5 - y)));
        }
        EXPECT_LE(nearest, 2) << "step " << step << " expected at (" << x << ", " << y << ")";
    }

    ASSERT_EQ(s_report->pictures.size(), 1u);
    const PicturePlacement &mechanism = s_report->pictures[0];
    const QImage picturePage = tools->page(path(), mechanism.page + 1, Dpi);
    const QRect inside(
        QPoint(int(pixels(mechanism.millimetres.left())), int(pixels(mechanism.millimetres.top()))),
        QPoint(int(pixels(mechanism.millimetres.right())),
               int(pixels(mechanism.millimetres.bottom()))));
    int red = 0;
    int redOutside = 0;
    for (int py = 0; py < picturePage.height(); ++py) {
        for (int px = 0; px < picturePage.width(); ++px) {
            if (isOutlineRed(picturePage.pixel(px, py)))
                ++(inside.contains(px, py) ? red : redOutside);
        }
    }
    EXPECT_GT(red, 200) << "the cam's red outline is missing";
    EXPECT_EQ(redOutside, 0);
}

} // namespace
