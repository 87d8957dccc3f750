// The table of values as a workbook, read by the programs that open it: openpyxl for what is in
// its cells and parts, LibreOffice Calc under two languages for its numbers and charts.
#include "cammechanism.h"
#include "designcheck.h"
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
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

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

    // What readworkbook.py read, or nothing and the reason to skip with.
    std::optional<QJsonObject> readWithOpenpyxl(const QString &path, std::string *skipped)
    {
        if (!QFile::exists(QStringLiteral("/usr/bin/python3"))) {
            *skipped = "Debian's python3 is not installed";
            return std::nullopt;
        }
        QProcess reader;
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(READ_WORKBOOK_SCRIPT), path});
        EXPECT_TRUE(reader.waitForFinished(60000));
        const QByteArray errors = reader.readAllStandardError();
        if (errors.contains("No module named 'openpyxl'")) {
            *skipped = "openpyxl is not installed (Debian's python3-openpyxl has it)";
            return std::nullopt;
        }
        EXPECT_EQ(reader.exitCode(), 0) << errors.toStdString();
        return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    }

    QTemporaryDir folder;
};

// A cell of the rows readworkbook.py gives.
QJsonObject cellOf(const QJsonArray &rows, int row, int column)
{
    return rows[row].toArray()[column].toObject();
}

