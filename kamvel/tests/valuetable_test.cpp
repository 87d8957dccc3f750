#include "csvrecords.h"
#include "valuetable.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The default sine law of magnification m, with the pressure angles of radius r0 and offset e.
ValueTable::Data sineLaw(double r0, double e, double m)
{
    ValueTable::Data data;
    data.minRadius = r0;
    data.offset = e;
    data.magnification = m;
    data.law = QStringLiteral("y=Sin(x)");
    for (int i = 0; i <= Diagrams::LastStep; ++i) {
        const double x = 3.14159265358979 * i / 90;
        const double s = m * std::sin(x);
        const double v = m * std::cos(x);
        const double angle = std::atan((v - e) / (s + std::sqrt(r0 * r0 - e * e)));
        data.rows[std::size_t(i)] = ValueTable::rowOf(i, s, v, m * -std::sin(x), angle);
    }
    return data;
}

struct LocaleCase
{
    const char *name;
    QLocale locale;
    char separator;
    char decimal;
};

std::string localeCaseName(const testing::TestParamInfo<LocaleCase> &info)
{
    return info.param.name;
}

class ValueTableCsvTest : public testing::TestWithParam<LocaleCase>
{
protected:
    Records read(const ValueTable::Data &data)
    {
        bytes = ValueTable::csv(data, GetParam().locale);
        return parseCsv(bytes.mid(3), QLatin1Char(GetParam().separator));
    }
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
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));

    ASSERT_EQ(records.size(), 4u + 1u + 91u + 1u);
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
    const double awkward[] = {0.1, 1.0 / 3.0, -0.0, 1e-300, -2.5e17, 123456.78901234567, 7};
    for (std::size_t k = 0; k < std::size(awkward); ++k)
        data.rows[k].accelerationAnalogue = awkward[k];
    data.minRadius = 550.25;
    const Records records = read(data);
    EXPECT_EQ(parseNumber(records[0][1], decimal), 550.25);
    EXPECT_EQ(parseNumber(records[1][1], decimal), -300);
    for (std::size_t i = 0; i <= 90; ++i) {
        const ValueTable::Row &row = data.rows[i];
        const QStringList &fields = records[5 + i];
        const double expected[] = {row.lift, row.velocityAnalogue, row.accelerationAnalogue,
                                   row.pressureAngleDegrees};
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(parseNumber(fields[2 + f], decimal)),
                      std::bit_cast<std::uint64_t>(expected[f]))
                << "step " << i << " field " << 2 + f << ": " << fields[2 + f].toStdString();
    }
}

TEST_P(ValueTableCsvTest, FieldsHoldingTheSeparatorOrQuotesAreQuoted)
{
    ValueTable::Data data = sineLaw(550, 0, 500);
    data.law = QStringLiteral("y=\"Sin\"(x); a, b");
    const Records records = read(data);
    EXPECT_EQ(records[3][1], data.law);
    EXPECT_TRUE(bytes.contains("\"y=\"\"Sin\"\"(x); a, b\"")) << bytes.toStdString();
    // The header's captions with a comma stay one field under either separator.
    EXPECT_EQ(records[4][1], QStringLiteral("Угол поворота, град"));
}

// Hand-worked pressure angles (radius 550, magnification 500) and the largest of them: the first
// step where the largest magnitude occurs.
TEST_P(ValueTableCsvTest, GivesThePressureAnglesAndTheirLargestMagnitude)
{
    const QChar decimal = QLatin1Char(GetParam().decimal);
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
        const double worked[] = {c.at0, c.at45, c.at90};
        const std::size_t steps[] = {0, 45, 90};
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(parseNumber(records[5 + steps[k]][5], decimal), worked[k] * 180 / M_PI,
                        1e-10)
                << "offset " << c.offset << " step " << steps[k];
        const QStringList &largest = records.back();
        EXPECT_EQ(largest[0], QStringLiteral("Наибольший по модулю угол давления, град"));
        EXPECT_NEAR(parseNumber(largest[1], decimal),
                    std::max({std::abs(c.at0), std::abs(c.at90)}) * 180 / M_PI, 1e-10);
        EXPECT_EQ(parseNumber(largest[3], decimal), c.largestAt) << "offset " << c.offset;
    }

    ValueTable::Data tie = sineLaw(550, 0, 0);
    for (ValueTable::Row &row : tie.rows)
        row.pressureAngleDegrees = 0;
    tie.rows[10].pressureAngleDegrees = -30;
    tie.rows[20].pressureAngleDegrees = 30;
    const QStringList largest = read(tie).back();
    EXPECT_EQ(parseNumber(largest[1], decimal), 30);
    EXPECT_EQ(parseNumber(largest[3], decimal), 40);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ValueTableCsvTest,
    testing::Values(LocaleCase{"C", QLocale::c(), ',', '.'},
                    LocaleCase{"ru_RU", QLocale(QLocale::Russian, QLocale::Russia), ';', ','}),
    localeCaseName);

TEST(ValueTableNumbers, IgnoreTheCLibrarysLocale)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"))
        GTEST_SKIP() << "no ru_RU.UTF-8 locale";
    const QString text = ValueTable::numberText(0.5, ValueTable::dialectFor(QLocale::c()));
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(text, QStringLiteral("0.5"));
}

TEST(ValueTableNumbers, PressureAngleInDegrees)
{
    EXPECT_EQ(ValueTable::degreesFromRadians(0), 0);
    EXPECT_DOUBLE_EQ(ValueTable::degreesFromRadians(M_PI / 4), 45);
    EXPECT_DOUBLE_EQ(ValueTable::degreesFromRadians(-M_PI / 2), -90);
    EXPECT_NEAR(ValueTable::degreesFromRadians(0.7378150601204649), 42.2737, 1e-4);
}

} // namespace
