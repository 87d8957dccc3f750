// kamvel's report as written for an analysis, read back with poppler's tools as a reader would:
// its text, its fonts, its metadata and its pages as pictures, where the drawings are checked
// against the formulas of the outline and the table.
#include "camposition.h"
#include "camreport.h"
#include "fakecamform.h"
#include "fakepauseclock.h"
#include "mechanismdrawing.h"
#include "pdftools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr int Dpi = 100;
double pixels(double millimetres)
{
    return millimetres * Dpi / 25.4;
}

// The data of a report and how the analysis got there.
struct Analysis
{
    const char *name;
    const char *radius;
    const char *offset;
    const char *magnification;
    bool run;
    const char *radiusAfterGraphs; // typed after the graphs press, with no press after it
};

void PrintTo(const Analysis &a, std::ostream *out)
{
    *out << a.name;
}

struct WrittenReport
{
    CamReport::Input input;
    RenderedReport rendered;
};

WrittenReport writeReport(const Analysis &a, const QString &path)
{
    InstantPauseClock clock;
    FakeCamForm form;
    form.setText(CamForm::Box::MinRadius, QString::fromUtf8(a.radius));
    form.setText(CamForm::Box::Offset, QString::fromUtf8(a.offset));
    form.setText(CamForm::Box::Magnification, QString::fromUtf8(a.magnification));
    form.pressGraphs();
    if (a.run)
        form.pressRun();
    if (a.radiusAfterGraphs)
        form.setText(CamForm::Box::MinRadius, QString::fromUtf8(a.radiusAfterGraphs));
    WrittenReport report{CamReport::inputOf(form.analysis,
                                            QDateTime(QDate(2025, 3, 14), QTime(9, 26)),
                                            QLocale(QLocale::Russian, QLocale::Russia)),
                         {}};
    report.rendered = CamReport::document(report.input).render();
    EXPECT_TRUE(writePdf(path, report.rendered.pdf));
    return report;
}

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return process.readAllStandardOutput() + process.readAllStandardError();
}

bool hasTool(const char *name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

// The report of the default data after one run, under a Russian locale, written once for all
// the tests of the suite.
class CamReportTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        s_report =
            new WrittenReport(writeReport({"defaults", "550", "0", "500", true, nullptr}, path()));
    }
    static void TearDownTestSuite()
    {
        delete s_report;
        delete s_folder;
    }
    void SetUp() override
    {
        tools = PdfTools::find();
        if (!tools)
            GTEST_SKIP() << PdfTools::MissingReason;
    }

    static QString path() { return QDir(s_folder->path()).filePath(QStringLiteral("отчёт.pdf")); }

    static inline WrittenReport *s_report = nullptr;
    static inline QTemporaryDir *s_folder = nullptr;
    std::optional<PdfTools> tools;
};