// Under a locale with a decimal comma, as kamvel runs for a Russian user: openpyxl would not
// even open a workbook whose XML took the comma.
TEST_F(WorkbookTest, OpenpyxlReadsNumbersTypedAndTheSheetsParts)
{
    const ValueTable::Data data = awkwardTable();
    std::string skipped;
    const std::optional<QJsonObject> read = readWithOpenpyxl(write(data, "ru_RU.UTF-8"), &skipped);
    if (!read)
        GTEST_SKIP() << skipped;
    const QJsonObject &book = *read;

    EXPECT_EQ(book[QStringLiteral("sheets")].toArray(),
              (QJsonArray{ValueTable::TableSheetName, ValueTable::ChartSheetName,
                          ValueTable::CamSheetName}));
    EXPECT_EQ(book[QStringLiteral("title")].toString(), QStringLiteral("Таблица значений"));
    EXPECT_EQ(book[QStringLiteral("creator")].toString(), QStringLiteral("kamvel 1.0"));
    EXPECT_EQ(book[QStringLiteral("created")].toString(), QStringLiteral("2026-03-14T10:30:00"));
    // Everything above the first row of numbers stays on top, the header's filter over the rows.
    EXPECT_EQ(book[QStringLiteral("freeze")].toString(), QStringLiteral("A7"));
    EXPECT_EQ(book[QStringLiteral("autofilter")].toString(), QStringLiteral("A6:F97"));

    const QJsonArray rows = book[QStringLiteral("rows")].toArray();
    const auto cell = [&rows](int row, int column) { return cellOf(rows, row, column); };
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

// The sheet of the cam holds, at the table's angles, the law in the cam's own angle and the
// pressure angle worked from it, with an offset to the left so that α's sign shows; ρ is the
// mechanism's. Typed numbers, whatever the locale the workbook was written under.
TEST_F(WorkbookTest, OpenpyxlReadsTheCamAsItTurnsAtTheTablesAngles)
{
    const ValueTable::Data data = awkwardTable();
    std::string skipped;
    const std::optional<QJsonObject> read = readWithOpenpyxl(write(data, "ru_RU.UTF-8"), &skipped);
    if (!read)
        GTEST_SKIP() << skipped;
    namespace Cam = ValueTable::CamLayout;
    const QJsonArray rows = (*read)[QStringLiteral("cam")].toArray();
    const auto cell = [&rows](int row, int column) { return cellOf(rows, row, column); };
    EXPECT_EQ((*read)[QStringLiteral("camFreeze")].toString(), QStringLiteral("A6"));

    const QString why = cell(Cam::WhyOtherAngleRow, 0)[QStringLiteral("value")].toString();
    for (const char *part : {"ds/dφ", "v = ds/dx", "x = φ/2", "вдвое", "Таблица значений"})
        EXPECT_TRUE(why.contains(QString::fromUtf8(part)))
            << part << " not in " << why.toStdString();
    EXPECT_TRUE(cell(Cam::StraightNoteRow, 0)[QStringLiteral("value")].toString().contains(
        QStringLiteral("ρ бесконечен и ячейка пуста")));
    const char *const units[Cam::Columns] = {", град", ", твип", ", твип/рад", ", град", ", твип"};
    const char *const symbols[Cam::Columns] = {"φ", "s", "ds/dφ", "α", "ρ"};
    for (int c = 0; c < Cam::Columns; ++c) {
        const QJsonObject header = cell(Cam::HeaderRow, c);
        const QString text = header[QStringLiteral("value")].toString();
        EXPECT_TRUE(header[QStringLiteral("bold")].toBool()) << c;
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(units[c])) &&
                    text.contains(QString::fromUtf8(symbols[c])))
            << text.toStdString();
    }

    const double m = data.magnification, e = data.offset;
    const double d = std::sqrt(data.minRadius * data.minRadius - e * e);
    const CamMechanism cam = CamMechanism::of(data);
    for (int i = 0; i <= Diagrams::LastStep; ++i) {
        const double phi = 4.0 * i * std::numbers::pi / 180;
        const double s = m * std::sin(phi / 2), rate = m / 2 * std::cos(phi / 2);
        const double rho = cam.pitchCurvatureRadius(phi);
        const double expected[Cam::Columns] = {
            4.0 * i, s, rate, std::atan((rate - e) / (d + s)) * 180 / std::numbers::pi, rho};
        for (int c = 0; c < Cam::Columns; ++c) {
            const QJsonObject read = cell(Cam::FirstDataRow + i, c);
            if (c == 4 && !std::isfinite(rho)) {
                EXPECT_TRUE(read[QStringLiteral("value")].isNull()) << "step " << i;
                continue;
            }
            ASSERT_EQ(read[QStringLiteral("type")].toString(), QStringLiteral("n"))
                << "step " << i << " column " << c;
            EXPECT_NEAR(read[QStringLiteral("value")].toDouble(), expected[c],
                        1e-12 * std::max(1.0, std::abs(expected[c])))
                << "step " << i << " column " << c;
            EXPECT_EQ(read[QStringLiteral("format")].toString(),
                      c == 0 ? QStringLiteral("0") : QStringLiteral("0.00"));
        }
    }
    // The first sheet's α takes the lab's v, twice ds/dφ: at φ = 0 the two differ.
    EXPECT_GT(std::abs(data.rows[0].pressureAngleDegrees -
                       cell(Cam::FirstDataRow, 3)[QStringLiteral("value")].toDouble()),
              1);

    for (int k = 0; k < 2; ++k) {
        const int r = Cam::LimitsHeaderRow + 1 + k;
        EXPECT_EQ(cell(r, 0)[QStringLiteral("value")].toDouble(), 360.0 * k);
        EXPECT_EQ(cell(r, 1)[QStringLiteral("value")].toDouble(),
                  DesignCheck::AllowedPressureAngleDegrees);
        EXPECT_EQ(cell(r, 2)[QStringLiteral("value")].toDouble(),
                  -DesignCheck::AllowedPressureAngleDegrees);
    }
}

