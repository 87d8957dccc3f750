/*
 * Reads numbers from text strictly, narrows and checks computed values, and writes numbers back as
 * text for prompts, tables and documents. Reading runs in two steps: normalisedNumber checks the
 * form and rewrites the text with '.', then from_chars converts it independently of the C locale.
 * parseFieldNumber reports a failure as an empty optional, while TextToDouble and the checking
 * functions raise a run-time error instead. Writing goes the other way: the text is made with '.',
 * and the separator and minus sign are replaced last.
 */
#include "numbers.h"

#include "runtimeerror.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Keeps the digits, sign and exponent; the locale's decimal separator becomes '.'. Returns
// nothing when the text is not of the form [sign] digits [sep digits] [e [sign] digits].
std::optional<std::string> normalisedNumber(const QString &text, const QLocale &locale)
{
    // With a comma locale " -1,50 " becomes "-1.50". Only spaces and tabs at the two ends are
    // skipped; a blank between digits stops the scan and fails the final check.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;

    const QString separator = locale.decimalPoint();
    std::string out;
    out.reserve(std::size_t(end - begin));
    qsizetype pos = begin;
    auto atDigit = [&] {
        return pos < end && text[pos] >= QLatin1Char('0') && text[pos] <= QLatin1Char('9');
    };

    // A plus is accepted but not copied, because from_chars takes no leading plus.
    if (pos < end && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
        if (text[pos] == QLatin1Char('-'))
            out.push_back('-');
        ++pos;
    }
    // Digits on both sides of the separator share one count, so "5," and ",5" pass while a lone
    // "," or "-" is refused.
    int mantissaDigits = 0;
    while (atDigit()) {
        out.push_back(char(text[pos].unicode()));
        ++pos;
        ++mantissaDigits;
    }
    if (!separator.isEmpty() && pos < end && QStringView(text).sliced(pos).startsWith(separator)) {
        out.push_back('.');
        pos += separator.size();
        while (atDigit()) {
            out.push_back(char(text[pos].unicode()));
            ++pos;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (pos < end && (text[pos] == QLatin1Char('e') || text[pos] == QLatin1Char('E'))) {
        out.push_back('e');
        ++pos;
        if (pos < end && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
            out.push_back(char(text[pos].unicode()));
            ++pos;
        }
        int exponentDigits = 0;
        while (atDigit()) {
            out.push_back(char(text[pos].unicode()));
            ++pos;
            ++exponentDigits;
        }
        // "1e" must fail here: from_chars would read the 1 and leave the "e" unread.
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Whatever the grammar did not consume, such as a second separator or a letter, makes the
    // whole text invalid.
    if (pos != end)
        return std::nullopt;
    return out;
}

} // namespace

std::optional<double> parseFieldNumber(const QString &text, const QLocale &locale)
{
    const std::optional<std::string> number = normalisedNumber(text, locale);
    if (!number)
        return std::nullopt;
    double value = 0;
    const char *first = number->data();
    const char *last = first + number->size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // A well-formed text can still be out of range, as "1e999" is.
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double TextToDouble(const QString &text, const QLocale &locale)
{
    if (const std::optional<double> value = parseFieldNumber(text, locale))
        return *value;
    // There is no value to return on this path, so the function relies on raiseRuntimeError not
    // returning.
    raiseRuntimeError(RuntimeErrorKind::TypeMismatch);
}

std::int16_t toInt16(double value)
{
    // NaN has to be caught here: both range comparisons below are false for it, and the cast would
    // then be undefined.
    if (!std::isfinite(value))
        raiseRuntimeError(RuntimeErrorKind::Overflow);
    // Rounding comes before the range check, so 32767.4 is accepted as 32767, while 32767.5 goes
    // to the even 32768 and overflows. Likewise 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value); // the default rounding mode: halves to even
    if (rounded < -32768.0 || rounded > 32767.0)
        raiseRuntimeError(RuntimeErrorKind::Overflow);
    return static_cast<std::int16_t>(rounded);
}

float toSingle(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        raiseRuntimeError(RuntimeErrorKind::Overflow);
    return static_cast<float>(value);
}

double checkedResult(double value)
{
    if (!std::isfinite(value))
        raiseRuntimeError(RuntimeErrorKind::Overflow);
    return value;
}

double checkedSqrt(double value)
{
    if (value < 0 || std::isnan(value))
        raiseRuntimeError(RuntimeErrorKind::InvalidArgument);
    return std::sqrt(value);
}

double checkedDivide(double num, double den)
{
    // Tested before dividing, so 0/0 is reported as a division by zero and not as an overflow; a
    // negative zero counts as zero too. A quotient too large for a double, such as 1e308/1e-10, is
    // left to checkedResult.
    if (den == 0)
        raiseRuntimeError(RuntimeErrorKind::DivisionByZero);
    return checkedResult(num / den);
}

namespace {

// Shortest text of at most `digits` significant digits in plain or exponent form, with '.'.
std::string significantDigitsText(double magnitude, int digits)
{
    // to_chars, unlike printf, ignores the C library's locale, which QApplication takes from
    // the environment.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::general, digits);
    std::string text(buffer, result.ptr);
    const std::size_t exponentAt = text.find('e');
    std::string mantissa = text.substr(0, exponentAt);
    std::string exponent =
        exponentAt == std::string::npos ? std::string() : text.substr(exponentAt);
    // Only a mantissa with a point is trimmed: the zeros of "100" belong to its value.
    if (mantissa.find('.') != std::string::npos) {
        while (!mantissa.empty() && mantissa.back() == '0')
            mantissa.pop_back();
        if (!mantissa.empty() && mantissa.back() == '.')
            mantissa.pop_back();
    }
    if (!exponent.empty()) {
        // "E+05" -> "E+5", "E-07" -> "E-7"
        std::string sign = exponent.substr(1, 1);
        std::string digitsPart = exponent.substr(2);
        // One digit is kept, so the exponent cannot become empty.
        while (digitsPart.size() > 1 && digitsPart.front() == '0')
            digitsPart.erase(digitsPart.begin());
        exponent = "E" + sign + digitsPart;
    }
    return mantissa + exponent;
}

} // namespace

QString promptNumberText(double value)
{
    // Negative zero gets no minus. The sign is handled here because significantDigitsText is given
    // the magnitude only.
    const bool negative = std::signbit(value) && value != 0;
    std::string digits = significantDigitsText(std::fabs(value), 15);
    // Next to the largest double, rounding to 15 digits can step past it; one digit less keeps the
    // text readable.
    double back = 0;
    // The largest double, about 1.7976931348623157E+308, rounds up to 1.79769313486232E+308, which
    // from_chars reports as out of range; 14 digits give 1.7976931348623E+308, which reads back.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), back).ec != std::errc())
        digits = significantDigitsText(std::fabs(value), 14);
    return QString::fromLatin1(negative ? "-" : " ") + QString::fromStdString(digits);
}

QString singleToText(float value, const QLocale &locale)
{
    const bool negative = std::signbit(value) && value != 0;
    // Seven digits hide what widening to double brings out: 0.1f is about 0.10000000149 and is
    // written "0.1" before the separator is replaced.
    std::string digits = significantDigitsText(std::fabs(double(value)), 7);
    QString text = QString::fromStdString(digits);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return negative ? QLatin1Char('-') + text : text;
}

QString shortestNumberText(double value, QChar decimalSeparator)
{
    // Without a precision to_chars writes the shortest text that reads back exactly, and it
    // ignores the C library's locale.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

// Formats the value and reads the text back, so 0.296 and 0.304 at two decimals both become the
// same 0.3.
double shownValue(double value, int decimals)
{
    // QString::number ignores the locale: it always writes '.'.
    return QString::number(value, 'f', decimals).toDouble();
}

namespace DocumentNumber {

QString withMinusSign(QString number)
{
    // Only a leading hyphen is replaced; the one inside an exponent, as in "1e-07", stays.
    if (number.startsWith(QLatin1Char('-')))
        number.replace(0, 1, MinusSign);
    return number;
}

QString fixed(double value, int decimals)
{
    // The zero is set before formatting, since the text would otherwise keep its sign: -0.004 at
    // two decimals gives "0,00", while -0.006 gives "−0,01".
    if (shownValue(value, decimals) == 0)
        value = 0;
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), DecimalSeparator);
    return withMinusSign(text);
}

QString exact(double value)
{
    return withMinusSign(shortestNumberText(value, DecimalSeparator));
}

QString tick(double value, double step)
{
    // Steps of 0.1 can add up to something like 2.8e-17 where zero is meant. Significant digits do
    // not hide such a remainder, so it is cleared first; the limit here is 1e-7. The step must be
    // positive for this to work.
    if (std::abs(value) < step * 1e-6)
        value = 0;
    // Twelve digits absorb the error of summing: 0.30000000000000004 is written "0,3".
    QString text = QString::number(value, 'g', 12);
    text.replace(QLatin1Char('.'), DecimalSeparator);
    return withMinusSign(text);
}

} // namespace DocumentNumber
