// The table of values as a workbook, read by the programs that open it: openpyxl for what is in
// its cells and parts, LibreOffice Calc under two languages for its numbers and charts.
#include "spreadsheetfixtures.h"
#include "valuetablexlsx.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <clocale>
#include <cmath>
#include <string>

namespace {

using namespace ValueTable::TableLayout;

const QDateTime Created(QDate(2026, 3, 14), QTime(10, 30), QTimeZone::utc());

// A table with awkward numbers in it, and its largest |α| in two rows of opposite signs.
ValueTable::Data awkwardTable()
{
    ValueTable::Data data = sineLaw(550.25, -300, 500);
    const double awkward[] = {0.1, 1.0 / 3.0, -0.0, 1e-300, -2.5e17, 123456.78901234567, 7};
    for (std::size_t k = 0; k < std::size(awkward); ++k)
        data.rows[k + 30].accelerationAnalogue = awkward[k];
    data.rows[10].pressureAngleDegrees = -75.5;
    data.rows[50].pressureAngleDegrees = 75.5;
    // Shown with two decimals, the first reads as the largest and is marked, the second not.
    data.rows[70].pressureAngleDegrees = 75.4961;
    data.rows[71].pressureAngleDegrees = -75.494;
    return data;
}

// The values of a row in the order of the sheet's columns.
std::array<double, 6> columnsOf(const ValueTable::Row &row)
{
    return {double(row.step),     row.angleDegrees,         row.lift,
            row.velocityAnalogue, row.accelerationAnalogue, row.pressureAngleDegrees};
}

// The workbook written into a folder of the test's, under the C library's locale of the test's
// choice (a Qt program runs under the user's).
class WorkbookTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString write(const ValueTable::Data &data, const char *cLocale = "C")
    {
        const std::string previous = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, cLocale))
            ADD_FAILURE() << "no locale " << cLocale;
        const ValueTable::Workbook workbook =
            ValueTable::xlsx(data, {QStringLiteral("kamvel 1.0"), Created});
        std::setlocale(LC_ALL, previous.c_str());
        EXPECT_TRUE(workbook.failure.isEmpty()) << workbook.failure.toStdString();
        const QString path = folder.filePath(QStringLiteral("kamvel-таблица.xlsx"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(workbook.bytes);
        return path;
    }

    QTemporaryDir folder;
};

