/*
 * Works out the upper limit for the minimum radius and builds the prompt texts from numbers and
 * captions; the comparisons themselves are left to the caller.
 */
#include "inputchecks.h"

#include "numbers.h"

namespace InputChecks {

double radiusUpperBound(double pictureHeight, double maxLift)
{
    // Half the height is the room from the cam centre to the edge: height 3975 and lift 500 leave
    // 1437.5.
    return pictureHeight / 2 - maxLift - 50;
}

QString emptyRadiusPrompt(double low, double high)
{
    return QStringLiteral("Ничего не введено.Введите число от ") + promptNumberText(low) +
           QStringLiteral(" до ") + promptNumberText(high);
}

QString radiusRangePrompt(double low, double high)
{
    return QStringLiteral("Неверно введен минимальный радиус кулачка. Введите число от ") +
           promptNumberText(low) + QStringLiteral(" до ") + promptNumberText(high);
}

QString magnificationPrompt(const QString &caption, double magnification, double band)
{
    // The caption appears twice, first with the rejected value, then with the limit it must stay
    // below.
    return QStringLiteral("Неверно введено: ") + caption + QStringLiteral("=") +
           promptNumberText(magnification) + QStringLiteral("  Введите ") + caption +
           QStringLiteral("<") + promptNumberText(band);
}

QString runReminder(const QString &runCaption)
{
    return QStringLiteral("Нажмите кнопку ") + runCaption;
}

} // namespace InputChecks
