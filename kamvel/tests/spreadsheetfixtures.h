#pragma once

// The tables of values of the tests, and how LibreOffice Calc reads them back.
#include "csvrecords.h"
#include "valuetable.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <vector>

// The default sine law of magnification m, with the pressure angles of radius r0 and offset e.
inline ValueTable::Data sineLaw(double r0, double e, double m)
{
    ValueTable::Data data;
    data.minRadius = r0;
    data.offset = e;
    data.magnification = m;
    data.law = QStringLiteral("y=Sin(x)");
    for (int i = 0; i <= Diagrams::LastStep; ++i) {
        const double x = 3.14159265358979 * i / 90;
        const double s = m * std::sin(x);
        const double v = m * std::cos(x);
        const double angle = std::atan((v - e) / (s + std::sqrt(r0 * r0 - e * e)));
        data.rows[std::size_t(i)] = ValueTable::rowOf(i, s, v, m * -std::sin(x), angle);
    }
    return data;
}

// A cell of a sheet as LibreOffice stores it: its type ("float", "string", or empty for an empty
// cell), the number of a float and the text of a string.
struct SheetCell
{
    QString type;
    double value = 0;
    QString text;
};
using Sheet = std::vector<std::vector<SheetCell>>;

// The first sheet of a flat OpenDocument spreadsheet, empty cells at the end of a row dropped.
inline Sheet readFlatSpreadsheet(const QByteArray &xml)
{
    Sheet sheet;
    QXmlStreamReader reader(xml);
    int tables = 0;
    while (!reader.atEnd() && tables < 2) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QStringLiteral("table"))
            ++tables;
        if (tables != 1 || !reader.isStartElement())
            continue;
        if (reader.name() == QStringLiteral("table-row")) {
            sheet.emplace_back();
        } else if (reader.name() == QStringLiteral("table-cell") && !sheet.empty()) {
            const QXmlStreamAttributes attributes = reader.attributes();
            SheetCell cell;
            cell.type = attributes.value(QStringLiteral("office:value-type")).toString();
            if (cell.type == QStringLiteral("float"))
                cell.value = parseNumber(
                    attributes.value(QStringLiteral("office:value")).toString(), QLatin1Char('.'));
            const int repeated = std::max(
                1, attributes.value(QStringLiteral("table:number-columns-repeated")).toInt());
            cell.text = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            for (int k = 0; k < repeated; ++k)
                sheet.back().push_back(cell);
        }
    }
    for (auto &row : sheet)
        while (!row.empty() && row.back().type.isEmpty())
            row.pop_back();
    while (!sheet.empty() && sheet.back().empty())
        sheet.pop_back();
    return sheet;
}

// LibreOffice writes the numbers of its flat files with 15 significant digits and at most 20
// decimals, so what it read is compared to that precision; the exact read-back is checked with
// the parser of the text written.
inline testing::AssertionResult sameTo15Digits(double read, double written)
{
    if (std::abs(read - written) <= std::max(1e-14 * std::abs(written), 1e-20))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "read " << read << ", written " << written;
}

// Where LibreOffice Calc is, or an empty text, with the reason to give for a test skipped.
inline QString sofficePath()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}
inline const char *const NoCalc =
    "LibreOffice Calc is not installed (soffice not found; Debian's libreoffice-calc-nogui has it)";

// Converts `input` with a headless LibreOffice of a fresh profile in `folder` into `folder`,
// under the given locale (a fresh profile takes its language from it). Returns what soffice said
// and sets `finished` to whether it ended well.
inline QByteArray convertWithCalc(const QString &input, const QString &format,
                                  const QString &folder, const QString &locale,
                                  const QStringList &extraArguments, bool *finished)
{
    QProcess calc;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    calc.setProcessEnvironment(environment);
    calc.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = {
        QStringLiteral("-env:UserInstallation=") +
            QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("profile"))).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore")};
    arguments += extraArguments;
    arguments +=
        {QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), folder, input};
    calc.start(sofficePath(), arguments);
    *finished = calc.waitForFinished(120000) && calc.exitStatus() == QProcess::NormalExit &&
                calc.exitCode() == 0;
    return calc.readAll();
}
