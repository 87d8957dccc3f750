/*
 * Gives tests a fixed list to compare generated texts with, in the order they are written.
 */
#pragma once

#include <QStringList>

// The first twenty texts that "Случайные данные" writes after a start, with "." as separator.
inline QStringList firstRandomTexts()
{
    // The texts have at most seven significant digits and no trailing zeros, so 9.754038 has six
    // decimals and 13.5477 only four.
    return {
        QStringLiteral("81.47237"), QStringLiteral("13.5477"),  QStringLiteral("90.57919"),
        QStringLiteral("83.50085"), QStringLiteral("12.69868"), QStringLiteral("96.88677"),
        QStringLiteral("91.33759"), QStringLiteral("22.1034"),  QStringLiteral("63.23592"),
        QStringLiteral("30.8167"),  QStringLiteral("9.754038"), QStringLiteral("54.72206"),
        QStringLiteral("27.84982"), QStringLiteral("18.8382"),  QStringLiteral("54.68815"),
        QStringLiteral("99.28813"), QStringLiteral("95.75068"), QStringLiteral("99.64613"),
        QStringLiteral("96.48885"), QStringLiteral("96.76949"),
    };
}
