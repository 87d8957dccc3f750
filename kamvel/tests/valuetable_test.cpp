/*
 * Checks the table that ValueTable::csv writes, both as bytes and as a spreadsheet program sees
 * it. Most tests build values with sineLaw and turn them into CSV, then either parse it back into
 * records or have LibreOffice Calc convert it and read its cells. Both routes expect one layout:
 * four input lines, a line of captions, steps 0 to 90 at indexes 5 to 95, and a last line with the
 * largest pressure angle. The shape is asserted first, so that a malformed table ends the test
 * before it is indexed by position. The remaining tests call the number, degree and largest-angle
 * functions directly.
 */
#include "csvrecords.h"
#include "spreadsheetfixtures.h"
#include "valuetablecsv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A locale to save under and the two characters its table must use. The expected characters are
// spelled out here, so the dialect is checked against them and not against itself.
struct LocaleCase
{
    const char *name;
    QLocale locale;
    char separator;
    char decimal;
};

// The name becomes the suffix of the test's name, where GoogleTest accepts only letters, digits
// and underscores; it must also differ between cases.
std::string localeCaseName(const testing::TestParamInfo<LocaleCase> &info)
{
    return info.param.name;
}

class ValueTableCsvTest : public testing::TestWithParam<LocaleCase>
{
protected:
    // Writes the table under the case's locale and splits it at that case's separator. The first 3
    // bytes, the UTF-8 byte-order mark, are cut off, since otherwise they would stick to the first
    // caption.
    Records read(const ValueTable::Data &data)
    {
        bytes = ValueTable::csv(data, GetParam().locale);
        return parseCsv(bytes.mid(3), QString(QLatin1Char(GetParam().separator)));
    }
    // The raw output of the latest read(), mark included, for tests that look at quoting, line
    // ends or another way of splitting. It is empty until read() is called and replaced by each
    // call.
    QByteArray bytes;
};

TEST_P(ValueTableCsvTest, IsAUtf8TableWithCrlfLinesInTheLocalesDialect)
{
    const LocaleCase c = GetParam();
    const ValueTable::Dialect dialect = ValueTable::dialectFor(c.locale);
    EXPECT_EQ(dialect.fieldSeparator, c.separator);
    EXPECT_EQ(dialect.decimalSeparator, c.decimal);

    const Records records = read(sineLaw(550, 0, 500));
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Equal counts here and on the next line mean that no line feed or carriage return stands
    // outside a CRLF pair.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));

    ASSERT_TRUE(hasValueTableShape(records));
    const QStringList captions = {QStringLiteral("Минимальный радиус кулачка"),
                                  QStringLiteral("Дезаксиал"), QStringLiteral("Увеличение"),
                                  QStringLiteral("Закон движения")};
    const QStringList values = {QStringLiteral("550"), QStringLiteral("0"), QStringLiteral("500"),
                                QStringLiteral("y=Sin(x)")};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(records[std::size_t(k)], (QStringList{captions[k], values[k]}));
    ASSERT_EQ(records[4].size(), 6);
    EXPECT_EQ(records[4][0], QStringLiteral("Шаг"));
    EXPECT_EQ(records[4][5], QStringLiteral("Угол давления, град"));
    // A full turn in 90 steps makes 4 degrees a step, so step 45 must read exactly 180 and step 90
    // exactly 360.
    for (int i = 0; i <= 90; ++i) {
        const QStringList &row = records[std::size_t(5 + i)];
        ASSERT_EQ(row.size(), 6) << i;
        EXPECT_EQ(row[0], QString::number(i));
        EXPECT_EQ(parseNumber(row[1], QLatin1Char(c.decimal)), 4.0 * i);
    }
    EXPECT_EQ(records.back().size(), 4);
}

