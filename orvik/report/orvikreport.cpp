#include "orvikreport.h"

#include "pointgraphs.h"
#include "pointinputform.h"
#include "runtimeerror.h"

namespace OrvikReport {

namespace {

// Empty for a number graph #1 can draw; else the run-time error its button reports for the
// field, on one line.
QString fieldError(const QString &text)
{
    try {
        PointGraphs::graph1ScreenY(PointGraphs::graph1Height(text));
    } catch (const RuntimeError &error) {
        return runtimeErrorReportText(error).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return {};
}

} // namespace

ReportDocument document(const Input &input)
{
    ReportDocument report(QStringLiteral("Графики и маховик"));
    report.addHeading(QStringLiteral("Графики и маховик"));
    report.addLine(QStringLiteral("Отчёт сохранён %1")
                       .arg(input.savedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm"))));

    report.addSubheading(QStringLiteral("Ординаты"));
    ReportTable ordinates;
    ordinates.header = {QStringLiteral("Поле"), QStringLiteral("Значение"),
                        QStringLiteral("Ошибка")};
    ordinates.columnWeights = {1, 2, 5};
    ordinates.columnAlignments = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft};
    for (std::size_t k = 0; k < input.ordinateTexts.size(); ++k) {
        const QString &text = input.ordinateTexts[k];
        ordinates.rows.push_back(
            {QString::fromUtf8(PointInputForm::Fields[k]->name), text, fieldError(text)});
    }
    report.addTable(std::move(ordinates));

    report.addPicture(
        input.graph,
        QStringLiteral("Рисунок «%1»").arg(QString::fromUtf8(PointInputForm::График.name)));
    report.addPicture(
        input.flywheel,
        QStringLiteral("Рисунок «%1»").arg(QString::fromUtf8(PointInputForm::Маховик.name)));
    return report;
}

} // namespace OrvikReport
