/*
 * Pins down how numbers pass between text and the program: field text read under a Russian or an
 * English locale, values narrowed to 16 bits or single precision with named errors, and numbers
 * written for prompts, fields and documents. Most tests walk a table of cases, and the tables of
 * texts to read go through expectParses. Two tests feed written text back into parseFieldNumber,
 * so writers and reader are held to each other. The default QLocale and the C library's LC_NUMERIC
 * are shared by the whole process, so the tests that change them also put them back.
 */
#include "numbers.h"
#include "runtimeerror.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <string>

namespace {

struct ParseCase
{
    const char *text;
    // Empty means the text must be refused, which is a different outcome from reading it as 0.
    std::optional<double> expected;
};

// Language and country are both spelled out, so the separators do not depend on the machine the
// tests run on.
const QLocale russian(QLocale::Russian, QLocale::Russia);
const QLocale english(QLocale::English, QLocale::UnitedStates);

// A failed ASSERT returns from this helper only, so the caller's loop still goes on to the next
// text.
void expectParses(const QLocale &locale, const ParseCase &c)
{
    SCOPED_TRACE(c.text);
    const std::optional<double> value = parseFieldNumber(QString::fromUtf8(c.text), locale);
    // Comparing presence first makes the dereference below valid: past this line, a case that
    // expects a number has one.
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (c.expected) {
        EXPECT_DOUBLE_EQ(*value, *c.expected);
    }
}

// Texts that read the same whatever the decimal separator.
const ParseCase anyLocale[] = {
    {"550", 550.0},
    {"  550  ", 550.0},
    {"\t-20\t", -20.0},
    {"+7", 7.0},
    {"0", 0.0},
    {"1e3", 1000.0},
    {"2E-2", 0.02},
    {"-3e+2", -300.0},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"abc", std::nullopt},
    {"12abc", std::nullopt},
    {"1 000", std::nullopt},
    {"1\u00a0000", std::nullopt},
    {"inf", std::nullopt},
    {"-Infinity", std::nullopt},
    {"nan", std::nullopt},
    {"NaN", std::nullopt},
    {"1e999", std::nullopt},
    {"-1e400", std::nullopt},
    {"1e", std::nullopt},
    {"1e5x", std::nullopt},
    {"2E3 abc", std::nullopt},
    {"1e5 5", std::nullopt},
    {"e5", std::nullopt},
    {"--5", std::nullopt},
    {"+-5", std::nullopt},
    {"5-", std::nullopt},
    {"0x10", std::nullopt},
    {"\u22125", std::nullopt},
    {"1\n", std::nullopt},
};

// Blanks and tabs around a number are dropped, but a trailing newline is refused. Group separators
// are refused too, both the plain and the no-break space, and so is a number too large for a
// double, such as 1e999, instead of becoming infinity.
TEST(TextToDouble, AcceptsAndRejectsInBothLocales)
{
    for (const ParseCase &c : anyLocale) {
        expectParses(russian, c);
        expectParses(english, c);
    }
}

// The other locale's separator is never skipped as grouping: "1,000" in English gives no value,
// not 1000. The separator may lead or end the digits, so ",5" is 0.5 and "3," is 3, but alone it
// is no number.
TEST(TextToDouble, UsesOnlyTheLocalesDecimalSeparator)
{
    const ParseCase commaLocale[] = {
        {"2,5", 2.5},        {" -0,75 ", -0.75},    {",5", 0.5},
        {"3,", 3.0},         {"1,5e2", 150.0},      {"5,505e2x", std::nullopt},
        {"5,505e2 ", 550.5}, {"2.5", std::nullopt}, {"1,000,5", std::nullopt},
        {",", std::nullopt},
    };
    for (const ParseCase &c : commaLocale)
        expectParses(russian, c);

    const ParseCase pointLocale[] = {
        {"2.5", 2.5},          {"-.75", -0.75},         {"1.5E2", 150.0},
        {"2,5", std::nullopt}, {"1,000", std::nullopt}, {"1.2.3", std::nullopt},
    };
    for (const ParseCase &c : pointLocale)
        expectParses(english, c);
}

