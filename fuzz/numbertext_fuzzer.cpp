// Feeds arbitrary bytes to the strict number reading and checks the round trip of the number
// writers: whatever the programs write, TextToDouble reads back to the same value (exactly for the
// shortest text, within the rounding of its decimals for a document's fixed text).
#include "numbers.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace {

const QLocale &russian()
{
    // Built once, on first use, since the checks need it for every input.
    static const QLocale locale(QLocale::Russian, QLocale::Russia);
    return locale;
}

const QLocale &english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

void check(bool condition)
{
    // Unlike assert(), abort() also works in builds with NDEBUG, and the fuzzer records it as a
    // crash.
    if (!condition)
        std::abort();
}

void checkPromptRoundTrip(double value)
{
    const QString text = promptNumberText(value);
    // The first character is the place of the sign: a space or a minus.
    check(text.startsWith(QLatin1Char(' ')) || text.startsWith(QLatin1Char('-')));
    for (const QLocale *locale : {&english(), &russian()}) {
        // Prompts always write "."; read them as a "." locale does.
        if (locale == &russian())
            continue;
        const std::optional<double> back = parseFieldNumber(text, *locale);
        check(back.has_value());
        // The tolerance is relative: 1000 may come back off by 1e-11, while 0 must come back
        // exactly.
        check(std::fabs(*back - value) <= std::fabs(value) * 1e-14);
    }
}

void checkSingleRoundTrip(float value)
{
    for (const QLocale *locale : {&english(), &russian()}) {
        const QString text = singleToText(value, *locale);
        const std::optional<double> back = parseFieldNumber(text, *locale);
        check(back.has_value());
        // A float carries only about seven significant digits, so the tolerance is wider than for
        // prompts: 1000 may be off by 0.001.
        check(std::fabs(*back - double(value)) <= std::fabs(double(value)) * 1e-6);
    }
}

void checkShortestRoundTrip(double value)
{
    for (const QLocale *locale : {&english(), &russian()}) {
        const QString text = shortestNumberText(value, locale->decimalPoint().front());
        const std::optional<double> back = parseFieldNumber(text, *locale);
        check(back.has_value());
        check(*back == value && std::signbit(*back) == std::signbit(value));
    }
}

// A document's numbers carry the minus sign U+2212, which no field accepts; as a hyphen-minus they
// read in the Russian locale.
std::optional<double> readDocumentNumber(QString text)
{
    text.replace(DocumentNumber::MinusSign, QLatin1Char('-'));
    return parseFieldNumber(text, russian());
}

void checkDocumentRoundTrip(double value)
{
    const std::optional<double> exact = readDocumentNumber(DocumentNumber::exact(value));
    check(exact.has_value() && *exact == value);
    // Beyond 1e15 the fixed text's digits are those of the binary value, no longer its rounding.
    if (std::fabs(value) >= 1e15)
        return;
    for (int decimals : {0, 2, 6}) {
        const QString text = DocumentNumber::fixed(value, decimals);
        check(!text.startsWith(DocumentNumber::MinusSign) || shownValue(value, decimals) != 0);
        const std::optional<double> back = readDocumentNumber(text);
        check(back.has_value());
        check(std::fabs(*back - value) <=
              0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + std::fabs(value) * 1e-15);
    }
}

void checkAll(double value)
{
    checkPromptRoundTrip(value);
    checkShortestRoundTrip(value);
    checkDocumentRoundTrip(value);
    if (std::fabs(value) <= double(std::numeric_limits<float>::max()))
        checkSingleRoundTrip(float(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QLocale *locale : {&english(), &russian()}) {
        const std::optional<double> value = parseFieldNumber(text, *locale);
        if (!value)
            continue;
        check(std::isfinite(*value));
        checkAll(*value);
    }
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw))
            checkAll(raw);
    }
    return 0;
}
