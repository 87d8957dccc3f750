// kamvel's report as written for an analysis, read back with poppler's tools as a reader would:
// its text, its fonts, its metadata and its pages as pictures, where the charts are checked
// against the table and the mechanism against the cam's own geometry.
#include "camreport.h"
#include "designcheck.h"
#include "fakecamform.h"
#include "fakepauseclock.h"
#include "mechanismdrawing.h"
#include "pdftools.h"
#include "twipsmapper.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <numbers>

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
    // Each conclusion as it reads, in its order; none where the data set checks the figures only.
    std::vector<std::string> conclusions = {};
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

// The text of the whole report as one line: paragraphs read however they were wrapped.
QString joined(const PdfTools &tools, const QString &path, int pages)
{
    return PdfTools::simplified(tools.text(path, 1, pages))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

TEST_F(CamReportTest, ReadsAsTheLabReportOfTheData)
{
    const int pages = s_report->rendered.pageCount;
    EXPECT_EQ(tools->info(path(), QStringLiteral("Pages")), QString::number(pages));
    EXPECT_TRUE(tools->info(path(), QStringLiteral("Page size")).contains(QStringLiteral("A4")));
    EXPECT_EQ(tools->info(path(), QStringLiteral("Title")),
              QStringLiteral("Лабораторная работа №6"));

    // The title page: what the program knows, and lines for what a student writes by hand.
    const QString title = PdfTools::simplified(tools->text(path(), 1, 1));
    for (const char *line :
         {"Министерство науки и высшего образования Российской Федерации", "ОТЧЁТ",
          "о лабораторной работе №6", "Кинематический анализ кулачкового механизма", "Выполнил",
          "Проверил", "2025"})
        EXPECT_TRUE(title.contains(QString::fromUtf8(line))) << line << "\n" << title.toStdString();
    EXPECT_FALSE(title.contains(QStringLiteral("Цель работы")));

    // The sections in their order, numbered, the conclusions last.
    const QString all = PdfTools::simplified(tools->text(path(), 1, pages));
    qsizetype at = 0;
    for (const char *heading :
         {"\n1 Цель работы\n", "\n2 Исходные данные\n", "\n3 Диаграммы\n", "\n4 Угол давления\n",
          "\n5 Механизм и профиль кулачка\n", "\n6 Проверка конструкции\n", "\nВыводы\n"}) {
        const qsizetype next = all.indexOf(QString::fromUtf8(heading), at);
        EXPECT_GT(next, at) << heading;
        at = std::max(at, next);
    }

    const QString text = joined(*tools, path(), pages);
    for (const char *line :
         {// The data with their units, millimetres beside twips, and the law as formulas, each
          // numbered.
          "1 твип = 1/1440 дюйма ≈ 0,017639 мм",
          "Минимальный радиус кулачка r0 = 550 твип (9,70 мм)", "дезаксиал e = 0 твип (0,00 мм)",
          "m = 500 твип (8,82 мм)", "R = 50 твип (0,88 мм)", "y=Sin(x)",
          "s = m·sin x = m·sin(φ/2), (1)", "v = ds/dx = m·cos x, (2)",
          "s′ = ds/dφ = (m/2)·cos(φ/2) = v/2. (4)", "α = arctan((s′ − e)/(s + d))",
          // The lab's chart as the screen plots it, its largest |α| with its sign.
          "Рисунок 4 — Угол давления по таблице значений",
          "|α|max = 42,27° при φ = 0° (α = 42,27°)", "допускаемый угол 30°",
          "Рисунок 5 — Кинематическая схема кулачкового механизма в положении φ = 0°, масштаб 2:1",
          // Each check a number with where it occurs.
          "Угол давления кулачка: |α|max = 24,44° при φ = 0° (α = 24,44°); допускаемый угол 30° "
          "не превышен",
          "v = ds/dx = 2·ds/dφ", "ρmin = 515,83 твип (9,10 мм) при φ = 0°", "подреза нет",
          "Стенка вокруг вала r0 − R = 500,00 твип (8,82 мм)",
          "скачком меняется с −250,00 до +250,00 твип: жёсткий удар. Это свойство закона s = "
          "m·sin(φ/2) по формуле (1), а не размеров кулачка: скачок не зависит от r0 и e.",
          "r0 = 433,1 твип (7,64 мм); его определяет угол давления",
          "Кулачок удовлетворяет условиям по углу давления, кривизне профиля и стенке вокруг вала.",
          "Таблица 1 — Перемещение, аналоги скорости и ускорения толкателя, угол давления",
          "Продолжение таблицы 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // The table as the table of values holds it: two decimals kept, the minus sign; s(90) and
    // a(90) are 500 · sin π of the law's π.
    for (const char *row : {"\n0 0 0,00 500,00 0,00 42,27\n", "\n90 360 0,00 −500,00 0,00 −42,27\n",
                            "\n1 4 17,45 499,70 −17,45 41,37\n"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(row))) << row;
    // The settings of the animation are no data of the mechanism.
    EXPECT_FALSE(text.contains(QStringLiteral("цикл")));

    // Every figure and the table are referred to before they appear: "рисунке 4", "рисунках
    // 1–3", "рисунок 6 и 7".
    std::map<int, qsizetype> firstReference;
    const QRegularExpression reference(QStringLiteral("рисун[а-яё]* (\\d+)(?:(–| и )(\\d+))?"));
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int from = m.captured(1).toInt();
        const int to = m.captured(3).isEmpty() ? from : m.captured(3).toInt();
        for (int n = from; n <= to; n += (m.captured(2) == QStringLiteral(" и ") ? to - from : 1)) {
            firstReference.emplace(n, m.capturedStart());
            if (to == from)
                break;
        }
    }
    for (int figure = 1; figure <= 7; ++figure) {
        const qsizetype shown = text.indexOf(QStringLiteral("Рисунок %1 — ").arg(figure));
        ASSERT_GE(shown, 0) << figure;
        ASSERT_TRUE(firstReference.count(figure)) << "figure " << figure << " never referred to";
        EXPECT_LT(firstReference[figure], shown) << "figure " << figure;
    }
    EXPECT_LT(text.indexOf(QStringLiteral("в таблице 1")),
              text.indexOf(QStringLiteral("Таблица 1 — ")));

    // The title page counts but bears no number; every other page its bare numeral, centred at
    // the foot; the table's header on every page it runs over.
    EXPECT_FALSE(QRegularExpression(QStringLiteral("\\n\\s*1\\s*$")).match(title).hasMatch())
        << title.toStdString();
    int tablePages = 0;
    for (int page = 2; page <= pages; ++page) {
        const QString layout = tools->text(path(), page, page).trimmed();
        const QString last = layout.section(QLatin1Char('\n'), -1).trimmed();
        EXPECT_EQ(last, QString::number(page)) << "page " << page;
        EXPECT_FALSE(layout.contains(QStringLiteral("стр."))) << page;
        const QString t = PdfTools::simplified(layout);
        if (t.contains(QStringLiteral("\n1 4 ")) || t.contains(QStringLiteral("\n90 360 ")) ||
            t.contains(QStringLiteral("\n50 200 "))) {
            ++tablePages;
            EXPECT_TRUE(t.contains(QStringLiteral("Перемещение"))) << page;
            EXPECT_TRUE(t.contains(QStringLiteral("Шаг"))) << page;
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

// Both rows of the default table where |α| is 42,27, step 0 and step 90, are the marked ones.
TEST_F(CamReportTest, MarksEveryRowOfTheLargestPressureAngle)
{
    EXPECT_EQ(ValueTable::rowsOfLargestPressureAngle(s_report->input.table, 2),
              (std::vector<std::size_t>{0, 90}));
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
    const QImage page = tools->page(path(), displacement.page + 1, Dpi);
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
bool ink(QRgb p)
{
    return qGray(p) < 128;
}
bool paper(QRgb p)
{
    return qGray(p) > 240;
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
        path = QDir(folder.path()).filePath(QStringLiteral("отчёт.pdf"));
        report = writeReport(GetParam(), path);
    }
    std::optional<PdfTools> tools;
    QTemporaryDir folder;
    QString path;
    WrittenReport report;
};

// The conclusions are drawn from the checks of these data: numbered, in the order of the checks,
// each with its numbers. A design the checks reject is still reported, with what fails.
// The data sets whose conclusions are checked, a part of all those whose report is.
class CamReportConclusionsTest : public CamReportDataTest
{
};

TEST_P(CamReportConclusionsTest, ConcludesFromTheChecksOfItsData)
{
    const Analysis &a = GetParam();
    const QString text = joined(*tools, path, report.rendered.pageCount);
    const qsizetype conclusions = text.lastIndexOf(QStringLiteral(" Выводы "));
    ASSERT_GE(conclusions, 0) << text.toStdString();
    const QString part = text.mid(conclusions);
    qsizetype at = 0;
    for (std::size_t i = 0; i < a.conclusions.size(); ++i) {
        const QString expected =
            QStringLiteral(" %1 ").arg(i + 1) + QString::fromStdString(a.conclusions[i]);
        const qsizetype found = part.indexOf(expected, at);
        EXPECT_GE(found, at) << expected.toStdString() << "\n" << part.toStdString();
        at = std::max(at, found);
    }
    EXPECT_FALSE(part.contains(QStringLiteral(" %1 ").arg(a.conclusions.size() + 1) +
                               QStringLiteral("При φ = 0")))
        << part.toStdString();
}

// Рисунок 5 is the cam of the stated data at φ = 0, run or no run, drawn at exactly the scale its
// caption gives: the roller's centre at d + s(0) on the follower's axis x = e, on the profile.
// A symbol with bars and an index reads as one word: no line of the text ends between its parts.
TEST_P(CamReportDataTest, KeepsTheLargestAngleSymbolOnOneLine)
{
    const QStringList lines =
        tools->text(path, 1, report.rendered.pageCount).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        EXPECT_FALSE(line.endsWith(QLatin1Char('|'))) << line.toStdString();
        EXPECT_FALSE(line.startsWith(QStringLiteral("max")) ||
                     line.startsWith(QStringLiteral("α|")))
            << line.toStdString();
    }
}

TEST_P(CamReportDataTest, DrawsTheMechanismAtTheStartOfTheCycle)
{
    const Analysis &a = GetParam();
    const ValueTable::Data &table = report.input.table;
    EXPECT_EQ(table.minRadius,
              QString::fromUtf8(a.radiusAfterGraphs ? a.radiusAfterGraphs : a.radius).toDouble());
    const QString text = joined(*tools, path, report.rendered.pageCount);
    const MechanismDrawing::Scheme scheme = MechanismDrawing::schemeOf(table);
    const QString caption = QStringLiteral("Рисунок 5 — Кинематическая схема кулачкового механизма "
                                           "в положении φ = 0°, масштаб %1")
                                .arg(scheme.scale.text());
    EXPECT_TRUE(text.contains(caption)) << text.toStdString();
    // An undercut cam says where its figure shows the undercut; the others say nothing of it.
    EXPECT_EQ(text.contains(QStringLiteral("Профиль подрезан: участки центрового профиля")),
              !scheme.profile.undercut.empty());
    EXPECT_EQ(a.name == std::string("undercut_radius54_magnification76"),
              !scheme.profile.undercut.empty());

    ASSERT_EQ(report.rendered.pictures.size(), 1u);
    const PicturePlacement &placement = report.rendered.pictures[0];
    // Exactly at scale: the figure's millimetres are the page's.
    EXPECT_NEAR(placement.millimetres.width(), scheme.size().width(), 0.01);
    EXPECT_NEAR(placement.millimetres.height(), scheme.size().height(), 0.01);

    constexpr int SchemeDpi = 300;
    const QImage page = tools->page(path, placement.page + 1, SchemeDpi);
    ASSERT_FALSE(page.isNull());
    constexpr double twip = Twip::Millimetres;
    // The drawing's own geometry on the page, at the scale it was placed with.
    const double placed = placement.millimetres.width() / scheme.size().width();
    auto onPage = [&](double xTwips, double yTwips) {
        const QPointF figure = scheme.fromTopLeft(scheme.at({xTwips * twip, yTwips * twip}));
        return QPointF((placement.millimetres.left() + figure.x() * placed) * SchemeDpi / 25.4,
                       (placement.millimetres.top() + figure.y() * placed) * SchemeDpi / 25.4);
    };
    const CamMechanism &cam = scheme.cam;
    const double e = table.offset;
    const double y = std::sqrt(table.minRadius * table.minRadius - e * e) + cam.lift(0);
    const double r = cam.rollerRadius();
    // The roller's circle round (e, d + s(0)), the rod going up from it and the profile under
    // it; paper inside the circle, which hides what passes behind the roller.
    for (const double degrees : {0.0, 45.0, 135.0, 180.0, 225.0, 270.0, 315.0}) {
        const double t = degrees * std::numbers::pi / 180;
        const QPointF at = onPage(e + r * std::cos(t), y + r * std::sin(t));
        EXPECT_TRUE(near(page, at, 2, ink)) << "roller at " << degrees << "°";
    }
    // A roller under 1,5 mm across its radius on the page is mostly its outline and its hinge.
    const bool roomInside = r * twip * scheme.scale.factor() * placed >= 1.5;
    for (const double degrees : {60.0, 120.0}) {
        if (!roomInside)
            break;
        const double t = degrees * std::numbers::pi / 180;
        const QPointF at = onPage(e + 0.6 * r * std::cos(t), y + 0.6 * r * std::sin(t));
        EXPECT_TRUE(paper(page.pixel(at.toPoint()))) << "inside the roller at " << degrees << "°";
    }
    EXPECT_TRUE(near(page, onPage(e, y + 3 * r), 2, ink)) << "the rod";
    // Nothing clipped: the figure stays within the text's width.
    EXPECT_GE(placement.millimetres.left(), 30 - 0.01);
    EXPECT_LE(placement.millimetres.right(), 210 - 15 + 0.01);
}

// The pressure angle's chart as the screen plots it: its ±30° lines and its mark at the angle
// of rotation of the largest |α|.
TEST_P(CamReportDataTest, ChartsThePressureAngleAsTheScreenPlotsIt)
{
    const ValueTable::Data &table = report.input.table;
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

// Data sets that give different conclusions.
const Analysis Concluding[] = {
    Analysis{"defaults_no_run",
             "550",
             "0",
             "500",
             false,
             nullptr,
             {"Наибольший угол давления кулачка |α|max = 24,44° при φ = 0° (α = 24,44°) не "
              "превышает допускаемый угол 30°.",
              "Все условия выполняются при r0 ≥ 433,1 твип (7,64 мм), его определяет угол "
              "давления; заданный радиус 550 твип (9,70 мм) достаточен.",
              "ρmin = 515,83 твип (9,10 мм) при φ = 0°: подреза нет, условие R ≤ 0,8·ρmin "
              "выполнено.",
              "При φ = 0 аналог скорости меняется скачком на 500,00 твип: жёсткий удар"}},
    Analysis{"radius700_offset200_magnification300",
             "700",
             "200",
             "300",
             true,
             nullptr,
             {"Наибольший угол давления кулачка |α|max = 27,55° при φ = 360° (α = −27,55°) не "
              "превышает допускаемый угол 30°.",
              "Все условия выполняются при r0 ≥ 638,4 твип (11,26 мм), его определяет угол "
              "давления; заданный радиус 700 твип (12,35 мм) достаточен.",
              "ρmin = 684,02 твип (12,07 мм) при φ = 0°: подреза нет",
              "При φ = 0 аналог скорости меняется скачком на 300,00 твип: жёсткий удар"}},
    // The centre curve's smallest radius of curvature is under the roller's.
    Analysis{"undercut_radius54_magnification76",
             "54",
             "0",
             "76",
             true,
             nullptr,
             {"Наибольший угол давления кулачка |α|max = 35,13° при φ = 0° (α = 35,13°) "
              "превышает допускаемый угол 30°.",
              "Все условия выполняются при r0 ≥ 67,6 твип (1,19 мм), его определяет условие "
              "кривизны R ≤ 0,8·ρmin; заданный радиус 54 твип (0,95 мм) мал, его надо "
              "увеличить.",
              "ρmin = 49,60 твип (0,87 мм) при φ = 0°: профиль подрезан (ρmin < R), условие "
              "R ≤ 0,8·ρmin не выполнено.",
              "При φ = 0 аналог скорости меняется скачком на 76,00 твип: жёсткий удар"}},
    // The radius the checks ask for is beyond what the window takes with this
    // magnification.
    Analysis{"beyond_the_window_87_86_1849",
             "87",
             "86",
             "1849",
             true,
             nullptr,
             {"Наибольший угол давления кулачка |α|max = 89,25° при φ = 360° (α = −89,25°) "
              "превышает допускаемый угол 30°.",
              "Все условия выполняются при r0 ≥ 1752,4 твип (30,91 мм), его определяет угол "
              "давления; заданный радиус 87 твип (1,53 мм) мал, его надо увеличить. Окно "
              "исходных данных такого радиуса при этом увеличении не примет."}},
};
// Further data sets whose figures are checked.
const Analysis Drawn[] = {
    Analysis{"radius_edited_after_the_graphs", "550", "0", "500", true, "700"},
    // −60,05° at φ = 360°: the mark at the last step's angle, not at its number.
    Analysis{"offset300", "550", "300", "500", true, nullptr},
};

std::string nameOf(const testing::TestParamInfo<Analysis> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Conclusions, CamReportConclusionsTest, testing::ValuesIn(Concluding),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(DataSets, CamReportDataTest,
                         testing::Values(Concluding[0], Concluding[1], Concluding[2], Concluding[3],
                                         Drawn[0], Drawn[1]),
                         nameOf);

} // namespace