TEST(TextToDouble, FailureIsTheTypeMismatchError)
{
    try {
        TextToDouble(QStringLiteral("слово"), russian);
        // Reached only if nothing was thrown; FAIL also leaves the test here.
        FAIL() << "no error";
    } catch (const RuntimeError &error) {
        EXPECT_EQ(error.kind(), RuntimeErrorKind::TypeMismatch);
    }
    EXPECT_DOUBLE_EQ(TextToDouble(QStringLiteral("1937,5"), russian), 1937.5);
}

// The range applies to the rounded value. 32767.49 rounds to 32767 and fits, while 32767.5 goes to
// the even 32768 and overflows. At the other end -32768.5 goes to the even -32768 and fits, but
// -32768.51 rounds to -32769.
TEST(Int16Rule, RoundsHalvesToEvenAndOverflowsOutsideTheRange)
{
    const struct
    {
        double in;
        int out;
    } rounding[] = {{0.5, 0},         {1.5, 2},          {2.5, 2},           {-0.5, 0},
                    {-1.5, -2},       {1687.5, 1688},    {1912.5, 1912},     {2.4999, 2},
                    {32767.0, 32767}, {32767.49, 32767}, {-32768.0, -32768}, {-32768.5, -32768}};
    for (const auto &c : rounding)
        EXPECT_EQ(toInt16(c.in), c.out) << c.in;

    // NaN compares false with every bound, so a check that only asks whether the value is too
    // large or too small would let it through; here it must overflow like the infinity.
    for (double tooBig :
         {32767.5, 32768.0, -32768.51, -32769.0, 1e300, double(INFINITY), double(NAN)}) {
        try {
            toInt16(tooBig);
            ADD_FAILURE() << tooBig << " did not overflow";
        } catch (const RuntimeError &error) {
            EXPECT_EQ(error.kind(), RuntimeErrorKind::Overflow);
        }
    }
}

TEST(CheckedArithmetic, RaisesTheNamedErrors)
{
    // Turns a thrown RuntimeError into its kind and a normal return into an empty optional, so one
    // line can check either outcome.
    auto kindOf = [](auto &&f) {
        try {
            f();
        } catch (const RuntimeError &error) {
            return std::optional(error.kind());
        }
        // The type is written out because both returns of the lambda must deduce the same one.
        return std::optional<RuntimeErrorKind>();
    };
    EXPECT_EQ(kindOf([] { checkedSqrt(-1.0); }), RuntimeErrorKind::InvalidArgument);
    EXPECT_EQ(kindOf([] { checkedDivide(1.0, 0.0); }), RuntimeErrorKind::DivisionByZero);
    EXPECT_EQ(kindOf([] { toSingle(1e39); }), RuntimeErrorKind::Overflow);
    // The product is already infinite before the call, so this checks that an infinite result is
    // reported as an overflow.
    EXPECT_EQ(kindOf([] { checkedResult(1e308 * 10); }), RuntimeErrorKind::Overflow);
    // Zero is the edge of the allowed range: no error, hence an empty optional.
    EXPECT_FALSE(kindOf([] { checkedSqrt(0.0); }));
    EXPECT_FLOAT_EQ(toSingle(3.4e38), 3.4e38f);
}

