#pragma once

#include <QString>

// The texts of the checks that the graphs button makes before it draws, built from numbers so
// that they can be checked without a dialog.
namespace InputChecks {

inline const QString ErrorTitle = QStringLiteral("Ошибка ввода!");
inline const QString WarningTitle = QStringLiteral("Предупреждение.........");
inline const QString ReminderTitle = QStringLiteral("Orvik");
inline const QString LargeRadiusWarning =
    QStringLiteral("Не желательно принимать такой большой минимальный радиус");
inline const QString EmptyOffsetPrompt = QStringLiteral("Ничего не введено.Введите дезаксиал!!!");

// A radius this close below the upper bound brings the warning after a range prompt.
inline constexpr double WarningMargin = 20;

// The largest minimum radius that keeps the cam, grown by its largest displacement, inside the
// mechanism picture with a margin of 50 twips.
double radiusUpperBound(double pictureHeight, double maxLift);

QString emptyRadiusPrompt(double low, double high);
QString radiusRangePrompt(double low, double high);
QString magnificationPrompt(const QString &caption, double magnification, double band);
QString runReminder(const QString &runCaption);

} // namespace InputChecks