// Under a locale with a decimal comma, as kamvel runs for a Russian user: openpyxl would not
// even open a workbook whose XML took the comma.
TEST_F(WorkbookTest, OpenpyxlReadsNumbersTypedAndTheSheetsParts)
{
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        GTEST_SKIP() << "Debian's python3 is not installed";
    const ValueTable::Data data = awkwardTable();
    const QString path = write(data, "ru_RU.UTF-8");
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(READ_WORKBOOK_SCRIPT), path});
    ASSERT_TRUE(reader.waitForFinished(60000));
    const QByteArray errors = reader.readAllStandardError();
    if (errors.contains("No module named 'openpyxl'"))
        GTEST_SKIP() << "openpyxl is not installed (Debian's python3-openpyxl has it)";
    ASSERT_EQ(reader.exitCode(), 0) << errors.toStdString();
    const QJsonObject book = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();

    EXPECT_EQ(book[QStringLiteral("sheets")].toArray(),
              (QJsonArray{ValueTable::TableSheetName, ValueTable::ChartSheetName}));
    EXPECT_EQ(book[QStringLiteral("title")].toString(), QStringLiteral("Таблица значений"));
    EXPECT_EQ(book[QStringLiteral("creator")].toString(), QStringLiteral("kamvel 1.0"));
    EXPECT_EQ(book[QStringLiteral("created")].toString(), QStringLiteral("2026-03-14T10:30:00"));
    // Everything above the first row of numbers stays on top, the header's filter over the rows.
    EXPECT_EQ(book[QStringLiteral("freeze")].toString(), QStringLiteral("A7"));
    EXPECT_EQ(book[QStringLiteral("autofilter")].toString(), QStringLiteral("A6:F97"));

    const QJsonArray rows = book[QStringLiteral("rows")].toArray();
    const auto cell = [&rows](int row, int column) {
        return rows[row].toArray()[column].toObject();
    };
    const double inputs[] = {data.minRadius, data.offset, data.magnification};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(cell(k, 2)[QStringLiteral("type")].toString(), QStringLiteral("n"));
        EXPECT_EQ(cell(k, 2)[QStringLiteral("value")].toDouble(), inputs[k]);
        EXPECT_EQ(cell(k, 3)[QStringLiteral("value")].toString(), QStringLiteral("твип"));
    }
    EXPECT_EQ(cell(3, 2)[QStringLiteral("value")].toString(), data.law);

    const QJsonObject widths = book[QStringLiteral("widths")].toObject();
    for (int c = 0; c < 6; ++c) {
        const QJsonObject header = cell(HeaderRow, c);
        const QString text = header[QStringLiteral("value")].toString();
        EXPECT_TRUE(header[QStringLiteral("bold")].toBool()) << c;
        EXPECT_TRUE(c == 0 || text.contains(QStringLiteral(", град")) ||
                    text.contains(QStringLiteral(", твип")))
            << "no unit in " << text.toStdString();
        EXPECT_GE(widths[QString(QChar(u'A' + c))].toDouble(), text.size()) << c;
    }

    const ValueTable::Extreme extreme = ValueTable::largestPressureAngle(data);
    for (int i = 0; i <= Diagrams::LastStep; ++i) {
        const std::array<double, 6> expected = columnsOf(data.rows[std::size_t(i)]);
        const int r = FirstDataRow + i;
        for (int c = 0; c < 6; ++c) {
            const QJsonObject read = cell(r, c);
            ASSERT_EQ(read[QStringLiteral("type")].toString(), QStringLiteral("n"))
                << "step " << i << " column " << c;
            EXPECT_TRUE(sameTo15Digits(read[QStringLiteral("value")].toDouble(), expected[c]))
                << "step " << i << " column " << c;
            EXPECT_EQ(read[QStringLiteral("format")].toString(),
                      c == 0 ? QStringLiteral("0") : QStringLiteral("0.00"));
        }
        const bool highlighted = !cell(r, 0)[QStringLiteral("fill")].isNull();
        EXPECT_EQ(highlighted, i == 10 || i == 50 || i == 70) << "step " << i;
        EXPECT_EQ(highlighted, !cell(r, 5)[QStringLiteral("fill")].isNull()) << "step " << i;
    }
    EXPECT_EQ(cell(LargestRow, 0)[QStringLiteral("value")].toString(),
              QStringLiteral("Наибольший по модулю угол давления, град"));
    EXPECT_EQ(cell(LargestRow, 5)[QStringLiteral("value")].toDouble(), 75.5);
    EXPECT_EQ(cell(LargestRow + 1, 5)[QStringLiteral("value")].toDouble(),
              extreme.row->angleDegrees);
    EXPECT_EQ(extreme.row->angleDegrees, 40);
}

struct CalcCase
{
    const char *name;
    const char *locale; // the language of the spreadsheet that opens the workbook
};

class WorkbookInCalcTest : public WorkbookTest, public testing::WithParamInterface<CalcCase>
{
};

// A chart's cell ranges in a flat OpenDocument file, the sheet's quotes unescaped.
QStringList chartValueRanges(const QByteArray &fods)
{
    QStringList ranges;
    static const QRegularExpression values(
        QStringLiteral("chart:values-cell-range-address=\"([^\"]*)\""));
    for (const auto &match : values.globalMatch(QString::fromUtf8(fods)))
        ranges.append(match.captured(1).replace(QStringLiteral("&apos;"), QStringLiteral("'")));
    return ranges;
}