// The first character is the sign's place, and negative zero gets the blank. At most fifteen
// significant digits are kept, so 0.1 + 0.2 reads 0.3, and 1e15, which needs sixteen digits,
// switches to an exponent. The largest double would round up at fifteen digits to
// 1.79769313486232E+308, which is out of range; fourteen are expected for it.
TEST(PromptNumberText, BlankOrMinusThenPlainDigitsWithAPoint)
{
    const struct
    {
        double in;
        const char *out;
    } cases[] = {{1, " 1"},
                 {1937.5, " 1937.5"},
                 {1850, " 1850"},
                 {0, " 0"},
                 {-20, "-20"},
                 {5000, " 5000"},
                 {1437.5, " 1437.5"},
                 {0.1 + 0.2, " 0.3"},
                 {123456789012345678.0, " 1.23456789012346E+17"},
                 {-2.5e-7, "-2.5E-7"},
                 {-1937.5, "-1937.5"},
                 {-0.0, " 0"},
                 {100000, " 100000"},
                 {123456789012345.0, " 123456789012345"},
                 {1e15, " 1E+15"},
                 {0.5, " 0.5"},
                 {2.0 / 3.0, " 0.666666666666667"},
                 {-1.7976931348623157e308, "-1.7976931348623E+308"}};
    for (const auto &c : cases)
        EXPECT_EQ(promptNumberText(c.in).toStdString(), c.out);
}

