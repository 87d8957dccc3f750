// Feeds arbitrary bytes to the strict number reading and checks the round trip of the two number
// writers: whatever the programs write, TextToDouble reads back to the same value.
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

} // namespace

// Uses each input twice: as UTF-8 text read under both locales, and, given enough bytes, as the
// raw bits of a double, which reaches values that random text would hardly spell.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QLocale *locale : {&english(), &russian()}) {
        const std::optional<double> value = parseFieldNumber(text, *locale);
        // Most arbitrary text is no number, so a refusal is a valid outcome.
        if (!value)
            continue;
        check(std::isfinite(*value));
        checkPromptRoundTrip(*value);
        // Converting a double beyond the range of float is undefined behaviour, so larger values
        // skip the single-precision check.
        if (std::fabs(*value) <= double(std::numeric_limits<float>::max()))
            checkSingleRoundTrip(float(*value));
    }
    if (size >= sizeof(double)) {
        double raw = 0;
        // The input need not be aligned for a double, so its bytes are copied rather than read
        // through a cast pointer.
        std::memcpy(&raw, data, sizeof raw);
        // Random bits may also form a NaN or an infinity, which the round trip does not cover.
        if (std::isfinite(raw)) {
            checkPromptRoundTrip(raw);
            if (std::fabs(raw) <= double(std::numeric_limits<float>::max()))
                checkSingleRoundTrip(float(raw));
        }
    }
    return 0;
}
