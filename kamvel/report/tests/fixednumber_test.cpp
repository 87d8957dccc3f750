// The numbers of the report as they are rounded for reading.
#include "camreport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FixedNumber, KeepsItsDecimalsTheMinusSignAndNoSignedZero)
{
    struct Case
    {
        double value;
        int decimals;
        const char *comma;
    };
    const Case cases[] = {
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
        {866.1, 1, "866,1"},
    };
    for (const Case &c : cases) {
        const QString expected = QString::fromUtf8(c.comma);
        EXPECT_EQ(CamReport::fixedNumber(c.value, c.decimals, QLatin1Char(',')), expected)
            << c.value;
        EXPECT_EQ(CamReport::fixedNumber(c.value, c.decimals, QLatin1Char('.')),
                  QString(expected).replace(QLatin1Char(','), QLatin1Char('.')))
            << c.value;
    }
}

} // namespace
