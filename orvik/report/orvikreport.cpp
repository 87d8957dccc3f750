#include "orvikreport.h"

#include "flywheel.h"
#include "pointgraphs.h"
#include "pointinputform.h"
#include "programversion.h"
#include "runtimeerror.h"
#include "strokedrawing.h"
#include "twipsmapper.h"

#include <algorithm>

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

// Graph №1 of the fields and graph №2 derived from it, as the two buttons draw them one after
// the other, with the picture's two fixed lines and the captions of its axes.
StrokeDrawing::Picture graphPicture(const std::array<QString, 10> &texts)
{
    StrokeDrawing::Picture picture;
    for (const FormControl *label : {&PointInputForm::Label12, &PointInputForm::Label14})
        picture.labels.push_back(
            {QRectF(label->left, label->top, label->width, label->height), label->captionText()});
    // The indices, smaller and lower beside their letters.
    for (const FormControl *label : {&PointInputForm::Label13, &PointInputForm::Label15})
        picture.labels.push_back({QRectF(label->left, label->top, label->width, label->height),
                                  label->captionText(), 8});
    std::vector<Stroke> &strokes = picture.strokes;
    const StrokeSink draw = [&strokes](const Stroke &stroke) { strokes.push_back(stroke); };
    for (const FormControl *line : {&PointInputForm::Line1, &PointInputForm::Line3})
        draw(Stroke::line(line->left, line->top, line->left + line->width, line->top,
                          Colours::DarkGreen));
    HeightTable graph1;
    HeightTable graph2;
    AngleTable angles;
    PointGraphs::drawGraph1Axes(draw);
    PointGraphs::storeGraph1Heights(texts, graph1);
    PointGraphs::drawGraph1(graph1, draw);
    PointGraphs::drawGraph2Axes(draw);
    PointGraphs::computeGraph2(graph1, angles, graph2);
    PointGraphs::drawGraph2(graph2, draw);
    return picture;
}

StrokeDrawing::Picture flywheelPicture(int frame)
{
    const Flywheel::Frame strokes = Flywheel::frame(frame, Flywheel::derivedValues());
    return {{strokes.drawn.begin(), strokes.drawn.end()}, {}};
}

} // namespace

ReportDocument document(const Input &input)
{
    ReportDocument report(
        {QStringLiteral("Графики и маховик"),
         QStringLiteral("orvik ") + programVersion(),
         QStringLiteral("Графики по ординатам и кинематическая схема маховика"),
         {QStringLiteral("график"), QStringLiteral("ординаты"), QStringLiteral("маховик"),
          QStringLiteral("ременная передача"), QStringLiteral("лабораторная работа")}});
    report.addTitleBlock(QStringLiteral("Графики и маховик"),
                         QStringLiteral("Графики по ординатам и кинематическая схема маховика"),
                         input.savedAt);

    report.addSubheading(QStringLiteral("Исходные данные"));
    report.addLine(QStringLiteral("Длины рисунков — в твипах (%1); на графике №1 единица "
                                  "ординаты — %2 твип.")
                       .arg(Twip::inMillimetresText())
                       .arg(PointGraphs::TwipsPerUnit));
    std::vector<QString> errors;
    for (const QString &text : input.ordinateTexts)
        errors.push_back(fieldError(text));
    const auto firstBad =
        std::find_if(errors.begin(), errors.end(), [](const QString &e) { return !e.isEmpty(); });
    const bool allGood = firstBad == errors.end();

    ReportTable ordinates;
    ordinates.caption = QStringLiteral("Ординаты графика №1");
    ordinates.header = {QStringLiteral("Поле"), QStringLiteral("Значение")};
    ordinates.columnWeights = {1, 2};
    ordinates.columnAlignments = {Qt::AlignLeft, Qt::AlignRight};
    if (!allGood) {
        ordinates.header.append(QStringLiteral("Ошибка"));
        ordinates.columnWeights = {1, 2, 5};
        ordinates.columnAlignments.push_back(Qt::AlignLeft);
    }
    for (std::size_t k = 0; k < input.ordinateTexts.size(); ++k) {
        QStringList row{QString::fromUtf8(PointInputForm::Fields[k]->name), input.ordinateTexts[k]};
        if (!allGood)
            row.append(errors[k]);
        ordinates.rows.push_back(row);
        if (!errors[k].isEmpty())
            ordinates.emphasisedRows.push_back(k);
    }
    report.addTable(std::move(ordinates));

    const ReportDrawing flywheel = StrokeDrawing::drawing(
        flywheelPicture(input.flywheelRun ? Flywheel::LastFrame : Flywheel::FirstFrame),
        input.flywheelRun ? QStringLiteral("Маховик и ремни в конце запуска (рычаг на %1°)")
                                .arg(Flywheel::LastFrame)
                          : QStringLiteral("Маховик и ремни в начальном положении (рычаг на %1°)")
                                .arg(Flywheel::FirstFrame));
    if (allGood) {
        report.addFigures(
            StrokeDrawing::drawing(graphPicture(input.ordinateTexts),
                                   QStringLiteral("Графики №1 и №2 по ординатам y1…y10")),
            flywheel);
    } else {
        const std::size_t field = std::size_t(firstBad - errors.begin());
        report.addLine(
            QStringLiteral("График №1 не построен: поле %1 — %2")
                .arg(QString::fromUtf8(PointInputForm::Fields[field]->name), errors[field]));
        report.addFigure(flywheel);
    }
    return report;
}

} // namespace OrvikReport
