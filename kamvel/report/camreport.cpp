#include "camreport.h"

#include "camanalysis.h"
#include "designcheck.h"
#include "inputdataform.h"
#include "valuetablecsv.h"

#include <cmath>

namespace CamReport {

namespace {

ReportChart diagram(const ValueTable::Data &table, QString title, QString yLabel,
                    double ValueTable::Row::*value)
{
    ReportChart chart;
    chart.title = std::move(title);
    chart.xLabel = QStringLiteral("Угол поворота кулачка φ, °");
    chart.yLabel = std::move(yLabel);
    chart.xMin = 0;
    chart.xMax = Diagrams::LastStep * ValueTable::DegreesPerStep;
    chart.xTick = 90;
    for (const ValueTable::Row &row : table.rows)
        chart.points.emplace_back(row.angleDegrees, row.*value);
    return chart;
}

} // namespace

QString readableNumber(double value, QChar decimalSeparator)
{
    if (!(std::abs(value) >= 1e-9))
        return QStringLiteral("0");
    const int digits = int(std::floor(std::log10(std::abs(value)))) + 1;
    const int decimals = std::max(0, 4 - digits);
    QString text = QString::number(value, 'f', decimals);
    if (decimals > 0) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

ReportDocument document(const Input &input)
{
    using namespace InputDataForm;
    const ValueTable::Data &table = input.table;
    const ValueTable::Dialect dialect = ValueTable::dialectFor(input.locale);
    const QChar decimal = QLatin1Char(dialect.decimalSeparator);
    auto number = [decimal](double value) { return readableNumber(value, decimal); };
    // The data as entered, every digit kept, as the table of values writes it.
    auto exact = [&dialect](double value) { return ValueTable::numberText(value, dialect); };

    ReportDocument report(QStringLiteral("Лабораторная работа №6"), decimal);
    report.addHeading(Label1.captionText().trimmed());
    report.addSubheading(QStringLiteral("Кинематический анализ кулачкового механизма"));
    report.addLine(QStringLiteral("Отчёт сохранён %1")
                       .arg(input.savedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
    report.addSubheading(QStringLiteral("Исходные данные"));
    report.addLine(
        QStringLiteral("%1: %2").arg(Label2.captionText().trimmed(), exact(table.minRadius)));
    report.addLine(
        QStringLiteral("%1: %2").arg(Label3.captionText().trimmed(), exact(table.offset)));
    report.addLine(QStringLiteral("%1: %2").arg(Label4.captionText().trimmed(), input.pauseText));
    report.addLine(
        QStringLiteral("%1: %2").arg(Label5.captionText().trimmed(), input.revolutionsText));
    report.addLine(QStringLiteral("%1: %2").arg(Labelybel.captionText().trimmed(),
                                                exact(table.magnification)));
    report.addLine(QStringLiteral("Закон движения: %1").arg(table.law));

    report.addChart(diagram(table, QStringLiteral("Перемещение толкателя"), QStringLiteral("s"),
                            &ValueTable::Row::lift));
    report.addChart(diagram(table, QStringLiteral("Аналог скорости"), QStringLiteral("v"),
                            &ValueTable::Row::velocityAnalogue));
    report.addChart(diagram(table, QStringLiteral("Аналог ускорения"), QStringLiteral("a"),
                            &ValueTable::Row::accelerationAnalogue));

    const ValueTable::Extreme extreme = ValueTable::largestPressureAngle(table);
    const QString largest =
        QStringLiteral("α max = %1 ° при φ = %2 °")
            .arg(number(extreme.absolutePressureAngleDegrees), number(extreme.row->angleDegrees));
    ReportChart pressure = diagram(table, QStringLiteral("Угол давления"), QStringLiteral("α, °"),
                                   &ValueTable::Row::pressureAngleDegrees);
    pressure.mark = QPointF(extreme.row->angleDegrees, extreme.row->pressureAngleDegrees);
    pressure.markText = largest;
    report.addChart(std::move(pressure));

    report.addPicture(input.mechanism,
                      QStringLiteral("Кулачковый механизм (последний рисунок «%1»)")
                          .arg(QString::fromUtf8(Маховик.name)));

    report.startNewPage();
    report.addSubheading(QStringLiteral("Таблица значений"));
    ReportTable values;
    values.header = {QStringLiteral("Шаг"),
                     QStringLiteral("Угол поворота, град"),
                     QStringLiteral("Перемещение"),
                     QStringLiteral("Аналог скорости"),
                     QStringLiteral("Аналог ускорения"),
                     QStringLiteral("Угол давления, град")};
    for (const ValueTable::Row &row : table.rows)
        values.rows.push_back({QString::number(row.step), number(row.angleDegrees),
                               number(row.lift), number(row.velocityAnalogue),
                               number(row.accelerationAnalogue), number(row.pressureAngleDegrees)});
    values.emphasisedRow = std::size_t(extreme.row - table.rows.data());
    report.addTable(std::move(values));
    report.addSubheading(QStringLiteral("Проверка по углу давления"));
    report.addLine(QStringLiteral("Наибольший по модулю угол давления: %1").arg(largest));

    const DesignCheck::Result check = DesignCheck::check(table, input.offsetText);
    const QString allowed = QStringLiteral("Допускаемый угол давления %1°")
                                .arg(number(DesignCheck::AllowedPressureAngleDegrees));
    const QString verdict =
        check.withinAllowed ? QStringLiteral("не превышен") : QStringLiteral("превышен");
    QString radius = QStringLiteral("нет такого радиуса");
    if (check.smallestRadius) {
        radius = QString::number(*check.smallestRadius, 'f', 1);
        radius.replace(QLatin1Char('.'), decimal);
    }
    report.addLine(
        QStringLiteral("%1 %2; наименьший радиус кулачка, при котором он не превышен: %3")
            .arg(allowed, verdict, radius));
    return report;
}

Input inputOf(const CamAnalysis &analysis, const QImage &mechanism, const QDateTime &savedAt,
              const QLocale &locale)
{
    using Box = CamForm::Box;
    Input input;
    input.table = analysis.valueTable();
    input.offsetText = analysis.form().text(Box::Offset);
    input.pauseText = analysis.form().text(Box::Pause);
    input.revolutionsText = analysis.form().text(Box::Revolutions);
    input.mechanism = mechanism;
    input.savedAt = savedAt;
    input.locale = locale;
    return input;
}

} // namespace CamReport