TEST_F(CamReportTest, ReadsAsTheLabReportOfTheData)
{
    const int pages = s_report->rendered.pageCount;
    EXPECT_EQ(tools->info(path(), QStringLiteral("Pages")), QString::number(pages));
    EXPECT_TRUE(tools->info(path(), QStringLiteral("Page size")).contains(QStringLiteral("A4")));
    EXPECT_EQ(tools->info(path(), QStringLiteral("Title")),
              QStringLiteral("Лабораторная работа №6"));

    const QString first = PdfTools::simplified(tools->text(path(), 1, 1));
    for (const char *line :
         {"Лабораторная работа №6", "Кинематический анализ кулачкового механизма",
          "Выполнил(а): ____", "Группа: ____", "Проверил(а): ____", "Оценка: ____",
          "Отчёт сохранён 14.03.2025 09:26", "1 твип = 1/1440 дюйма",
          "Минимальный радиус кулачка r0 = 550 твип", "Дезаксиал e = 0 твип", "m = 500 твип",
          "Закон движения толкателя: y=Sin(x)", "s, твип", "v, твип",
          "Рисунок 1 — Диаграмма перемещения толкателя",
          "Рисунок 2 — Диаграмма аналога скорости толкателя"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(line))) << line << "\n" << first.toStdString();
    // The settings of the animation are no data of the mechanism.
    EXPECT_FALSE(first.contains(QStringLiteral("цикл")));

    const QString all = PdfTools::simplified(tools->text(path(), 1, pages));
    for (const char *line :
         {"a, твип", "α, °", "Рисунок 3 — Диаграмма аналога ускорения толкателя",
          "Рисунок 4 — Угол давления", "допускаемый угол 30°", "Рисунок 5 — Кулачковый механизм",
          "Таблица 1 — Перемещение", "Продолжение таблицы 1",
          // Two decimals kept, the minus sign; s(90) and a(90) are 500 · sin π of the law's π.
          "\n0 0 0,00 500,00 0,00 42,27\n", "\n90 360 0,00 −500,00 0,00 −42,27\n",
          "\n1 4 17,45 499,70 −17,45 41,37\n",
          "Наибольший по модулю угол давления: α max = 42,27° при φ = 0°"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(line))) << line << "\n" << all.toStdString();
    // A paragraph read as one line, however it was wrapped.
    const QString joined = QString(all).replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_TRUE(
        joined.contains(QStringLiteral("Допускаемый угол давления 30° превышен; наименьший "
                                       "радиус кулачка, при котором он не превышен: 866,1 твип")))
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

// Both rows of the default table where |α| is 42,27: step 0 and step 90.
TEST_F(CamReportTest, MarksEveryRowOfTheLargestPressureAngle)
{
    EXPECT_EQ(ValueTable::rowsOfLargestPressureAngle(s_report->input.table, 2),
              (std::vector<std::size_t>{0, 90}));
    // The tint of a marked row on the first and on the last page of the table.
    const std::vector<TablePlacement> &parts = s_report->rendered.tableParts;
    ASSERT_GE(parts.size(), 2u);
    for (const TablePlacement &part : {parts.front(), parts.back()}) {
        const QImage page = tools->page(path(), part.page + 1, Dpi);
        int tinted = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QRgb p = page.pixel(x, y);
                tinted += qRed(p) > 245 && std::abs(qGreen(p) - 240) < 8 && qBlue(p) < 205 &&
                          qBlue(p) > 175;
            }
        }
        EXPECT_GT(tinted, 500) << "page " << part.page + 1;
    }
}

TEST_F(CamReportTest, FileCarriesItsMetadataAndMapsSpacesToSpaces)
{
    EXPECT_EQ(tools->info(path(), QStringLiteral("Creator")), QStringLiteral("kamvel 1.0"));
    EXPECT_EQ(tools->info(path(), QStringLiteral("Subject")),
              QStringLiteral("Кинематический анализ кулачкового механизма"));
    EXPECT_TRUE(
        tools->info(path(), QStringLiteral("Keywords")).contains(QStringLiteral("угол давления")));
    const QString xmp =
        QString::fromUtf8(run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path()}));
    EXPECT_TRUE(xmp.contains(QStringLiteral("<pdfaid:part>1</pdfaid:part>"))) << xmp.toStdString();
    EXPECT_TRUE(xmp.contains(QStringLiteral("<xmp:CreatorTool>kamvel 1.0</xmp:CreatorTool>")));
    if (hasTool("pdfimages")) {
        // The header of the list and nothing under it: no raster image anywhere.
        const QStringList images =
            QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path()}))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(images.size(), 2) << images.join(QLatin1Char('\n')).toStdString();
    }

    if (!hasTool("qpdf"))
        GTEST_SKIP() << "qpdf is not installed: the file's structure and maps are not checked";
    EXPECT_TRUE(run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path()})
                    .contains("No syntax or stream encoding errors"));
    EXPECT_TRUE(run(QStringLiteral("qpdf"), {QStringLiteral("--show-object=trailer"), path()})
                    .contains("/ID ["));
    // Every font's ToUnicode map, read as qpdf decodes its stream: the space glyph is U+0020,
    // and no glyph is a tab.
    const QStringList fonts = tools->fonts(path()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(fonts.size(), 3);
    for (const QString &font : fonts.mid(2)) {
        const QStringList fields = font.simplified().split(QLatin1Char(' '));
        const QString object = fields.at(fields.size() - 2);
        const QByteArray dictionary =
            run(QStringLiteral("qpdf"), {QStringLiteral("--show-object=%1").arg(object), path()});
        const QRegularExpressionMatch toUnicode =
            QRegularExpression(QStringLiteral("/ToUnicode (\\d+) 0 R"))
                .match(QString::fromLatin1(dictionary));
        ASSERT_TRUE(toUnicode.hasMatch()) << dictionary.toStdString();
        const QByteArray map = run(QStringLiteral("qpdf"),
                                   {QStringLiteral("--show-object=%1").arg(toUnicode.captured(1)),
                                    QStringLiteral("--filtered-stream-data"), path()});
        EXPECT_TRUE(map.contains("begincmap")) << map.toStdString();
        EXPECT_TRUE(map.contains("<0020>")) << map.toStdString();
        EXPECT_FALSE(map.contains("<0009>")) << map.toStdString();
    }
}

