#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

// The strict reading of a field's text: blanks around, an optional sign, digits with at most one
// decimal separator of the locale, an optional exponent. Anything else, an empty text, a group
// separator, the other separator, "inf", "nan" or a value outside the range of a double fails.
std::optional<double> parseFieldNumber(const QString &text, const QLocale &locale = QLocale());

// As above; a failure is the type-mismatch run-time error.
double TextToDouble(const QString &text, const QLocale &locale = QLocale());

// A whole number of 16 bits: rounded to the nearest integer, halves to the even neighbour;
// outside -32768..32767 the overflow run-time error.
std::int16_t toInt16(double value);

// A single-precision number, as coordinates are handed to drawing: a value beyond the range of a
// float, an infinity or a NaN is the overflow run-time error.
float toSingle(double value);

// A double result that must stay finite: an infinity or NaN is the overflow run-time error.
double checkedResult(double value);
double checkedSqrt(double value);             // negative: invalid argument
double checkedDivide(double num, double den); // zero denominator: division by zero

// A number written for a prompt: a blank before zero or a positive number, "-" before a negative
// one, "." as the decimal point, at most 15 significant digits, no trailing zeros or point.
QString promptNumberText(double value);

// A single-precision number written as text: seven significant digits, trailing zeros and a
// bare separator dropped, the locale's decimal separator, no group separators.
QString singleToText(float value, const QLocale &locale = QLocale());
