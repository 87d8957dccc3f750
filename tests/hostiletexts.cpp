/*
 * Makes the random input texts for the hostile tests and tallies the error boxes those inputs
 * bring up. The texts come from a generator owned by the caller, so its seed decides the whole
 * sequence. The tally sorts each box by its exact text into known run-time errors and others.
 */
#include "hostiletexts.h"

#include "numbers.h"
#include "runtimeerror.h"

#include <QLocale>

#include <array>

namespace {

// The size must match the list: with fewer texts the remaining entries would be null pointers.
const std::array<const char *, 48> fixedTexts = {
    "",        " ",       "   ",     "\t",     "0",        "-0",       "+0",       "1",
    "-1",      "550",     "2000",    "1937.5", "1937,5",   "1,5",      "1.5",      "-20",
    "1e3",     "1E-3",    "1e308",   "-1e308", "1e309",    "1e-308",   "4.9e-324", "1e-400",
    "1e99999", "NaN",     "nan",     "inf",    "-inf",     "Infinity", "1 000",    "1\u00a0000",
    "1,000.5", "1.000,5", "0x1F",    "--5",    "5-",       "1e",       "e5",       ".",
    ",",       "слово",   "пятьсот", "abc",    "\x01\x02", "\n5",      "5\r",      "\u22125"};

const char16_t alphabet[] = u"0123456789+-.,eE abcXYZтестЖ\t\u00a0\u2212\u0007\u202e%$#";

} // namespace

// Four draws in ten give a fixed text, one each a real number, an integer or a very long text, and
// three a mix from the alphabet.
QString hostileText(std::mt19937 &random)
{
    std::uniform_int_distribution<int> kind(0, 9);
    switch (kind(random)) {
    case 0:
    case 1:
    case 2:
    case 3:
        return QString::fromUtf8(fixedTexts[std::uniform_int_distribution<std::size_t>(
            0, fixedTexts.size() - 1)(random)]);
    case 4: {
        std::uniform_real_distribution<double> value(-5000, 5000);
        // Written with the default locale, so the decimal separator follows it, unlike the
        // integers below.
        return QLocale().toString(value(random), 'g', 6);
    }
    case 5: {
        std::uniform_int_distribution<int> value(-3000, 3000);
        return QString::number(value(random));
    }
    case 6: {
        // Very long: a wall of digits or of letters.
        const int length = std::uniform_int_distribution<int>(200, 20000)(random);
        return QString(length,
                       std::bernoulli_distribution(0.5)(random) ? QLatin1Char('9') : QChar(u'Ж'));
    }
    default: {
        const int length = std::uniform_int_distribution<int>(1, 24)(random);
        // std::size counts the terminating zero, so the last usable index is the size less 2: for
        // u"ab" the size is 3 and the picks are 0 and 1.
        std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 2);
        QString text;
        for (int i = 0; i < length; ++i)
            text.append(QChar(alphabet[pick(random)]));
        return text;
    }
    }
}

// Draws until a text is no number or is not above the limit. With a limit of 2, "550" is drawn
// again while "слово" is returned. There is no lower limit.
QString hostileTextAtMost(std::mt19937 &random, double largest)
{
    for (;;) {
        const QString text = hostileText(random);
        const std::optional<double> value = parseFieldNumber(text);
        if (!value || *value <= largest)
            return text;
    }
}

ReportTally::ReportTally()
{
    for (RuntimeErrorKind kind :
         {RuntimeErrorKind::TypeMismatch, RuntimeErrorKind::Overflow,
          RuntimeErrorKind::InvalidArgument, RuntimeErrorKind::DivisionByZero,
          RuntimeErrorKind::IndexOutOfRange})
        m_reports << runtimeErrorReportText(RuntimeError(kind));
}

void ReportTally::count(const QString &boxText)
{
    if (m_reports.contains(boxText))
        ++m_reported[boxText];
    else
        ++m_others;
}

int ReportTally::errors() const
{
    int errors = 0;
    for (const auto &[text, count] : m_reported)
        errors += count;
    return errors;
}

// Drops the first line of each report and names only the kinds that occurred, since a map entry
// appears with its first count.
std::string ReportTally::summary() const
{
    std::string text = std::to_string(errors()) + " run-time errors reported:";
    for (const auto &[report, count] : m_reported)
        text += " [" + report.section(QLatin1Char('\n'), 1).toStdString() + ": " +
                std::to_string(count) + "]";
    return text;
}
