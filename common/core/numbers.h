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

// The shortest text that reads back as exactly the same double, with the given decimal
// separator: what the table of values writes, every digit of the data kept.
QString shortestNumberText(double value, QChar decimalSeparator);

// The value that a text of `decimals` fixed decimals shows: rounded as the decimal text rounds,
// not as a binary product would, so that values showing the same text compare equal.
double shownValue(double value, int decimals);

// The numbers of a Russian document (a report, a drawing's caption, a chart's ticks) are written
// the Russian way whatever the user's locale: the decimal comma, the minus sign U+2212, no group
// separators.
namespace DocumentNumber {

inline constexpr QChar DecimalSeparator = u',';
inline constexpr QChar MinusSign = u'\u2212';

// The text of a number with its leading hyphen-minus, if any, made the minus sign.
QString withMinusSign(QString number);

// `decimals` fixed decimals. A value that rounds to zero is written without a sign: -0.001 at
// two decimals is "0,00", not "−0,00".
QString fixed(double value, int decimals);

// Every digit kept, as the table of values writes it: the shortest round-trip text.
QString exact(double value);

// An axis tick at multiples of `step`: up to 12 significant digits, so that the sum of steps
// reads as the multiple it stands for, and a tick within a millionth of a step of zero is "0".
QString tick(double value, double step);

} // namespace DocumentNumber