TEST_P(WorkbookInCalcTest, OpensWithTypedNumbersAndChartsOfTheTablesCells)
{
    if (sofficePath().isEmpty())
        GTEST_SKIP() << NoCalc;
    const ValueTable::Data data = awkwardTable();
    const QString path = write(data);
    bool finished = false;
    const QByteArray said = convertWithCalc(path, QStringLiteral("fods"), folder.path(),
                                            QString::fromLatin1(GetParam().locale), {}, &finished);
    ASSERT_TRUE(finished) << said.toStdString();
    QFile converted(folder.filePath(QStringLiteral("kamvel-таблица.fods")));
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly)) << said.toStdString();
    const QByteArray fods = converted.readAll();
    const Sheet sheet = readFlatSpreadsheet(fods);

    ASSERT_GT(sheet.size(), std::size_t(LastDataRow));
    ASSERT_EQ(sheet[HeaderRow].size(), 6u);
    EXPECT_EQ(sheet[HeaderRow][5].text, QStringLiteral("Угол давления α, град"));
    for (int i = 0; i <= Diagrams::LastStep; ++i) {
        const auto &row = sheet[std::size_t(FirstDataRow + i)];
        const std::array<double, 6> expected = columnsOf(data.rows[std::size_t(i)]);
        ASSERT_EQ(row.size(), 6u) << "step " << i;
        for (std::size_t c = 0; c < 6; ++c) {
            EXPECT_EQ(row[c].type, QStringLiteral("float"))
                << "step " << i << " column " << c << ": " << row[c].text.toStdString();
            EXPECT_TRUE(sameTo15Digits(row[c].value, expected[c]))
                << "step " << i << " column " << c;
        }
    }

    EXPECT_EQ(fods.count("<chart:chart "), 4);
    // The curves are the columns of the first sheet; the pressure angle has its two limits.
    const QString sheetName = QStringLiteral("'%1'.").arg(ValueTable::TableSheetName);
    const QStringList ranges = chartValueRanges(fods);
    ASSERT_EQ(ranges.size(), 6) << ranges.join(QLatin1Char(' ')).toStdString();
    for (int k = 0; k < 4; ++k) {
        const QString column(QChar(u'C' + k));
        EXPECT_EQ(ranges[k], QStringLiteral("%1%2%3:%1%2%4").arg(sheetName, column).arg(7).arg(97));
    }
    for (const QString &range : ranges)
        EXPECT_TRUE(range.startsWith(sheetName)) << range.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, WorkbookInCalcTest,
                         testing::Values(CalcCase{"C", "C"}, CalcCase{"ru_RU", "ru_RU.UTF-8"}),
                         [](const testing::TestParamInfo<CalcCase> &info) {
                             return std::string(info.param.name);
                         });

// Calc draws the chart sheet: the displacement chart, the first, at the top left, shows a
// blue curve rising from the left edge of its plot to the middle and falling to the right edge.
TEST_F(WorkbookTest, CalcDrawsTheDisplacementCurve)
{
    if (sofficePath().isEmpty())
        GTEST_SKIP() << NoCalc;
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed (Debian's poppler-utils has it)";
    const QString path = write(sineLaw(550, 0, 500));
    bool finished = false;
    // Each sheet on one page: the charts are the second.
    const QByteArray said = convertWithCalc(
        path,
        QStringLiteral(
            "pdf:calc_pdf_Export:{\"SinglePageSheets\":{\"type\":\"boolean\",\"value\":\"true\"}}"),
        folder.path(), QStringLiteral("ru_RU.UTF-8"), {}, &finished);
    ASSERT_TRUE(finished) << said.toStdString();
    const QString pdf = folder.filePath(QStringLiteral("kamvel-таблица.pdf"));
    const QString prefix = folder.filePath(QStringLiteral("charts"));
    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                            QStringLiteral("2"), QStringLiteral("-r"), QStringLiteral("60"),
                            QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
    ASSERT_TRUE(render.waitForFinished(60000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());

    // The blue of the curve, smoothed at its edges, in the top left quarter of the page.
    int left = page.width(), right = -1, top = page.height(), bottom = -1, count = 0;
    for (int y = 0; y < page.height() / 2; ++y)
        for (int x = 0; x < page.width() / 2; ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.blue() < 180 || c.red() > 120 || c.green() > 120)
                continue;
            ++count;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    ASSERT_GT(count, 200) << "no curve drawn";
    const int middle = (left + right) / 2;
    // Where the curve is highest and at its ends: the sine's arc.
    int highestAt = -1;
    for (int y = top; y <= bottom && highestAt < 0; ++y)
        for (int x = left; x <= right; ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.blue() >= 180 && c.red() <= 120 && c.green() <= 120) {
                highestAt = x;
                break;
            }
        }
    EXPECT_GT(right - left, page.width() / 4) << "the curve spans the plot";
    EXPECT_GT(bottom - top, page.height() / 10) << "the curve rises";
    EXPECT_NEAR(highestAt, middle, (right - left) / 10) << "the top of the arc is at 180°";
}

} // namespace