// How each sheet prints, as a spreadsheet reads it from the file: the tables one A4 portrait
// page wide with their header rows repeated, the charts on landscape pages broken between them
// and taken across first, so that they print in their order.
TEST_F(WorkbookTest, OpenpyxlReadsHowEachSheetPrints)
{
    std::string skipped;
    const std::optional<QJsonObject> read = readWithOpenpyxl(write(sineLaw(550, 0, 500)), &skipped);
    if (!read)
        GTEST_SKIP() << skipped;
    const QJsonObject pages = (*read)[QStringLiteral("pages")].toObject();
    const auto page = [&pages](const QString &sheet) { return pages[sheet].toObject(); };
    const QString sheets[] = {ValueTable::TableSheetName, ValueTable::ChartSheetName,
                              ValueTable::CamSheetName};
    for (const QString &sheet : sheets) {
        const QJsonObject setup = page(sheet);
        EXPECT_EQ(setup[QStringLiteral("paper")].toInt(), 9) << "A4";
        EXPECT_EQ(setup[QStringLiteral("header")].toString(), sheet);
        EXPECT_TRUE(setup[QStringLiteral("footer")].toString().contains(QStringLiteral("&P")));
        const bool charts = sheet == ValueTable::ChartSheetName;
        EXPECT_EQ(setup[QStringLiteral("orientation")].toString(),
                  charts ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        EXPECT_EQ(setup[QStringLiteral("fit")].toBool(), !charts) << sheet.toStdString();
    }
    for (const QString &sheet : {sheets[0], sheets[2]}) {
        EXPECT_EQ(page(sheet)[QStringLiteral("fitWide")].toInt(), 1);
        EXPECT_EQ(page(sheet)[QStringLiteral("fitTall")].toInt(), 0);
    }
    EXPECT_EQ(page(sheets[0])[QStringLiteral("titleRows")].toString(), QStringLiteral("$6:$6"));
    EXPECT_EQ(page(sheets[2])[QStringLiteral("titleRows")].toString(), QStringLiteral("$5:$5"));
    // The cam's chart starts a page below its table.
    EXPECT_EQ(page(sheets[2])[QStringLiteral("rowBreaks")].toArray(),
              QJsonArray{ValueTable::CamLayout::ChartRow});

    const QJsonObject charts = page(sheets[1]);
    EXPECT_EQ(charts[QStringLiteral("rowBreaks")].toArray(), QJsonArray{20});
    EXPECT_EQ(charts[QStringLiteral("columnBreaks")].toArray(), QJsonArray{11});
    EXPECT_EQ(charts[QStringLiteral("order")].toString(), QStringLiteral("overThenDown"));
    EXPECT_EQ(charts[QStringLiteral("area")].toArray(), QJsonArray{QStringLiteral("$A$1:$V$39")});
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

    EXPECT_EQ(fods.count("<chart:chart "), 5);
    // The curves are the columns of the first sheet; the pressure angle has its two limits. The
    // cam's α and its limits are the columns of its own sheet.
    const QString sheetName = QStringLiteral("'%1'.").arg(ValueTable::TableSheetName);
    const QStringList ranges = chartValueRanges(fods);
    ASSERT_EQ(ranges.size(), 9) << ranges.join(QLatin1Char(' ')).toStdString();
    for (int k = 0; k < 4; ++k) {
        const QString column(QChar(u'C' + k));
        EXPECT_EQ(ranges[k], QStringLiteral("%1%2%3:%1%2%4").arg(sheetName, column).arg(7).arg(97));
    }
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(ranges[k].startsWith(sheetName)) << ranges[k].toStdString();
    // A sheet's name without a space is not quoted.
    const QString camSheet = ValueTable::CamSheetName + QLatin1Char('.');
    const int limits = ValueTable::CamLayout::LimitsHeaderRow + 2; // 1-based
    EXPECT_EQ(
        ranges.mid(6),
        (QStringList{QStringLiteral("%1D6:%1D96").arg(camSheet),
                     QStringLiteral("%1B%2:%1B%3").arg(camSheet).arg(limits).arg(limits + 1),
                     QStringLiteral("%1C%2:%1C%3").arg(camSheet).arg(limits).arg(limits + 1)}));
}

// A printed page: its text, and its picture at 50 dpi. The text holds what Calc clipped away
// as well (the part of the next chart that would fall on the page), so what shows is read from
// the picture.
struct PrintedPage
{
    QString text;
    QImage picture;
};

std::vector<PrintedPage> readPages(const QString &pdf, const QString &folder, QString *failure)
{
    QProcess text, render;
    text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
               {pdf, QStringLiteral("-")});
    const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
    render.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                 {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), pdf, prefix});
    if (!text.waitForFinished(60000) || !render.waitForFinished(60000) || text.exitCode() != 0 ||
        render.exitCode() != 0) {
        *failure = QString::fromUtf8(text.readAllStandardError() + render.readAllStandardError());
        return {};
    }
    // pdftotext ends each page with a form feed; pdftoppm numbers the pictures with as many
    // digits as the last needs, so that their names sort in the pages' order.
    QStringList texts = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    texts.removeLast();
    const QStringList pictures =
        QDir(folder).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    if (pictures.size() != texts.size()) {
        *failure =
            QStringLiteral("%1 pages of text, %2 pictures").arg(texts.size()).arg(pictures.size());
        return {};
    }
    std::vector<PrintedPage> pages;
    for (int k = 0; k < texts.size(); ++k)
        pages.push_back({texts[k], QImage(QDir(folder).filePath(pictures[k]))});
    return pages;
}

