#include "camreport.h"

#include "camanalysis.h"
#include "camposition.h"
#include "designcheck.h"
#include "inputdataform.h"
#include "mechanismdrawing.h"
#include "valuetablecsv.h"

#include <cmath>

namespace CamReport {

namespace {

// Angles of rotation whole; lengths and the pressure angle to a hundredth.
constexpr int AngleDecimals = 0;
constexpr int ValueDecimals = 2;

const QString Twips = QStringLiteral("твип");

ReportChart diagram(const ValueTable::Data &table, QString caption, QString yLabel,
                    double ValueTable::Row::*value)
{
    ReportChart chart;
    chart.caption = std::move(caption);
    chart.xLabel = QStringLiteral("φ, °");
    chart.yLabel = std::move(yLabel);
    chart.xMin = 0;
    chart.xMax = Diagrams::LastStep * ValueTable::DegreesPerStep;
    chart.xTick = 90;
    for (const ValueTable::Row &row : table.rows)
        chart.points.emplace_back(row.angleDegrees, row.*value);
    return chart;
}

} // namespace

QString fixedNumber(double value, int decimals, QChar decimalSeparator)
{
    // -0.001 at two decimals would read "-0.00": a zero has no sign.
    if (QString::number(std::abs(value), 'f', decimals).toDouble() == 0)
        value = 0;
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return ReportDocument::withMinusSign(text);
}

ReportDocument document(const Input &input)
{
    using namespace InputDataForm;
    const ValueTable::Data &table = input.table;
    const ValueTable::Dialect dialect = ValueTable::dialectFor(input.locale);
    const QChar decimal = QLatin1Char(dialect.decimalSeparator);
    auto value = [decimal](double v) { return fixedNumber(v, ValueDecimals, decimal); };
    auto angle = [decimal](double v) { return fixedNumber(v, AngleDecimals, decimal); };
    // The data as entered, every digit kept, as the table of values writes it.
    auto exact = [&dialect](double v) {
        return ReportDocument::withMinusSign(ValueTable::numberText(v, dialect));
    };
    auto length = [&](double v) { return QStringLiteral("%1 %2").arg(exact(v), Twips); };

    ReportDocument report({QStringLiteral("Лабораторная работа №6"),
                           QStringLiteral("kamvel 1.0"),
                           QStringLiteral("Кинематический анализ кулачкового механизма"),
                           {QStringLiteral("кулачковый механизм"), QStringLiteral("толкатель"),
                            QStringLiteral("угол давления"), QStringLiteral("дезаксиал"),
                            QStringLiteral("лабораторная работа")}},
                          decimal);
    report.addTitleBlock(Label1.captionText().trimmed(),
                         QStringLiteral("Кинематический анализ кулачкового механизма"),
                         input.savedAt);

    report.addSubheading(QStringLiteral("Исходные данные"));
    report.addLine(QStringLiteral("Длины — в твипах чертежа (1 твип = 1/1440 дюйма ≈ 0") + decimal +
                   QStringLiteral("0176 мм)."));
    report.addLine(
        QStringLiteral("%1 r0 = %2").arg(Label2.captionText().trimmed(), length(table.minRadius)));
    report.addLine(
        QStringLiteral("%1 e = %2").arg(Label3.captionText().trimmed(), length(table.offset)));
    report.addLine(QStringLiteral("Увеличение диаграмм (наибольшее перемещение) m = %1")
                       .arg(length(table.magnification)));
    report.addLine(QStringLiteral("Закон движения толкателя: %1").arg(table.law));

    report.addFigure(diagram(table, QStringLiteral("Диаграмма перемещения толкателя"),
                             QStringLiteral("s, твип"), &ValueTable::Row::lift));
    report.addFigure(diagram(table, QStringLiteral("Диаграмма аналога скорости толкателя"),
                             QStringLiteral("v, твип"), &ValueTable::Row::velocityAnalogue));
    report.addFigure(diagram(table, QStringLiteral("Диаграмма аналога ускорения толкателя"),
                             QStringLiteral("a, твип"), &ValueTable::Row::accelerationAnalogue));

    const ValueTable::Extreme extreme = ValueTable::largestPressureAngle(table);
    const QString largest =
        QStringLiteral("α max = %1° при φ = %2°")
            .arg(value(extreme.absolutePressureAngleDegrees), angle(extreme.row->angleDegrees));
    ReportChart pressure = diagram(table, QStringLiteral("Угол давления"), QStringLiteral("α, °"),
                                   &ValueTable::Row::pressureAngleDegrees);
    pressure.mark = QPointF(extreme.row->angleDegrees, extreme.row->pressureAngleDegrees);
    pressure.markText = largest;
    const double allowed = DesignCheck::AllowedPressureAngleDegrees;
    pressure.referenceLines = {
        {allowed, QStringLiteral("допускаемый угол %1°").arg(angle(allowed))},
        {-allowed, QStringLiteral("%1°").arg(angle(-allowed))}};

    const CamPosition position = endPosition(table, input.picture.width(), input.picture.height());
    report.addFigures(
        std::move(pressure),
        MechanismDrawing::drawing(
            position, QStringLiteral("Кулачковый механизм (r0 = %1, e = %2), положение φ = 0°")
                          .arg(length(table.minRadius), length(table.offset))));

    report.addSubheading(QStringLiteral("Проверка по углу давления"));
    report.addLine(QStringLiteral("Наибольший по модулю угол давления: %1").arg(largest));
    const DesignCheck::Result check = DesignCheck::check(table, input.picture.height());
    const QString verdict =
        check.cam.withinAllowed ? QStringLiteral("не превышен") : QStringLiteral("превышен");
    QString radius = QStringLiteral("нет такого радиуса");
    if (check.radius.smallest)
        radius =
            QStringLiteral("%1 %2").arg(fixedNumber(*check.radius.smallest, 1, decimal), Twips);
    report.addLine(QStringLiteral("Допускаемый угол давления %1° %2; наименьший радиус кулачка, "
                                  "при котором он не превышен: %3")
                       .arg(angle(allowed), verdict, radius));

    ReportTable values;
    values.caption = QStringLiteral("Перемещение, аналоги скорости и ускорения толкателя, угол "
                                    "давления");
    values.header = {QStringLiteral("Шаг"),
                     QStringLiteral("Угол поворота φ, °"),
                     QStringLiteral("Перемещение s, твип"),
                     QStringLiteral("Аналог скорости v, твип"),
                     QStringLiteral("Аналог ускорения a, твип"),
                     QStringLiteral("Угол давления α, °")};
    for (const ValueTable::Row &row : table.rows)
        values.rows.push_back({QString::number(row.step), angle(row.angleDegrees), value(row.lift),
                               value(row.velocityAnalogue), value(row.accelerationAnalogue),
                               value(row.pressureAngleDegrees)});
    values.columnWeights = {0.7, 1, 1.2, 1.2, 1.2, 1};
    values.emphasisedRows = ValueTable::rowsOfLargestPressureAngle(table, ValueDecimals);
    report.addTable(std::move(values));
    report.addLine(QStringLiteral("Выделены строки наибольшего по модулю угла давления."));
    return report;
}

Input inputOf(const CamAnalysis &analysis, const QDateTime &savedAt, const QLocale &locale)
{
    Input input;
    input.table = analysis.valueTable();
    input.picture = QSizeF(analysis.pictureWidth(), analysis.pictureHeight());
    input.savedAt = savedAt;
    input.locale = locale;
    return input;
}

} // namespace CamReport