TEST_P(ValueTableCsvTest, NumbersReadBackExactly)
{
    const QChar decimal = QLatin1Char(GetParam().decimal);
    ValueTable::Data data = sineLaw(550, -300, 500);
    // Values that shortened or fixed-point output would spoil: fractions with no finite binary
    // form, a negative zero, very small and very large magnitudes, and 17 significant digits. They
    // replace the accelerations of steps 0 to 6.
    const double awkward[] = {0.1, 1.0 / 3.0, -0.0, 1e-300, -2.5e17, 123456.78901234567, 7};
    for (std::size_t k = 0; k < std::size(awkward); ++k)
        data.rows[k].accelerationAnalogue = awkward[k];
    // A fraction that binary holds exactly, so the input lines are also tested with a decimal
    // separator in them.
    data.minRadius = 550.25;
    const Records records = read(data);
    ASSERT_TRUE(hasValueTableShape(records));
    EXPECT_EQ(parseNumber(records[0][1], decimal), 550.25);
    EXPECT_EQ(parseNumber(records[1][1], decimal), -300);
    for (std::size_t i = 0; i <= 90; ++i) {
        const ValueTable::Row &row = data.rows[i];
        const QStringList &fields = records[5 + i];
        const double expected[] = {row.lift, row.velocityAnalogue, row.accelerationAnalogue,
                                   row.pressureAngleDegrees};
        // Bits are compared because == takes -0.0 and 0.0 as equal and would miss a lost sign.
        // Fields 0 and 1, the step and its rotation angle, are skipped, hence 2 + f.
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(parseNumber(fields[2 + f], decimal)),
                      std::bit_cast<std::uint64_t>(expected[f]))
                << "step " << i << " field " << 2 + f << ": " << fields[2 + f].toStdString();
    }
}

TEST_P(ValueTableCsvTest, FieldsHoldingTheSeparatorOrQuotesAreQuoted)
{
    ValueTable::Data data = sineLaw(550, 0, 500);
    // The text holds quotes, a semicolon and a comma, so it needs quoting under either dialect.
    // Each inner quote is doubled in the file and must come back single.
    data.law = QStringLiteral("y=\"Sin\"(x); a, b");
    const Records records = read(data);
    ASSERT_TRUE(hasValueTableShape(records));
    EXPECT_EQ(records[3][1], data.law);
    EXPECT_TRUE(bytes.contains("\"y=\"\"Sin\"\"(x); a, b\"")) << bytes.toStdString();
    // The header's captions with a comma stay one field under either separator.
    EXPECT_EQ(records[4][1], QStringLiteral("Угол поворота, град"));
}

// A spreadsheet that splits at tab, comma and semicolon alike, as LibreOffice's import does by
// default, reads the same fields as one that splits at the dialect's separator only: 6 columns,
// every cell of the rows a number, the captions whole.
TEST_P(ValueTableCsvTest, ReadsTheSameWhereverTheImportSplits)
{
    const ValueTable::Data data = sineLaw(550, -300, 500);
    // This call has to come first, because it fills the bytes that the next line splits again.
    const Records byDialect = read(data);
    const Records byDefault = parseCsv(bytes.mid(3), DefaultImportSeparators);
    // Under ru_RU a decimal comma is also one of the default separators, so a number such as 0,5
    // would fall into two fields here if it were not protected by quotes.
    ASSERT_EQ(byDefault, byDialect);
    ASSERT_TRUE(hasValueTableShape(byDefault));
    EXPECT_EQ(byDefault[4][1], QStringLiteral("Угол поворота, град"));
    EXPECT_EQ(byDefault.back()[0], QStringLiteral("Наибольший по модулю угол давления, град"));
    for (std::size_t i = 0; i <= 90; ++i) {
        ASSERT_EQ(byDefault[5 + i].size(), 6) << "step " << i;
        for (int f = 1; f < 6; ++f)
            parseNumber(byDefault[5 + i][f], QLatin1Char(GetParam().decimal));
    }
}