bool isInk(const QImage &picture, int x, int y)
{
    return qGray(picture.pixel(x, y)) < 230; // a chart's thin grey border is ink
}

bool isCurveBlue(QRgb pixel)
{
    return qBlue(pixel) >= 180 && qRed(pixel) <= 120 && qGreen(pixel) <= 120;
}

// The frames of whole charts on a page: two long horizontal lines of the same extent joined at
// both ends by unbroken vertical lines, those that overlap taken as one. A chart cut by the page's
// edge or by a break lacks the side where it was cut.
std::vector<QRect> chartFrames(const QImage &picture)
{
    struct Line
    {
        int y, left, right;
    };
    std::vector<Line> lines;
    for (int y = 0; y < picture.height(); ++y) {
        Line longest{y, 0, -1};
        for (int x = 0; x < picture.width();) {
            if (!isInk(picture, x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < picture.width() && isInk(picture, x, y))
                ++x;
            if (x - 1 - start > longest.right - longest.left)
                longest = {y, start, x - 1};
        }
        if (longest.right - longest.left >= picture.width() * 3 / 10)
            lines.push_back(longest);
    }
    std::vector<QRect> frames;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const Line &top = lines[i], &bottom = lines[j];
            if (std::abs(top.left - bottom.left) > 1 || std::abs(top.right - bottom.right) > 1 ||
                bottom.y - top.y < picture.height() * 15 / 100)
                continue;
            int covered = picture.height();
            for (const int x : {top.left, top.right}) {
                int inked = 0;
                for (int y = top.y; y <= bottom.y; ++y)
                    inked += isInk(picture, x, y);
                covered = std::min(covered, inked);
            }
            if (covered < (bottom.y - top.y + 1) * 98 / 100)
                continue;
            // A line drawn over two rows of pixels gives the same frame twice, a pixel apart.
            const QRect frame(QPoint(top.left, top.y), QPoint(top.right, bottom.y));
            const auto same =
                std::find_if(frames.begin(), frames.end(),
                             [&frame](const QRect &found) { return found.intersects(frame); });
            if (same == frames.end())
                frames.push_back(frame);
            else
                *same |= frame;
        }
    return frames;
}

