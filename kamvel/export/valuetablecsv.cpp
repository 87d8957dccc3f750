/*
 * Builds the table of values as CSV text in memory and returns it as bytes. The locale picks a
 * pair of separators, which the writer then uses both to spell numbers and to join fields, so the
 * two cannot disagree. Lines are appended in file order: the input data, the column headers, the
 * rows, then the largest pressure angle with its rotation angle.
 */
#include "valuetablecsv.h"

#include "numbers.h"

#include <QStringList>

#include <algorithm>

namespace ValueTable {

Dialect dialectFor(const QLocale &locale)
{
    if (locale.decimalPoint() == QStringLiteral(","))
        return {';', ','};
    // Any decimal mark other than a comma, the Arabic one included, ends here, and numbers are
    // then written with a point.
    return {',', '.'};
}

QString numberText(double value, const Dialect &dialect)
{
    return shortestNumberText(value, QLatin1Char(dialect.decimalSeparator));
}

namespace {

class Writer
{
public:
    explicit Writer(const Dialect &dialect) : m_dialect(dialect) {}

    void line(const QStringList &fields)
    {
        QStringList quoted;
        for (const QString &field : fields)
            quoted.append(quote(field));
        m_text += quoted.join(QLatin1Char(m_dialect.fieldSeparator));
        m_text += QStringLiteral("\r\n");
    }

    QString number(double value) const { return numberText(value, m_dialect); }

    // The mark goes in front of the result only, so Excel takes the Cyrillic text as UTF-8.
    QByteArray bytes() const { return QByteArrayLiteral("\xEF\xBB\xBF") + m_text.toUtf8(); }

private:
    // A spreadsheet's import may split at any of comma, semicolon and tab (LibreOffice's ticks
    // all three by default), whatever the dialect's separator: a field holding any of them, a
    // decimal comma included, is quoted so that it stays one field.
    static QString quote(const QString &field)
    {
        static const QString special = QStringLiteral(",;\t\"\r\n");
        const bool needsQuotes =
            std::any_of(field.begin(), field.end(), [](QChar c) { return special.contains(c); });
        if (!needsQuotes)
            return field;
        // Inner quotes are doubled before the outer pair is added, or that pair would be doubled
        // too: a"b becomes "a""b", and 0,5 becomes "0,5".
        QString doubled = field;
        doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return QLatin1Char('"') + doubled + QLatin1Char('"');
    }

    Dialect m_dialect;
    QString m_text;
};

} // namespace

QByteArray csv(const Data &data, const QLocale &locale)
{
    Writer out(dialectFor(locale));
    const Labels &label = labels();
    out.line({label.minRadius, out.number(data.minRadius)});
    out.line({label.offset, out.number(data.offset)});
    out.line({label.magnification, out.number(data.magnification)});
    out.line({label.law, data.law});
    QStringList header;
    for (const Column &column : columns())
        header.append(csvHeader(column));
    out.line(header);
    for (const Row &row : data.rows) {
        QStringList fields;
        // A column with a null member pointer holds the step, written as a whole number;
        // dereferencing that pointer would be undefined.
        for (const Column &column : columns())
            fields.append(column.value ? out.number(row.*column.value) : QString::number(row.step));
        out.line(fields);
    }
    const Extreme extreme = largestPressureAngle(data);
    out.line({label.largestPressureAngle, out.number(extreme.absolutePressureAngleDegrees),
              label.atRotationAngle, out.number(extreme.row->angleDegrees)});
    return out.bytes();
}

} // namespace ValueTable