// Hand-worked pressure angles (radius 550, magnification 500) and the largest of them: the first
// step where the largest magnitude occurs.
TEST_P(ValueTableCsvTest, GivesThePressureAnglesAndTheirLargestMagnitude)
{
    const QChar decimal = QLatin1Char(GetParam().decimal);
    // The angle is atan((v - e) / (s + sqrt(r0² - e²))). With e = 300 the root is about 460.98 and
    // s is nearly 0 at both ends: step 0 gives atan(200 / 460.98) = 0.409, and step 90 gives
    // atan(-800 / 460.98) = -1.048, so the largest is at 360 degrees. Offset -300 mirrors this and
    // moves it to 0.
    const struct
    {
        double offset;
        double at0, at45, at90; // radians
        double largestAt;       // degrees of rotation
    } cases[] = {{0, 0.7378150601204649, 0.0, -0.7378150601204648, 0},
                 {300, 0.40935191937899723, -0.30259533177247583, -1.0480445204146311, 360},
                 {-300, 1.0480445204146311, 0.3025953317724759, -0.4093519193789972, 0}};
    for (const auto &c : cases) {
        const Records records = read(sineLaw(550, c.offset, 500));
        ASSERT_TRUE(hasValueTableShape(records)) << "offset " << c.offset;
        const double worked[] = {c.at0, c.at45, c.at90};
        const std::size_t steps[] = {0, 45, 90};
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(parseNumber(records[5 + steps[k]][5], decimal), worked[k] * 180 / M_PI,
                        1e-10)
                << "offset " << c.offset << " step " << steps[k];
        const QStringList &largest = records.back();
        EXPECT_EQ(largest[0], QStringLiteral("Наибольший по модулю угол давления, град"));
        // Step 45 can be left out of the maximum, as its magnitude is below that of an end step in
        // all three cases.
        EXPECT_NEAR(parseNumber(largest[1], decimal),
                    std::max({std::abs(c.at0), std::abs(c.at90)}) * 180 / M_PI, 1e-10);
        EXPECT_EQ(parseNumber(largest[3], decimal), c.largestAt) << "offset " << c.offset;
    }

    // An exact tie of opposite signs: steps 10 and 20 hold -30 and 30. The magnitude is reported
    // without its sign, and the earlier step wins, at 10 * 4 = 40 degrees.
    ValueTable::Data tie = sineLaw(550, 0, 0);
    for (ValueTable::Row &row : tie.rows)
        row.pressureAngleDegrees = 0;
    tie.rows[10].pressureAngleDegrees = -30;
    tie.rows[20].pressureAngleDegrees = 30;
    const Records tied = read(tie);
    ASSERT_TRUE(hasValueTableShape(tied));
    const QStringList &largest = tied.back();
    EXPECT_EQ(parseNumber(largest[1], decimal), 30);
    EXPECT_EQ(parseNumber(largest[3], decimal), 40);
}

// Runs each test of the fixture under both dialects: comma with decimal point, and semicolon with
// decimal comma.
INSTANTIATE_TEST_SUITE_P(
    Locales, ValueTableCsvTest,
    testing::Values(LocaleCase{"C", QLocale::c(), ',', '.'},
                    LocaleCase{"ru_RU", QLocale(QLocale::Russian, QLocale::Russia), ';', ','}),
    localeCaseName);

struct CalcCase
{
    const char *name;
    QLocale locale;   // the locale the table is saved under
    int calcLanguage; // the language of the spreadsheet that opens it (a Windows LCID)
};

// Holds no state; it only carries the parameter, and each test makes its own folder.
class ValueTableInCalcTest : public testing::TestWithParam<CalcCase>
{
};