// QApplication takes the C library's locale from the environment, so on a Russian desktop the C
// formatting functions write a decimal comma.
TEST(NumberTexts, IgnoreTheCLibrarysLocale)
{
    // Copied into a string because later setlocale calls may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool commaLocale = false;
    for (const char *name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
        // A name that is not installed returns null and leaves the locale as it was, so the skip
        // below has nothing to restore.
        if (std::setlocale(LC_NUMERIC, name)) {
            commaLocale = true;
            break;
        }
    }
    if (!commaLocale)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    // These checks are EXPECTs so that a failure still reaches the line that restores the locale.
    EXPECT_EQ(promptNumberText(1937.5), QStringLiteral(" 1937.5"));
    EXPECT_EQ(promptNumberText(-2.5e-7), QStringLiteral("-2.5E-7"));
    EXPECT_EQ(singleToText(70.55475f, english), QStringLiteral("70.55475"));
    EXPECT_EQ(singleToText(70.55475f, russian), QStringLiteral("70,55475"));
    EXPECT_EQ(shortestNumberText(0.1 + 0.2, u'.'), QStringLiteral("0.30000000000000004"));
    EXPECT_EQ(DocumentNumber::fixed(-42.27368900609374, 2), QStringLiteral("\u221242,27"));
    EXPECT_EQ(DocumentNumber::tick(0.5, 0.1), QStringLiteral("0,5"));
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(SingleToText, SevenDigitsInTheLocaleAndReadsBack)
{
    EXPECT_EQ(singleToText(70.55475f, russian), QStringLiteral("70,55475"));
    EXPECT_EQ(singleToText(70.55475f, english), QStringLiteral("70.55475"));
    // The float product is about 33.333336, so seven digits end in 4 and not in 3.
    EXPECT_EQ(singleToText(1.0f / 3.0f * 100.0f, english), QStringLiteral("33.33334"));
    EXPECT_EQ(singleToText(20.0f, russian), QStringLiteral("20"));
    EXPECT_EQ(singleToText(0.0f, russian), QStringLiteral("0"));
    for (float v : {0.0001234567f, 99.99999f, 5.0e-8f, 12.5f}) {
        for (const QLocale &locale : {russian, english}) {
            const QString text = singleToText(v, locale);
            const std::optional<double> back = parseFieldNumber(text, locale);
            ASSERT_TRUE(back) << text.toStdString();
            // Seven digits do not identify every float. Rounding to them shifts the value by at
            // most 5e-7 of itself, which this tolerance covers.
            EXPECT_NEAR(*back, v, std::fabs(v) * 1e-6) << text.toStdString();
        }
    }
}

// Unlike the seven-digit text, this one must give back the identical double, up to the largest and
// down to the smallest positive one.
TEST(ShortestNumberText, ReadsBackExactlyWithEitherSeparator)
{
    const struct
    {
        double value;
        const char *point;
    } cases[] = {
        {0, "0"},
        {-0.0, "-0"},
        {550, "550"},
        {-20, "-20"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1937.5, "1937.5"},
        {42.27368900609374, "42.27368900609374"},
        {1e22, "1e+22"},
        {-2.5e-7, "-2.5e-07"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {5e-324, "5e-324"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.point);
        const QString point = QString::fromLatin1(c.point);
        EXPECT_EQ(shortestNumberText(c.value, u'.'), point);
        // Works on a copy, since replace changes the string in place.
        EXPECT_EQ(shortestNumberText(c.value, u','), QString(point).replace(u'.', u','));
        for (const QLocale &locale : {english, russian}) {
            const std::optional<double> back = parseFieldNumber(
                shortestNumberText(c.value, locale.decimalPoint().front()), locale);
            ASSERT_TRUE(back);
            // Exact equality, but 0 and -0 compare equal, so the sign of negative zero is checked
            // only by the text "-0" above.
            EXPECT_EQ(*back, c.value);
        }
    }
}

// A Russian document writes the decimal comma and the minus sign whatever the default locale.
class DocumentNumberTest : public ::testing::Test
{
protected:
    // With an English default, a decimal comma in the result can only come from DocumentNumber
    // itself.
    void SetUp() override { QLocale::setDefault(english); }
    void TearDown() override { QLocale::setDefault(m_previous); }

private:
    // A default-constructed QLocale takes the current default. The fixture is built before SetUp
    // runs, so this holds the locale to go back to.
    QLocale m_previous;
};

TEST_F(DocumentNumberTest, FixedKeepsItsDecimalsTheMinusSignAndNoSignedZero)
{
    const struct
    {
        double value;
        int decimals;
        const char *text;
    } cases[] = {
        {0, 2, "0,00"},
        {-0.0, 2, "0,00"},
        // 500 · sin(3.14159265358979), the lift at the end of the motion, and its negative
        {500 * std::sin(3.14159265358979), 2, "0,00"},
        {-500 * std::sin(3.14159265358979), 2, "0,00"},
        {42.27368900609374, 2, "42,27"},
        {-42.27368900609374, 2, "\u221242,27"},
        {30.3, 2, "30,30"},
        {104, 2, "104,00"},
        {36.7, 2, "36,70"},
        {-0.004, 2, "0,00"},
        {-0.005001, 2, "\u22120,01"},
        {356, 0, "356"},
        {-356.4, 0, "\u2212356"},
        {866.1, 1, "866,1"},
        {25.4 / 1440, 6, "0,017639"},
        {1234567.891, 2, "1234567,89"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DocumentNumber::fixed(c.value, c.decimals), QString::fromUtf8(c.text)) << c.value;
}

TEST_F(DocumentNumberTest, ExactAndTicks)
{
    EXPECT_EQ(DocumentNumber::exact(1937.5), QStringLiteral("1937,5"));
    EXPECT_EQ(DocumentNumber::exact(-20), QStringLiteral("\u221220"));
    EXPECT_EQ(DocumentNumber::exact(0.1 + 0.2), QStringLiteral("0,30000000000000004"));

    // The step decides what counts as zero: 1e-7 on an axis stepping by 1 is the zero tick, but
    // with a step of 1e-7 it is a value of its own.
    const struct
    {
        double value;
        double step;
        const char *text;
    } ticks[] = {
        {0, 100, "0"},
        {-100, 100, "\u2212100"},
        // Three steps of 0.1 add up to 0.30000000000000004; the tick reads 0,3.
        {0.1 + 0.1 + 0.1, 0.1, "0,3"},
        // Stepping from -0.3 leaves a remainder near zero; it is the zero tick, without a sign.
        {-0.3 + 0.1 + 0.1 + 0.1, 0.1, "0"},
        {1e-7, 1, "0"},
        {1e-7, 1e-7, "1e-07"},
        {1500, 500, "1500"},
    };
    for (const auto &t : ticks)
        EXPECT_EQ(DocumentNumber::tick(t.value, t.step), QString::fromUtf8(t.text)) << t.value;
}

} // namespace