// Where the page shows the blue of a curve: the bounds of those pixels, empty if none.
QRect curveBounds(const QImage &picture)
{
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (isCurveBlue(picture.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Calc prints the workbook as the file asks under either language: each sheet's pages carry
// its title and their number of all; the tables' pages each hold every column under the
// repeated header (no column split onto a page of its own); each chart shows whole on a page
// of its own, its curve inside its frame, and the cam's chart on the last page of its sheet.
TEST_P(WorkbookInCalcTest, PrintsTablesOnePageWideAndEachChartOnAPage)
{
    if (sofficePath().isEmpty())
        GTEST_SKIP() << NoCalc;
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP()
            << "pdftotext and pdftoppm are not installed (Debian's poppler-utils has them)";
    const QString path = write(sineLaw(550, 0, 500));
    bool finished = false;
    const QByteArray said = convertWithCalc(path, QStringLiteral("pdf"), folder.path(),
                                            QString::fromLatin1(GetParam().locale), {}, &finished);
    ASSERT_TRUE(finished) << said.toStdString();
    QString failure;
    const std::vector<PrintedPage> pages =
        readPages(folder.filePath(QStringLiteral("kamvel-таблица.pdf")), folder.path(), &failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

    const QStringList tableHeaders = {QStringLiteral("Шаг"),
                                      QStringLiteral("Угол поворота φ, град"),
                                      QStringLiteral("Перемещение s, твип"),
                                      QStringLiteral("Аналог скорости v, твип"),
                                      QStringLiteral("Аналог ускорения a, твип"),
                                      QStringLiteral("Угол давления α, град")};
    // The cam's headers wrap in their narrower columns: a word of each.
    const QStringList camHeaders = {QStringLiteral("Угол поворота"), QStringLiteral("Перемещение"),
                                    QStringLiteral("ds/dφ"), QStringLiteral("Угол давления"),
                                    QStringLiteral("Радиус кривизны")};
    std::map<QString, std::vector<const PrintedPage *>> sheets;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const QString &text = pages[k].text;
        EXPECT_TRUE(text.contains(QStringLiteral("Страница %1 из %2").arg(k + 1).arg(pages.size())))
            << "page " << k + 1;
        sheets[text.section(QLatin1Char('\n'), 0, 0).trimmed()].push_back(&pages[k]);
    }
    ASSERT_EQ(sheets.size(), 3u) << "every page begins with its sheet's title";
    const auto landscape = [](const PrintedPage *page) {
        return page->picture.width() > page->picture.height();
    };

    const auto &table = sheets[ValueTable::TableSheetName];
    EXPECT_EQ(table.size(), 2u);
    for (const PrintedPage *page : table) {
        EXPECT_FALSE(landscape(page));
        for (const QString &header : tableHeaders)
            EXPECT_TRUE(page->text.contains(header)) << header.toStdString();
    }

    const auto &charts = sheets[ValueTable::ChartSheetName];
    ASSERT_EQ(charts.size(), 4u);
    const QString chartTitles[] = {
        QStringLiteral("Перемещение толкателя"), QStringLiteral("Аналог скорости"),
        QStringLiteral("Аналог ускорения"), QStringLiteral("Угол давления")};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(landscape(charts[k])) << "chart " << k + 1;
        EXPECT_TRUE(charts[k]->text.contains(chartTitles[k])) << "chart " << k + 1;
        const std::vector<QRect> frames = chartFrames(charts[k]->picture);
        ASSERT_EQ(frames.size(), 1u) << "chart " << k + 1;
        const QRect curve = curveBounds(charts[k]->picture);
        EXPECT_FALSE(curve.isEmpty()) << "chart " << k + 1;
        EXPECT_TRUE(frames[0].contains(curve)) << "chart " << k + 1;
    }

    const auto &cam = sheets[ValueTable::CamSheetName];
    ASSERT_GE(cam.size(), 2u);
    for (std::size_t k = 0; k < cam.size(); ++k) {
        EXPECT_FALSE(landscape(cam[k]));
        for (const QString &header : camHeaders)
            EXPECT_TRUE(cam[k]->text.contains(header)) << header.toStdString();
        const bool last = k + 1 == cam.size();
        const QRect curve = curveBounds(cam[k]->picture);
        EXPECT_EQ(curve.isEmpty(), !last) << "the chart on a page of its own, the last";
        if (!last)
            continue;
        const std::vector<QRect> frames = chartFrames(cam[k]->picture);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_TRUE(frames[0].contains(curve));
    }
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