// The table as LibreOffice Calc reads it with the import dialog's defaults (a fresh profile's:
// separators tab, comma and semicolon, text delimiter ", no merged separators, quoted fields not
// forced to text, no special number detection, no formulas, from line 1; the dialog picks UTF-8
// from the byte-order mark, and its language is that of the spreadsheet), converted to a flat
// OpenDocument file whose cells say whether they are numbers.
TEST_P(ValueTableInCalcTest, DefaultImportReadsSixNumericColumns)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice Calc is not installed (soffice not found; Debian's "
                        "libreoffice-calc-nogui has it)";
    const CalcCase c = GetParam();
    // Holds the table, the LibreOffice profile and the converted file, and is deleted with all of
    // them when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ValueTable::Data data = sineLaw(550, -300, 500);
    const QString table = dir.filePath(QStringLiteral("kamvel-таблица.csv"));
    {
        // The inner scope closes the file, which flushes it to disk before soffice opens it.
        QFile out(table);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(ValueTable::csv(data, c.locale));
    }
    // The separators and the delimiter are given as character codes: 9, 44 and 59 for tab, comma
    // and semicolon, 34 for the double quote. The language replaces %1 and decides whether a comma
    // or a point is read as the decimal separator.
    const QString options =
        QStringLiteral("9/44/59,34,76,1,,%1,false,false,false,false,false,,false")
            .arg(c.calcLanguage);
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    // A profile inside the temporary folder keeps the user's own settings out of the import and
    // avoids sharing a profile with a LibreOffice already running.
    calc.start(soffice,
               {QStringLiteral("-env:UserInstallation=") +
                    QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
                QStringLiteral("--headless"), QStringLiteral("--norestore"),
                QStringLiteral("--infilter=Text - txt - csv (StarCalc):") + options,
                QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"),
                dir.path(), table});
    // The limit is two minutes, in milliseconds. The wait also fails if soffice could not be
    // started.
    ASSERT_TRUE(calc.waitForFinished(120000)) << "soffice did not finish";
    ASSERT_EQ(calc.exitCode(), 0) << calc.readAll().toStdString();
    QFile converted(dir.filePath(QStringLiteral("kamvel-таблица.fods")));
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly)) << calc.readAll().toStdString();
    const Sheet sheet = readFlatSpreadsheet(converted.readAll());

    ASSERT_TRUE(hasValueTableShape(sheet));
    // Counts up to the last filled cell, since readFlatSpreadsheet drops empty ones at the end of
    // a row. A number split at its decimal comma would push a step row past 6.
    std::size_t widest = 0;
    for (const auto &row : sheet)
        widest = std::max(widest, row.size());
    EXPECT_EQ(widest, 6u);
    const double inputs[] = {data.minRadius, data.offset, data.magnification};
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_EQ(sheet[k].size(), 2u) << "line " << k + 1;
        EXPECT_EQ(sheet[k][1].type, QStringLiteral("float")) << "line " << k + 1;
        EXPECT_TRUE(sameTo15Digits(sheet[k][1].value, inputs[k])) << "line " << k + 1;
    }
    EXPECT_EQ(sheet[3][1].text, data.law);
    ASSERT_EQ(sheet[4].size(), 6u);
    EXPECT_EQ(sheet[4][1].text, QStringLiteral("Угол поворота, град"));
    EXPECT_EQ(sheet[4][5].text, QStringLiteral("Угол давления, град"));
    for (std::size_t i = 0; i <= 90; ++i) {
        const ValueTable::Row &row = data.rows[i];
        const double expected[] = {
            double(row.step),     row.angleDegrees,         row.lift,
            row.velocityAnalogue, row.accelerationAnalogue, row.pressureAngleDegrees};
        ASSERT_EQ(sheet[5 + i].size(), 6u) << "step " << i;
        for (std::size_t f = 0; f < 6; ++f) {
            // The type needs its own check: a cell read as text keeps the value 0, which would
            // pass the comparison below wherever 0 is expected, as for the lift of step 0.
            EXPECT_EQ(sheet[5 + i][f].type, QStringLiteral("float"))
                << "step " << i << " column " << f + 1 << ": "
                << sheet[5 + i][f].text.toStdString();
            EXPECT_TRUE(sameTo15Digits(sheet[5 + i][f].value, expected[f]))
                << "step " << i << " column " << f + 1;
        }
    }
    // The expected extreme comes from the library here; the CSV tests compare it with hand-worked
    // angles.
    const ValueTable::Extreme extreme = ValueTable::largestPressureAngle(data);
    const auto &last = sheet.back();
    ASSERT_EQ(last.size(), 4u);
    EXPECT_EQ(last[0].text, QStringLiteral("Наибольший по модулю угол давления, град"));
    EXPECT_TRUE(sameTo15Digits(last[1].value, extreme.absolutePressureAngleDegrees));
    EXPECT_EQ(last[3].type, QStringLiteral("float"));
    EXPECT_TRUE(sameTo15Digits(last[3].value, extreme.row->angleDegrees));
}

