/*
 * Checks that a fresh RandomSequence repeats a fixed list of opening values, and that a long run
 * of them survives being written and read back in two locales. Both tests turn a value into text
 * with singleToText after scaling it by 100; the locale test does so inline because it checks the
 * raw number first. The tests build their own sequences, since the comparisons count from the
 * start of the series.
 */
#include "numbers.h"
#include "randomsequence.h"

#include "firstrandomtexts.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

namespace {

QString randomText(RandomSequence &sequence, const QLocale &locale)
{
    return singleToText(sequence.next() * 100.0f, locale);
}

// Counts from the first nonzero digit, in the part before any exponent: 0.0520 gives 3,
// 1.234567E-02 gives 7 and a plain 0 gives 0. Signs and separators are passed over, so the text of
// either locale can be counted.
int significantDigits(const QString &text)
{
    QString mantissa = text.section(QLatin1Char('E'), 0, 0);
    int digits = 0;
    bool leading = true;
    for (QChar c : mantissa) {
        if (!c.isDigit())
            continue;
        if (leading && c == QLatin1Char('0'))
            continue;
        leading = false;
        ++digits;
    }
    return digits;
}

TEST(RandomSequence, EveryFreshSequenceGivesTheSameSeries)
{
    RandomSequence first;
    QStringList texts;
    for (int i = 0; i < firstRandomTexts().size(); ++i)
        texts << randomText(first, QLocale::c());
    EXPECT_EQ(texts, firstRandomTexts());

    RandomSequence second;
    RandomSequence third;
    // Drawing from the two by turns also catches state shared between them, since each would then
    // miss the values the other took.
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(second.next(), third.next()) << i;
}

class RandomTextsInLocale : public testing::TestWithParam<QLocale::Language>
{
};

// A long stretch of the series, so a value that rounds up to 100 or writes too many digits would
// show.
TEST_P(RandomTextsInLocale, ReadBackBelowAHundredWithSevenDigitsAtMost)
{
    const QLocale locale(GetParam());
    // Russian writes a decimal comma and English a point, so this is the separator that must not
    // turn up in the text.
    const QString otherSeparator =
        locale.decimalPoint() == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
    RandomSequence sequence;
    for (int i = 0; i < 200000; ++i) {
        const float r = sequence.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        const QString text = singleToText(r * 100.0f, locale);
        const std::optional<double> value = parseFieldNumber(text, locale);
        ASSERT_TRUE(value.has_value()) << text.toStdString();
        ASSERT_GE(*value, 0.0) << text.toStdString();
        ASSERT_LT(*value, 100.0) << text.toStdString();
        ASSERT_LE(significantDigits(text), 7) << text.toStdString();
        ASSERT_FALSE(text.contains(otherSeparator)) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, RandomTextsInLocale,
                         testing::Values(QLocale::Russian, QLocale::English),
                         [](const testing::TestParamInfo<QLocale::Language> &info) {
                             return QLocale::languageToString(info.param).toStdString();
                         });

} // namespace
