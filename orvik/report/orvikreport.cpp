/*
 * Turns the ten typed ordinate texts, the flywheel flag and the save time into a finished
 * ReportDocument. inputOf takes that snapshot from the analysis, and document works from the
 * snapshot alone. It first tests each text by itself for the table, then runs the graph code into
 * a list of strokes, so the figures, the sentences about them and the conclusions share one set of
 * stored heights. Figure and table numbers are read just before the item they name is added, so
 * text and additions must stay in step.
 */
#include "orvikreport.h"

#include "flywheel.h"
#include "numbers.h"
#include "orvikanalysis.h"
#include "pointgraphs.h"
#include "pointinputform.h"
#include "programversion.h"
#include "runtimeerror.h"
#include "strokedrawing.h"
#include "twipsmapper.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace OrvikReport {

namespace {

// An int, so that it compares with the point numbers in the loops. Points run from 1 to Points,
// while the fields and their texts are indexed from 0: field index 5 belongs to point 6.
constexpr int Points = int(OrvikForm::FieldCount);

QString fieldName(std::size_t field)
{
    return QString::fromUtf8(PointInputForm::Fields[field]->name);
}

// Twips are rounded to a whole number, but the millimetres come from the unrounded value. Below 1
// mm in size they get two decimals, so that a short length keeps its digits: 30 twips are 0.529 mm
// and read 0,53, while 400 twips are 7.06 mm and read 7,1.
QString twipsAndMillimetres(double twips)
{
    return QStringLiteral("%1 твип (%2 мм)")
        .arg(DocumentNumber::withMinusSign(QString::number(std::lround(twips))),
             DocumentNumber::fixed(twips * Twip::Millimetres,
                                   std::abs(twips * Twip::Millimetres) < 1 ? 2 : 1));
}

// Empty for a number graph #1 can draw; else the run-time error its button reports for the
// field, on one line.
QString fieldError(const QString &text)
{
    // The height is computed first and then its place on the screen, since a text can fail at
    // either step: 2000 gives 60000 twips, too large for a height, while -995,6 gives a height
    // that fits but a point off the screen. The results are dropped, as the call is made for its
    // error alone. Exceptions of another type pass through to the caller.
    try {
        PointGraphs::graph1ScreenY(PointGraphs::graph1Height(text));
    } catch (const RuntimeError &error) {
        return runtimeErrorReportText(error).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return {};
}

// The two graphs as a fresh window's two buttons draw them, pressed one after the other: what
// each draws up to a run-time error stays, as on the screen.
struct Graphs
{
    // Holds the strokes and labels in the picture's twips. The two tables below stay beside it
    // because the ticks and the conclusions need the numbers behind the curves.
    StrokeDrawing::Picture picture;
    HeightTable graph1;
    HeightTable graph2;
    bool graph1Drawn = false; // to its last point
};

// Copies a window label into the picture, moved down by dy twips. An empty text means the
// control's own caption. The size follows the control's own caption even when text replaces it: a
// single digit is an index and gets 8 points, anything else 12.
void addLabel(StrokeDrawing::Picture &picture, const FormControl &control, double dy = 0,
              const QString &text = QString())
{
    const bool index = control.captionText().size() == 1 && control.captionText()[0].isDigit();
    picture.labels.push_back({QRectF(control.left, control.top + dy, control.width, control.height),
                              text.isEmpty() ? control.captionText() : text, index ? 8.0 : 12.0});
}

// The ticks and values of one graph's axes: the point numbers along the abscissa, under each
// ordinate, and round values of the ordinate in the units of the typed numbers (30 twips each).
void addTicks(StrokeDrawing::Picture &picture, double baseY, double axisTopY, double firstX,
              double lo, double hi)
{
    // The values go up the whole axis, and beyond it as far as the graph does.
    hi = std::max(hi, (baseY - axisTopY) / PointGraphs::TwipsPerUnit);
    // Tick is the length of a tick mark and Axis the abscissa of the vertical axis that both
    // graphs share, in twips.
    constexpr double Tick = 60;
    constexpr double Axis = 400;
    const StrokeSink draw = [&picture](const Stroke &stroke) { picture.strokes.push_back(stroke); };
    // firstX is the abscissa of point 0, so point k stands k steps to the right of it. With a step
    // of 400 and firstX 400, point 1 is at 800; with firstX 200 it is at 600, halfway between the
    // axis and 800.
    for (int k = 1; k <= Points; ++k) {
        const double x = firstX + PointGraphs::Step * k;
        draw(Stroke::line(x, baseY, x, baseY + Tick, Colours::Black));
        picture.labels.push_back({QRectF(x - 200, baseY + Tick, 400, 200), QString::number(k), 8,
                                  Qt::AlignHCenter | Qt::AlignTop});
    }
    // Zero is forced into the range, so the base line gets a value even when the ordinates all lie
    // on one side of it.
    const ReportDocument::Ticks ticks =
        ReportDocument::roundTicks(std::min(lo, 0.0), std::max(hi, 0.0));
    // Rounded, not truncated: a quotient that floating point leaves just under a whole number
    // would otherwise lose the topmost tick.
    const int steps = int(std::lround((ticks.hi - ticks.lo) / ticks.step));
    for (int k = 0; k <= steps; ++k) {
        const double value = ticks.lo + k * ticks.step;
        // The round range can reach past the real one, and a tick there would hang beyond the axis
        // and the graph. The tolerance of 1e-9 keeps a tick that falls exactly on an end of the
        // range despite rounding.
        if (value < std::min(lo, 0.0) - 1e-9 || value > std::max(hi, 0.0) + 1e-9)
            continue;
        // The picture's y grows downwards, so larger values are subtracted from the base: value 20
        // stands 600 twips above it. The box below ends at 400 - 60 - 190 = 150, which is 50 twips
        // left of the red dot at 200.
        const double y = baseY - value * PointGraphs::TwipsPerUnit;
        draw(Stroke::line(Axis - Tick, y, Axis, y, Colours::Black));
        // Clear of graph №2's zero ordinate, the red dot half a step left of its axis.
        picture.labels.push_back({QRectF(Axis - Tick - 190 - 600, y - 100, 600, 200),
                                  DocumentNumber::fixed(value, 0), 8,
                                  Qt::AlignRight | Qt::AlignVCenter});
    }
}

// Follows the order of the two buttons: graph №1 is stored and drawn first, because graph №2 is
// computed from its heights. The ticks come last, since they need the final ranges of both tables.
Graphs drawGraphs(const std::array<QString, OrvikForm::FieldCount> &texts)
{
    Graphs graphs;
    StrokeDrawing::Picture &picture = graphs.picture;
    for (const FormControl *label : {&PointInputForm::Label12, &PointInputForm::Label13,
                                     &PointInputForm::Label14, &PointInputForm::Label15})
        addLabel(picture, *label);
    // Graph №2's axes captioned as graph №1's: S′ over its ordinate, Y at the end of its base.
    const double lower = PointGraphs::Graph2BaseY - PointGraphs::Graph1AxisY;
    // Labels 12 and 13 move by the same 4480 twips and so keep their places relative to each
    // other. Labels 14 and 15 move by the distance between the two base lines, so they stand to
    // graph №2's base as the originals do to graph №1's.
    addLabel(picture, PointInputForm::Label12, 4900 - 120 - 300, QStringLiteral("S′"));
    addLabel(picture, PointInputForm::Label13, 4900 - 120 - 300);
    addLabel(picture, PointInputForm::Label14, lower);
    addLabel(picture, PointInputForm::Label15, lower);

    std::vector<Stroke> &strokes = picture.strokes;
    // Appends to the picture at once. Strokes handed over before an exception are therefore kept,
    // which gives the partly drawn graph.
    const StrokeSink draw = [&strokes](const Stroke &stroke) { strokes.push_back(stroke); };
    for (const FormControl *line : {&PointInputForm::Line1, &PointInputForm::Line3})
        draw(Stroke::line(line->left, line->top, line->left + line->width, line->top,
                          Colours::DarkGreen));
    AngleTable angles;
    PointGraphs::drawGraph1Axes(draw);
    // Storing and drawing share one try block: an error while storing skips the drawing
    // altogether, and an error in either leaves graph1Drawn false.
    try {
        PointGraphs::storeGraph1Heights(texts, graphs.graph1);
        PointGraphs::drawGraph1(graphs.graph1, draw);
        graphs.graph1Drawn = true;
    } catch (const RuntimeError &) {
        // The button stops here; graph №2 draws from what it stored before.
    }
    PointGraphs::drawGraph2Axes(draw);
    PointGraphs::computeGraph2(graphs.graph1, angles, graphs.graph2);
    try {
        PointGraphs::drawGraph2(graphs.graph2, draw);
    } catch (const RuntimeError &) {
    }
    // Goes back from twips to typed units, so 600 twips count as 20. Both ends start at 0, hence
    // lo is never above 0 and hi never below it.
    auto range = [](const HeightTable &table) {
        double lo = 0;
        double hi = 0;
        for (int k = 1; k <= Points; ++k) {
            lo = std::min(lo, table[k] / PointGraphs::TwipsPerUnit);
            hi = std::max(hi, table[k] / PointGraphs::TwipsPerUnit);
        }
        return std::pair(lo, hi);
    };
    const auto [lo1, hi1] = range(graphs.graph1);
    const auto [lo2, hi2] = range(graphs.graph2);
    addTicks(picture, PointGraphs::Graph1AxisY, 200, PointGraphs::Step, lo1, hi1);
    // Half a step as firstX puts graph №2's point numbers under its own points, which lie between
    // those of graph №1.
    addTicks(picture, PointGraphs::Graph2BaseY, 5050, PointGraphs::Step / 2, lo2, hi2);
    return graphs;
}

StrokeDrawing::Picture flywheelPicture(int frame)
{
    // Takes the strokes the frame lists as drawn; the picture has no labels.
    const Flywheel::Frame strokes = Flywheel::frame(frame, Flywheel::derivedValues());
    return {{strokes.drawn.begin(), strokes.drawn.end()}, {}};
}

// The point (from 1) with the largest ordinate and that ordinate in twips.
std::pair<int, int> largest(const HeightTable &table)
{
    // The comparison is strict, so of equal ordinates the first point wins, and a table of zeros
    // gives point 1 with height 0. Point 0 takes no part.
    int point = 1;
    for (int k = 2; k <= Points; ++k) {
        if (table[k] > table[point])
            point = k;
    }
    return {point, table[point]};
}

} // namespace

Input inputOf(const OrvikAnalysis &analysis, const QDateTime &savedAt)
{
    // The time is handed in by the caller, so the title page shows the moment of saving and not
    // that of rendering.
    return {analysis.ordinateTexts(), analysis.flywheelHasRun(), savedAt};
}

ReportDocument document(const Input &input)
{
    ReportDocument report(
        {QStringLiteral("Лабораторная работа №6: диаграмма перемещения, её производная и маховик"),
         QStringLiteral("orvik ") + programVersion(),
         QStringLiteral("Графики по ординатам и кинематическая схема маховика"),
         {QStringLiteral("график"), QStringLiteral("ординаты"), QStringLiteral("маховик"),
          QStringLiteral("ременная передача"), QStringLiteral("лабораторная работа")}});
    report.addTitlePage({QStringLiteral("Диаграмма перемещения и её графическое "
                                        "дифференцирование; маховик с ременной передачей"),
                         input.savedAt});

    // One entry per field in field order, empty for a good one, so errors[k] always belongs to
    // ordinateTexts[k].
    std::vector<QString> errors;
    for (const QString &text : input.ordinateTexts)
        errors.push_back(fieldError(text));
    const auto firstBad =
        std::find_if(errors.begin(), errors.end(), [](const QString &e) { return !e.isEmpty(); });
    const bool allGood = firstBad == errors.end();
    // With no bad field this equals the number of fields and is no valid index, so fieldName(bad)
    // and errors[bad] may be evaluated only when allGood is false.
    const std::size_t bad = std::size_t(firstBad - errors.begin());
    const Graphs graphs = drawGraphs(input.ordinateTexts);

    report.addSection(QStringLiteral("Цель работы"));
    report.addParagraph(QStringLiteral(
        "Построить по десяти ординатам диаграмму перемещения (график №1), получить из неё "
        "графическим дифференцированием производную диаграмму (график №2) и показать "
        "кинематическую схему маховика с ременной передачей в начале и в конце запуска."));

    report.addSection(QStringLiteral("Исходные данные"));
    // The first arg fills %1. The call with two strings then fills the lowest places left, %2 and
    // %3, and the last one fills %4, so the order of the calls matters, not the order of the
    // places in the sentence.
    report.addParagraph(
        QStringLiteral("Ординаты y<sub>1</sub>…y<sub>10</sub> введены в поля окна и приведены в "
                       "таблице %1. Длины рисунков — в твипах: %4; "
                       "шаг по абсциссе обоих графиков — %2, единица ординаты — %3.")
            .arg(report.nextTableNumber())
            .arg(twipsAndMillimetres(PointGraphs::Step),
                 twipsAndMillimetres(PointGraphs::TwipsPerUnit))
            .arg(Twip::inMillimetresText()));
    ReportTable ordinates;
    ordinates.caption = QStringLiteral("Ординаты графика №1");
    ordinates.header = {QStringLiteral("Поле"), QStringLiteral("Значение")};
    ordinates.columnWeights = {1, 2};
    ordinates.columnAlignments = {Qt::AlignLeft, Qt::AlignRight};
    // The error column exists only when some field is bad. Header, weights, alignments and the
    // cells of each row must grow together.
    if (!allGood) {
        ordinates.header.append(QStringLiteral("Ошибка"));
        ordinates.columnWeights = {1, 2, 5};
        ordinates.columnAlignments.push_back(Qt::AlignLeft);
    }
    for (std::size_t k = 0; k < input.ordinateTexts.size(); ++k) {
        // Typed text is escaped because report strings carry markup such as sub tags; a typed <
        // would otherwise be read as the start of a tag.
        QStringList row{fieldName(k), ReportDocument::escaped(input.ordinateTexts[k])};
        if (!allGood)
            row.append(ReportDocument::escaped(errors[k]));
        ordinates.rows.push_back(row);
        if (!errors[k].isEmpty())
            ordinates.emphasisedRows.push_back(k);
    }
    report.addTable(std::move(ordinates));
    report.addParagraph(QStringLiteral(
        "Высоты точек обоих графиков, в твипах с округлением до целого: h<sub>i</sub> — "
        "i-й точки графика №1 над его осью, g<sub>i</sub> — i-й точки графика №2 над его "
        "базовой линией:"));
    // addFormula returns the number the formula got, and the paragraph after the three formulas
    // cites them by it. Traced for y = 20: h = 600, the tangent is 600 / 400 = 1.5 and g = 1.5 ·
    // 10 · 30 = 450, which is 0.75 · 600.
    const int heightFormula = report.addFormula(QStringLiteral("h<sub>i</sub> = 30·y<sub>i</sub>"));
    const int angleFormula =
        report.addFormula(QStringLiteral("α<sub>i</sub> = arctg(h<sub>i</sub> / 400)"));
    const int derivedFormula =
        report.addFormula(QStringLiteral("g<sub>i</sub> = tg α<sub>i</sub> · 10 · 30 ≈ "
                                         "0,75·h<sub>i</sub>"));
    report.addParagraph(
        QStringLiteral("По формуле (%1) строится график №1, по формулам (%2) и (%3) — график №2; "
                       "точки графика №2 стоят посередине между абсциссами точек графика №1.")
            .arg(heightFormula)
            .arg(angleFormula)
            .arg(derivedFormula));

    report.addSection(QStringLiteral("Графики"));
    // Read before addFigure is called; a figure added in between would make the text cite the
    // wrong one.
    const int graphsFigure = report.nextFigureNumber();
    QString graphsText =
        QStringLiteral("Графики №1 и №2 показаны на рисунке %1 в масштабе 1:1 к их твипам, "
                       "по вертикали — значения ординат в единицах введённых чисел, по "
                       "горизонтали — номера точек. Две зелёные линии — неподвижные линии окна, "
                       "разделяющие полосу графика №1 (выше) и полосу графика №2 (ниже), а "
                       "красная точка слева от оси графика №2 — его нулевая ордината: точка 0 "
                       "лежит на полшага (200 твип) левее оси и имеет нулевую высоту.")
            .arg(graphsFigure);
    // errors judges each field by itself, while graph1Drawn tells how the drawing ended; the
    // sentence needs both. With y6 as the first bad field, bad is 5 and the text names point 6.
    if (!allGood) {
        graphsText +=
            graphs.graph1Drawn
                ? QString()
                : QStringLiteral(" График №1 остановлен на поле %1 (%2): кнопка сохранила "
                                 "ординаты до него, а график №1 не нарисован; график №2 "
                                 "построен, как на экране, по ординатам, сохранённым до "
                                 "ошибки, и от точки %3 лежит на базовой линии.")
                      .arg(fieldName(bad), ReportDocument::escaped(errors[bad]))
                      .arg(bad + 1);
    }
    report.addParagraph(graphsText);
    ReportDrawing graphsDrawing = StrokeDrawing::drawing(
        graphs.picture, QStringLiteral("Графики №1 и №2 по ординатам "
                                       "y<sub>1</sub>…y<sub>10</sub>, М 1:1"));
    // Fixes the scale at true size, as the caption's 1:1 promises: a step of 400 twips becomes
    // about 7.06 mm on paper. The flywheel's drawing below sets no such scale.
    graphsDrawing.millimetresPerUnit = Twip::Millimetres;
    report.addFigure(std::move(graphsDrawing));

    report.addSection(QStringLiteral("Маховик"));
    const int flywheelFigure = report.nextFigureNumber();
    // The frame number is also the lever's angle in degrees, so the caption prints it as it is and
    // the conclusion subtracts 360 to get the part beyond one full turn.
    const int frame = input.flywheelRun ? Flywheel::LastFrame : Flywheel::FirstFrame;
    report.addParagraph(
        QStringLiteral("Маховик и ремни показаны на рисунке %1 %2.")
            .arg(flywheelFigure)
            .arg(input.flywheelRun
                     ? QStringLiteral("в конце запуска")
                     : QStringLiteral("в начальном положении: запуск не выполнялся")));
    report.addFigure(StrokeDrawing::drawing(
        flywheelPicture(frame),
        input.flywheelRun
            ? QStringLiteral("Маховик и ремни в конце запуска (рычаг на %1°)").arg(frame)
            : QStringLiteral("Маховик и ремни в начальном положении (рычаг на %1°)").arg(frame)));

    report.addUnnumberedSection(QStringLiteral("Выводы"));
    report.addParagraph(
        input.flywheelRun
            ? QStringLiteral("1 Запуск маховика выполнен: маховик стоит в конечном положении, "
                             "рычаг повёрнут на %1°, то есть на один оборот и ещё %2°.")
                  .arg(Flywheel::LastFrame)
                  .arg(Flywheel::LastFrame - 360)
            : QStringLiteral("1 Запуск маховика не выполнялся: маховик стоит в начальном "
                             "положении, рычаг на %1°.")
                  .arg(Flywheel::FirstFrame));
    // Both maxima come from the stored tables, not from the typed texts, so after a bad field they
    // cover what was stored before the stop, and the sentence says so.
    const auto [point1, height1] = largest(graphs.graph1);
    const auto [point2, height2] = largest(graphs.graph2);
    const QString source =
        allGood
            ? QString()
            : QStringLiteral(" (по ординатам, сохранённым до поля %1; сам график №1 не нарисован)")
                  .arg(fieldName(bad));
    report.addParagraph(
        QStringLiteral("2 Наибольшая ордината графика №1%1 — в точке %2: h<sub>%2</sub> = %3.")
            .arg(source)
            .arg(point1)
            .arg(twipsAndMillimetres(height1)));
    // The ratio is formed only for a non-zero height1, which avoids a division by zero; heights of
    // 600 and 450 give 0,75. The cast keeps the fraction that dividing two ints would drop.
    report.addParagraph(
        QStringLiteral("3 Наибольшая ордината графика №2 — в точке %1: g<sub>%1</sub> = %2, "
                       "%3 наибольшей ординаты графика №1.")
            .arg(point2)
            .arg(twipsAndMillimetres(height2))
            .arg(height1 != 0 ? QStringLiteral("%1 от").arg(
                                    DocumentNumber::fixed(double(height2) / height1, 2))
                              : QStringLiteral("при нулевой")));
    // Names the first bad field alone, the one that stopped the graph; further bad fields are
    // found in the table.
    if (!allGood)
        report.addParagraph(
            QStringLiteral("4 Поле %1 не принято графиком №1: %2. Исправьте его и постройте "
                           "графики заново.")
                .arg(fieldName(bad), ReportDocument::escaped(errors[bad])));
    return report;
}

} // namespace OrvikReport