// The spreadsheet's language matches the locale of the table in both cases: 1033 is US English and
// 1049 is Russian.
INSTANTIATE_TEST_SUITE_P(
    Locales, ValueTableInCalcTest,
    testing::Values(CalcCase{"C", QLocale::c(), 1033},
                    CalcCase{"ru_RU", QLocale(QLocale::Russian, QLocale::Russia), 1049}),
    [](const testing::TestParamInfo<CalcCase> &info) { return std::string(info.param.name); });

// Formats a number while the C library's decimal separator is a comma, which printf-style
// formatting would follow and give 0,5.
TEST(ValueTableNumbers, IgnoreTheCLibrarysLocale)
{
    // Copied into a string, because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"))
        GTEST_SKIP() << "no ru_RU.UTF-8 locale";
    const QString text = ValueTable::numberText(0.5, ValueTable::dialectFor(QLocale::c()));
    // Restored before the check, so the process-wide setting does not leak into later tests.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(text, QStringLiteral("0.5"));
}

TEST(ValueTableNumbers, PressureAngleInDegrees)
{
    EXPECT_EQ(ValueTable::degreesFromRadians(0), 0);
    EXPECT_DOUBLE_EQ(ValueTable::degreesFromRadians(M_PI / 4), 45);
    EXPECT_DOUBLE_EQ(ValueTable::degreesFromRadians(-M_PI / 2), -90);
    // The angle of step 0 at zero offset, atan(500 / 550).
    EXPECT_NEAR(ValueTable::degreesFromRadians(0.7378150601204649), 42.2737, 1e-4);
}

} // namespace

namespace {

// A table marks every row that shows the largest |α| at its precision, not only the rows whose
// binary values tie: 42,2712 and −42,2698 both read 42,27.
TEST(ValueTableLargest, RowsShowingTheLargestAngleAtTheShownPrecision)
{
    ValueTable::Data data;
    // Gives every row a pressure angle of 0, so only the three set below can compete.
    for (int i = 0; i <= Diagrams::LastStep; ++i)
        data.rows[std::size_t(i)] = ValueTable::rowOf(i, 0, 0, 0, 0);
    data.rows[0].pressureAngleDegrees = 42.2712;
    data.rows[45].pressureAngleDegrees = 42.2649;
    data.rows[90].pressureAngleDegrees = -42.2698;
    // With 2 decimals the magnitudes read 42.27, 42.26 and 42.27, so steps 0 and 90 share the
    // largest. With 3 they read 42.271, 42.265 and 42.270, leaving step 0 alone; with 1 all three
    // read 42.3.
    EXPECT_EQ(ValueTable::rowsOfLargestPressureAngle(data, 2), (std::vector<std::size_t>{0, 90}));
    EXPECT_EQ(ValueTable::rowsOfLargestPressureAngle(data, 3), (std::vector<std::size_t>{0}));
    EXPECT_EQ(ValueTable::rowsOfLargestPressureAngle(data, 1),
              (std::vector<std::size_t>{0, 45, 90}));
}

} // namespace