TEST_F(CamReportTest, DrawsTheDisplacementWhereTheTablePutsItAndNothingLeftOfTheMargin)
{
    const ChartPlacement &displacement = s_report->rendered.charts.at(0);
    ASSERT_EQ(displacement.page, 0);
    const QImage page = tools->page(path(), 1, Dpi);
    ASSERT_FALSE(page.isNull());
    const QRectF plot = displacement.plotMillimetres;
    // The ordinate axis reaches 500 on a round tick.
    EXPECT_EQ(displacement.yMin, 0);
    EXPECT_EQ(displacement.yMax, 500);

    for (const int step : {5, 20, 45, 60, 75, 88}) {
        const ValueTable::Row &row = s_report->input.table.rows[std::size_t(step)];
        const double x = pixels(plot.left() + plot.width() * row.angleDegrees / 360);
        const double y = pixels(plot.bottom() - plot.height() * (row.lift - displacement.yMin) /
                                                    (displacement.yMax - displacement.yMin));
        // The blue pixels of the column through the point, within the plot.
        const int column = int(std::floor(x));
        int nearest = 1000;
        for (int py = int(pixels(plot.top())); py <= int(pixels(plot.bottom())); ++py) {
            const QRgb p = page.pixel(column, py);
            if (qBlue(p) > 150 && qRed(p) < 110 && qGreen(p) < 150)
                nearest = std::min(nearest, int(std::abs(py + 0.5 - y)));
        }
        EXPECT_LE(nearest, 2) << "step " << step << " expected at (" << x << ", " << y << ")";
    }

    // The binding margin of 30 mm holds no ink.
    int ink = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < int(pixels(30)); ++x)
            ink += qGray(page.pixel(x, y)) < 250;
    }
    EXPECT_EQ(ink, 0);
}

// Whether a pixel within `reach` pixels of (x, y) passes.
template<typename Test> bool near(const QImage &page, QPointF at, int reach, Test test)
{
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p(int(std::floor(at.x())) + dx, int(std::floor(at.y())) + dy);
            if (page.rect().contains(p) && test(page.pixel(p)))
                return true;
        }
    }
    return false;
}
bool red(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 150 && qBlue(p) < 150;
}
bool blue(QRgb p)
{
    return qBlue(p) > 200 && qRed(p) < 150 && qGreen(p) < 150;
}

class CamReportDataTest : public testing::TestWithParam<Analysis>
{
protected:
    void SetUp() override
    {
        tools = PdfTools::find();
        if (!tools)
            GTEST_SKIP() << PdfTools::MissingReason;
        ASSERT_TRUE(folder.isValid());
    }
    std::optional<PdfTools> tools;
    QTemporaryDir folder;
};

// The mechanism is the one of the data the report states, run or no run: its outline and roller
// where the formulas put them, and the pressure angle's chart with its ±30° lines and its mark
// at the angle of rotation of the largest |α|.
TEST_P(CamReportDataTest, DrawsTheMechanismAndThePressureAngleOfTheStatedData)
{
    const Analysis &a = GetParam();
    const QString path = QDir(folder.path()).filePath(QStringLiteral("отчёт.pdf"));
    const WrittenReport report = writeReport(a, path);
    const ValueTable::Data &table = report.input.table;

    const QString text = PdfTools::simplified(tools->text(path, 1, report.rendered.pageCount))
                             .replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString caption =
        QStringLiteral("Кулачковый механизм (r0 = %1 твип, e = %2 твип), положение φ = 0°")
            .arg(QString::fromUtf8(a.radiusAfterGraphs ? a.radiusAfterGraphs : a.radius),
                 QString::fromUtf8(a.offset).replace(QLatin1Char('-'), QChar(0x2212)));
    EXPECT_TRUE(text.contains(caption)) << text.toStdString();

    ASSERT_EQ(report.rendered.pictures.size(), 1u);
    const PicturePlacement &placement = report.rendered.pictures[0];
    const QImage page = tools->page(path, placement.page + 1, Dpi);
    const QSizeF picture = report.input.picture;
    const CamPosition position = endPosition(table, picture.width(), picture.height());
    const QRectF shown = MechanismDrawing::bounds(position);
    auto onPage = [&](double x, double y) {
        const double scale = placement.millimetres.width() / shown.width();
        return QPointF(pixels(placement.millimetres.left() + (x - shown.left()) * scale),
                       pixels(placement.millimetres.top() + (y - shown.top()) * scale));
    };
    // The run's layout: the cam's centre in the middle of the picture, in single precision.
    const double centreX = float(picture.width() / 2);
    const double centreY = float(picture.height() / 2);
    for (const int i : {0, 15, 30, 45, 60, 75}) {
        const double rho = table.minRadius + table.rows[std::size_t(i)].lift;
        const double theta = CamRun::FullTurn / 90 * (i + Diagrams::LastStep);
        const QPointF at = onPage(centreX + rho * std::cos(theta), centreY + rho * std::sin(theta));
        EXPECT_TRUE(near(page, at, 2, red))
            << "outline point " << i << " at " << at.x() << ", " << at.y();
    }
    ASSERT_TRUE(position.contact.has_value());
    EXPECT_DOUBLE_EQ(position.contact->x, centreX + table.offset);
    for (const double side : {-1.0, 1.0}) {
        const QPointF at =
            onPage(position.contact->x + side * CamRun::RollerRadius, position.contact->y);
        EXPECT_TRUE(near(page, at, 2, blue)) << "roller side " << side;
    }

    // The α chart: the dashed lines at ±30° and the mark at the largest |α|.
    const ChartPlacement &alpha = report.rendered.charts.at(3);
    const QImage chartPage = tools->page(path, alpha.page + 1, Dpi);
    auto chartY = [&](double value) {
        return pixels(alpha.plotMillimetres.bottom() - alpha.plotMillimetres.height() *
                                                           (value - alpha.yMin) /
                                                           (alpha.yMax - alpha.yMin));
    };
    for (const double limit : {30.0, -30.0}) {
        int dashes = 0;
        for (int x = int(pixels(alpha.plotMillimetres.left()));
             x < int(pixels(alpha.plotMillimetres.right())); ++x)
            dashes += near(chartPage, QPointF(x, chartY(limit)), 1, [](QRgb p) {
                return qRed(p) - qGreen(p) > 60 && qRed(p) - qBlue(p) > 60;
            });
        EXPECT_GT(dashes, 40) << limit;
    }
    const ValueTable::Extreme extreme = ValueTable::largestPressureAngle(table);
    const QPointF mark(pixels(alpha.plotMillimetres.left() +
                              alpha.plotMillimetres.width() * extreme.row->angleDegrees / 360),
                       chartY(extreme.row->pressureAngleDegrees));
    ASSERT_TRUE(alpha.markMillimetres.has_value());
    EXPECT_NEAR(pixels(alpha.markMillimetres->x()), mark.x(), 1);
    EXPECT_NEAR(pixels(alpha.markMillimetres->y()), mark.y(), 1);
    EXPECT_TRUE(near(chartPage, mark, 7,
                     [](QRgb p) {
                         return std::abs(qRed(p) - 160) < 40 && std::abs(qGreen(p) - 80) < 40 &&
                                qBlue(p) < 60;
                     }))
        << "no mark at " << mark.x() << ", " << mark.y();
}

INSTANTIATE_TEST_SUITE_P(
    DataSets, CamReportDataTest,
    testing::Values(Analysis{"defaults_no_run", "550", "0", "500", false, nullptr},
                    Analysis{"radius700_offset200_magnification300", "700", "200", "300", true,
                             nullptr},
                    Analysis{"radius700_offset200_no_run", "700", "200", "300", false, nullptr},
                    Analysis{"radius_edited_after_the_graphs", "550", "0", "500", true, "700"},
                    // −60,05° at φ = 360°: the mark at the last step's angle, not at its number.
                    Analysis{"offset300", "550", "300", "500", true, nullptr}),
    [](const testing::TestParamInfo<Analysis> &info) { return std::string(info.param.name); });

} // namespace
