/*
 * Builds the lab report as a ReportDocument from one Input, with its wording, formulas, charts,
 * scheme, table and conclusions. inputOf() takes a snapshot of an analysis, and document() turns
 * it into sections in reading order. Two sources feed the text: the table of values, as the
 * program plots it, and a CamMechanism made from the same table, with DesignCheck's verdicts
 * beside them. The helpers before document() format numbers and prepare charts, so a quantity
 * reads alike in paragraphs, captions and conclusions. Figure, table and formula numbers come from
 * the document as it grows, so the order of the add calls is part of the content.
 */
#include "camreport.h"

#include "camanalysis.h"
#include "cammechanism.h"
#include "camprofile.h"
#include "designcheck.h"
#include "diagrams.h"
#include "inputdataform.h"
#include "mechanismdrawing.h"
#include "numbers.h"
#include "programversion.h"
#include "twipsmapper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace CamReport {

namespace {

// Angles of rotation whole; lengths and the pressure angle to a hundredth, a radius found by
// the check to the tenth it is found to.
constexpr int AngleDecimals = 0;
constexpr int ValueDecimals = 2;
constexpr int RadiusDecimals = 1;

const QString Twips = QStringLiteral("твип");

// Trailing zeros stay, so 36.7 reads "36,70" and figures quoted in different paragraphs line up.
QString value(double v)
{
    return DocumentNumber::fixed(v, ValueDecimals);
}
// Also used for the clip limit of the curvature chart, a length that is wanted as a whole number.
QString angle(double v)
{
    return DocumentNumber::fixed(v, AngleDecimals);
}
// The plus depends on the rounded text as well as on the sign: 0.004 rounds to the same text as
// zero and gets no plus, while 25 gives "+25,00".
QString signedValue(double v)
{
    const QString text = value(v);
    return v > 0 && text != value(0) ? QStringLiteral("+") + text : text;
}
QString degrees(double v)
{
    return value(v) + QStringLiteral("°");
}
// A twip is 1/1440 of an inch, so 567 twips give "10,00". The two decimals are fixed here and do
// not follow the decimals chosen for the twips beside them.
QString millimetres(double twips)
{
    return DocumentNumber::fixed(twips * Twip::Millimetres, 2);
}
// A length of the drawing in twips with its millimetres beside it, a number never parted from
// its unit at the end of a line.
QString length(double twips, int decimals = ValueDecimals)
{
    return QStringLiteral("%1\u00A0%2 (%3\u00A0мм)")
        .arg(DocumentNumber::fixed(twips, decimals), Twips, millimetres(twips));
}
// A length of the data as entered, every digit kept, as the table of values writes it.
QString entered(double twips)
{
    return QStringLiteral("%1\u00A0%2 (%3\u00A0мм)")
        .arg(DocumentNumber::exact(twips), Twips, millimetres(twips));
}
// The result is markup, not plain text, so it belongs in strings that the report renders with its
// tags.
QString sub(const QString &base, const QString &index)
{
    return base + QStringLiteral("<sub>") + index + QStringLiteral("</sub>");
}
const QString R0 = sub(QStringLiteral("r"), QStringLiteral("0"));
// Word joiners keep the bars, the letter and the index on one line: a line may break after a bar.
const QString AlphaMax = QStringLiteral("|\u2060α|\u2060<sub>max</sub>");
const QString RhoMin = sub(QStringLiteral("ρ"), QStringLiteral("min"));

// "|α|max = 36,70° при φ = 360° (α = −36,70°)": the largest |α| with where it occurs and its
// sign there.
QString largestAngle(const DesignCheck::PressureAngle &a)
{
    // All four markers are filled by one arg() call, which makes a single pass over the pattern.
    // The magnitude and the signed value are both given because the limit applies to |α|, while
    // the chart's mark sits at the signed angle.
    return QStringLiteral("%1 = %2 при φ = %3° (α = %4)")
        .arg(AlphaMax, degrees(a.largestDegrees), angle(a.atDegrees), degrees(a.signedDegrees));
}

// The table's columns, in their order: the step, φ, s, v, a and α.
const ValueTable::Column &column(std::size_t index)
{
    // The index is not checked. The constants that follow are positions in ValueTable::columns(),
    // so a column inserted or moved there needs them changed too; otherwise a diagram would plot
    // another quantity under its old caption.
    return ValueTable::columns()[index];
}
constexpr std::size_t AngleColumn = 1;
constexpr std::size_t LiftColumn = 2;
constexpr std::size_t VelocityColumn = 3;
constexpr std::size_t AccelerationColumn = 4;
constexpr std::size_t PressureAngleColumn = 5;

// A column of the table over the angle of rotation, its axis titled as the column.
ReportChart diagram(const ValueTable::Data &table, QString caption, const ValueTable::Column &shown)
{
    // Serves the three motion diagrams and the table's pressure angle. The y title comes from the
    // same column as the points, so title and curve can't disagree; only the caption is given by
    // the caller.
    ReportChart chart;
    chart.caption = std::move(caption);
    chart.xLabel = ValueTable::documentAxisTitle(column(AngleColumn));
    chart.yLabel = ValueTable::documentAxisTitle(shown);
    chart.xMin = 0;
    // Taken from the table's step count and step size, so the axis ends where the last row does.
    chart.xMax = Diagrams::LastStep * ValueTable::DegreesPerStep;
    chart.xTick = 90;
    for (const ValueTable::Row &row : table.rows)
        chart.points.emplace_back(row.angleDegrees, shown.of(row));
    return chart;
}

// A function of the cam's angle at the table's steps, every 4°, as a chart over φ.
template<typename Function> ReportChart camChart(QString caption, QString yLabel, Function f)
{
    // f receives radians while the axis keeps degrees: at i = 45 the point lies at 180 and f is
    // called with π. f is taken by value, so a function that reports something back has to capture
    // its target by reference, as the curvature chart does with clipped.
    ReportChart chart;
    chart.caption = std::move(caption);
    chart.xLabel = QStringLiteral("φ, °");
    chart.yLabel = std::move(yLabel);
    chart.xMin = 0;
    chart.xMax = 360;
    chart.xTick = 90;
    // Both ends are included, which gives 91 points from 0° to 360°. The closing point is needed
    // to show the values on either side of the place where the cycle restarts.
    for (int i = 0; i <= 90; ++i) {
        const double phi = 4.0 * i;
        chart.points.emplace_back(phi, f(phi * std::numbers::pi / 180));
    }
    return chart;
}

// The largest |ρ| the chart of the curvature shows: the pitch curve is near straight where the
// lift turns, and ρ runs off to infinity there. A few times the larger of the roller's limit and
// the smallest radius shows both the limit lines and the curve's low stretch.
double curvatureClip(const DesignCheck::Curvature &curvature, double roller)
{
    // Without a convex part there is no smallest radius to use, so 0 leaves the roller's limit to
    // decide. With R = 80 and a smallest radius of 150 the limit is 80/0.8 = 100, the reference is
    // 150 and the range asked for is 0 to 600.
    const double reference = std::max(roller / DesignCheck::CurvatureFactor,
                                      curvature.hasConvexPart ? curvature.smallestRadius : 0);
    // Taking the end of a round tick range, not the raw product, puts the cut-off on a round
    // value, which the caption and the text then quote as a whole number.
    const ReportDocument::Ticks ticks = ReportDocument::roundTicks(0, 4 * reference);
    return ticks.hi;
}

// Gives a clause without capital or full stop, because the callers set it after a semicolon or a
// comma inside their own sentence. The factor is written out as 0,8 here and in other texts of the
// report, so these must agree with DesignCheck::CurvatureFactor.
QString governor(DesignCheck::Radius::Governor g)
{
    // There is no default, so a compiler that checks switches over enums can point out a new
    // governor without a phrase. The empty string at the end covers a value outside the enum.
    switch (g) {
    case DesignCheck::Radius::Governor::PressureAngle:
        return QStringLiteral("его определяет угол давления");
    case DesignCheck::Radius::Governor::Curvature:
        return QStringLiteral("его определяет условие кривизны R ≤ 0,8·") + RhoMin;
    case DesignCheck::Radius::Governor::Wall:
        return QStringLiteral("его определяет стенка вокруг вала");
    }
    return {};
}

} // namespace

// Fills the report strictly from front to back. Text often precedes the figure or table it
// mentions, so a number is asked for first and the item added later; nothing that takes a number
// of the same kind may be put in between. The function works only from the Input, so the caller's
// time of saving goes on the title page, not the time of rendering.
ReportDocument document(const Input &input)
{
    using namespace InputDataForm;
    const ValueTable::Data &table = input.table;
    const QString topic = QStringLiteral("Кинематический анализ кулачкового механизма");

    ReportDocument report({QStringLiteral("Лабораторная работа №6"),
                           QStringLiteral("kamvel ") + programVersion(),
                           topic,
                           {QStringLiteral("кулачковый механизм"), QStringLiteral("толкатель"),
                            QStringLiteral("угол давления"), QStringLiteral("дезаксиал"),
                            QStringLiteral("лабораторная работа")}});
    report.addTitlePage({topic, input.savedAt});

    // The cam is rebuilt from the table's own data, not from its rows. Its pressure angle and
    // curvature can therefore be evaluated at any φ, and they differ from the table's pressure
    // angle, as the section on the checks explains.
    const CamMechanism cam = CamMechanism::of(table);
    const DesignCheck::Result check = DesignCheck::check(table, input.picture.height());
    const double roller = cam.rollerRadius();
    // A reference into check, which lives to the end of the function, as do the later ones to its
    // impact and radius.
    const DesignCheck::Curvature &curvature = check.curvature;
    const double allowed = DesignCheck::AllowedPressureAngleDegrees;

    report.addSection(QStringLiteral("Цель работы"));
    report.addParagraph(
        QStringLiteral("Исследовать кинематику кулачкового механизма с дезаксиальным "
                       "поступательно движущимся роликовым толкателем: построить диаграммы "
                       "перемещения толкателя и аналогов его скорости и ускорения по заданному "
                       "закону движения, найти угол давления и проверить, что кулачок "
                       "с заданными минимальным радиусом %1 и дезаксиалом e работает "
                       "без заклинивания и может быть изготовлен.")
            .arg(R0));

    report.addSection(QStringLiteral("Исходные данные"));
    report.addParagraph(
        QStringLiteral("Длины заданы в твипах чертежа (%1, то есть 1 твип = 25,4/1440 мм); "
                       "в скобках — миллиметры кулачка при размере рисунка на экране.")
            .arg(Twip::inMillimetresText()));
    // The names of the radius and the offset come from the labels of the input window, so the
    // report follows a change of wording there. The second is put in lower case because it stands
    // in mid-sentence. All eight markers go in with one arg() call, so a percent sign in the text
    // of the law is not taken for a marker.
    report.addParagraph(
        QStringLiteral("%1 %2\u00A0=\u00A0%3; %4 e\u00A0=\u00A0%5; увеличение диаграмм "
                       "(наибольшее перемещение толкателя) m\u00A0=\u00A0%6; радиус ролика "
                       "R\u00A0=\u00A0%7. Закон движения толкателя, "
                       "как он задан в программе: %8.")
            .arg(Label2.captionText().trimmed(), R0, entered(table.minRadius),
                 Label3.captionText().trimmed().toLower(), entered(table.offset),
                 entered(table.magnification), entered(roller), table.law));
    report.addParagraph(QStringLiteral(
        "Программа строит диаграммы по параметру x = φ/2, где φ — угол поворота кулачка "
        "от 0 до 360° через 4°. Перемещение толкателя и его аналоги скорости и ускорения "
        "по x:"));
    // The number is kept because later paragraphs refer to this formula. The formulas for v and a
    // are numbered as well, but nothing refers to them, so their numbers are dropped.
    const int liftFormula = report.addFormula(QStringLiteral("s = m·sin x = m·sin(φ/2),"));
    report.addFormula(QStringLiteral("v = ds/dx = m·cos x,"));
    report.addFormula(QStringLiteral("a = d<sup>2</sup>s/dx<sup>2</sup> = −m·sin x."));
    report.addParagraph(QStringLiteral("Кулачок поворачивается на угол φ, и аналог скорости "
                                       "толкателя по углу поворота кулачка"));
    // The factor of two between s′ and v is what separates the cam's pressure angle from the
    // table's. With m = 100 at φ = 0, v is 100 and s′ is 50; for e = 0 and d = 200 that makes
    // arctan 0.5 = 26.57° against arctan 0.25 = 14.04°.
    const int rateFormula = report.addFormula(QStringLiteral("s′ = ds/dφ = (m/2)·cos(φ/2) = v/2."));
    report.addParagraph(QStringLiteral("Угол давления — угол между общей нормалью к профилю "
                                       "и ролику и осью толкателя:"));
    const int angleFormula =
        report.addFormula(QStringLiteral("α = arctan((s′ − e)/(s + d)),   d = √(%1<sup>2</sup> "
                                         "− e<sup>2</sup>).")
                              .arg(R0));

    report.addSection(QStringLiteral("Диаграммы"));
    // Read before the paragraph that announces the figures. The text counts on three figures
    // following in a row, liftFigure to liftFigure + 2, so another one among them would need the
    // range changed.
    const int liftFigure = report.nextFigureNumber();
    report.addParagraph(
        QStringLiteral("Диаграммы перемещения толкателя s по формуле (%1) и его аналогов "
                       "скорости v и ускорения a по x показаны на рисунках %2–%3.")
            .arg(liftFormula)
            .arg(liftFigure)
            .arg(liftFigure + 2));
    report.addFigure(
        diagram(table, QStringLiteral("Диаграмма перемещения толкателя"), column(LiftColumn)));
    report.addFigure(diagram(table, QStringLiteral("Диаграмма аналога скорости толкателя"),
                             column(VelocityColumn)));
    report.addFigure(diagram(table, QStringLiteral("Диаграмма аналога ускорения толкателя"),
                             column(AccelerationColumn)));

    report.addSection(QStringLiteral("Угол давления"));
    // Kept beyond this section: the design check refers back to this figure when it compares the
    // two pressure angles.
    const int labFigure = report.nextFigureNumber();
    report.addParagraph(
        QStringLiteral("Угол давления, как его строит программа по таблице значений, "
                       "с аналогом скорости v по x в числителе, показан на рисунке %1: "
                       "%2. Допускаемый угол давления для поступательного толкателя %3°.")
            .arg(labFigure)
            .arg(largestAngle(check.lab), angle(allowed)));
    ReportChart pressure = diagram(table, QStringLiteral("Угол давления по таблице значений"),
                                   column(PressureAngleColumn));
    // The mark takes the signed angle so that it lies on the curve. An angle of −36,70° is marked
    // below the axis, though the label starts with its magnitude.
    pressure.mark = QPointF(check.lab.atDegrees, check.lab.signedDegrees);
    pressure.markText = largestAngle(check.lab);
    // The limit applies to the magnitude, hence a line on each side of zero. Only the upper one
    // carries the full wording; the lower has just its number.
    pressure.referenceLines = {
        {allowed, QStringLiteral("допускаемый угол %1°").arg(angle(allowed))},
        {-allowed, QStringLiteral("%1°").arg(angle(-allowed))}};
    report.addFigure(std::move(pressure));

    report.addSection(QStringLiteral("Механизм и профиль кулачка"));
    const MechanismDrawing::Scheme scheme = MechanismDrawing::schemeOf(table);
    const int schemeFigure = report.nextFigureNumber();
    // The height of the roller's centre is d + s(0), where d = √(r0² − e²). For a radius of 500
    // and an offset of 300, d is 400, and since s(0) = 0 under the sine law, the height is 400
    // twips.
    report.addParagraph(
        QStringLiteral("Механизм в положении φ = 0° показан на рисунке %1 кинематической "
                       "схемой по ГОСТ 2.770: 1 — кулачок, 2 — толкатель с роликом. Сплошная "
                       "основная линия — рабочий профиль кулачка, штрихпунктирная — центровой "
                       "профиль (траектория центра ролика), тонкая — окружность радиуса %2; "
                       "штрихпунктирной с двумя точками показан ролик в верхнем положении. "
                       "Кулачок вращается против часовой стрелки (ω). Центр ролика стоит на "
                       "оси толкателя x = e на высоте d + s(0) = %3 над центром кулачка, ход "
                       "толкателя h = %4.")
            .arg(schemeFigure)
            .arg(R0, length(cam.axisDistance() + cam.lift(0)), length(cam.stroke())));
    // The offset may have either sign, so its magnitude is compared, with a small tolerance in
    // place of an exact zero. The note tells the reader why the drawing has no dimension e.
    if (std::abs(table.offset) < 1e-9)
        report.addParagraph(QStringLiteral("Дезаксиала нет: ось толкателя проходит через центр "
                                           "кулачка, размер e не проставлен."));
    // This note and the next are independent and may both appear. They explain features of the
    // drawing, so they go in before it; being paragraphs, they leave schemeFigure valid.
    if (!scheme.profile.undercut.empty())
        report.addParagraph(QStringLiteral("Профиль подрезан: участки центрового профиля, где "
                                           "его радиус кривизны меньше радиуса ролика, выделены "
                                           "утолщённой линией."));
    if (scheme.profile.profile.empty())
        report.addParagraph(QStringLiteral("Ролик не оставляет материала кулачка: рабочего "
                                           "профиля нет, показан только центровой."));
    report.addFigure(MechanismDrawing::drawing(
        scheme, QStringLiteral("Кинематическая схема кулачкового механизма в положении "
                               "φ = 0°, масштаб %1")
                    .arg(scheme.scale.text())));

    report.addSection(QStringLiteral("Проверка конструкции"));
    // Only built here; the chart goes into the report after the text of the checks. The cam works
    // in radians, so the result is converted for an axis in degrees.
    ReportChart camAngle = camChart(
        QStringLiteral("Угол давления кулачка"), QStringLiteral("α, °"),
        [&cam](double phi) { return ValueTable::degreesFromRadians(cam.pressureAngle(phi)); });
    camAngle.mark = QPointF(check.cam.atDegrees, check.cam.signedDegrees);
    camAngle.markText = QStringLiteral("%1 = %2").arg(AlphaMax, degrees(check.cam.largestDegrees));
    camAngle.referenceLines = {{allowed, QStringLiteral("%1°").arg(angle(allowed))},
                               {-allowed, QStringLiteral("%1°").arg(angle(-allowed))}};
    const double clip = curvatureClip(curvature, roller);
    // Set by the lambda while camChart() runs, so it has its final value only after that call. The
    // caption and the paragraph that read it must stay below.
    bool clipped = false;
    ReportChart camCurvature =
        camChart(QStringLiteral("Радиус кривизны центрового профиля"), QStringLiteral("ρ, твип"),
                 [&cam, clip, &clipped](double phi) {
                     const double rho = cam.pitchCurvatureRadius(phi);
                     // Written as a negated comparison so that a NaN, for which every comparison
                     // is false, also counts as clipped.
                     clipped = clipped || !(std::abs(rho) <= clip);
                     // With a clip of 600, a radius of 2500 is drawn at 600 and −2500 at −600. An
                     // infinite or undefined radius has no useful sign and goes to the upper edge;
                     // the test must come first, because std::clamp would pass a NaN through to
                     // the chart.
                     return std::isfinite(rho) ? std::clamp(rho, -clip, clip) : clip;
                 });
    // Added afterwards because only the sampling shows whether a value was cut. A chart with
    // nothing cut keeps its plain caption.
    if (clipped)
        camCurvature.caption += QStringLiteral(" (значения ограничены ±%1 твип)").arg(angle(clip));
    // R and R/0,8 lie a fifth apart, too close for a label each: one names both.
    camCurvature.referenceLines = {
        {roller, QString()}, {roller / DesignCheck::CurvatureFactor, QStringLiteral("R и R/0,8")}};
    // smallestRadius means something only if there is a convex part, and a mark above the clip
    // would lie off the curve, which is cut there.
    if (curvature.hasConvexPart && curvature.smallestRadius <= clip) {
        camCurvature.mark = QPointF(curvature.atDegrees, curvature.smallestRadius);
        camCurvature.markText = RhoMin;
    }
    // Stands for two figures that are added much later, after the paragraphs with the verdicts.
    // Only paragraphs may come in between, or this number and the next would point at the wrong
    // charts.
    const int camAngleFigure = report.nextFigureNumber();
    // Chained arg() calls fill the lowest-numbered marker left, not the next one in reading order.
    // The three integers therefore go to %1, %2 and %3, although %4 stands before %3 in the
    // sentence. The clipping note has a %1 of its own, which is filled before the note is
    // inserted.
    report.addParagraph(
        QStringLiteral("Угол давления кулачка по углу его поворота по формуле (%1) показан "
                       "на рисунке %2 с линиями ±%4°, радиус кривизны его центрового профиля "
                       "(положительный на выпуклых участках, отрицательный на вогнутых) — на "
                       "рисунке %3 с линиями R и R/0,8.%5")
            .arg(angleFormula)
            .arg(camAngleFigure)
            .arg(camAngleFigure + 1)
            .arg(angle(allowed),
                 clipped ? QStringLiteral(" Где центровой профиль почти прямой, |ρ| очень "
                                          "велик; такие значения показаны на границе ±%1 твип.")
                               .arg(angle(clip))
                         : QString()));

    // The pressure angle, the cam's against the lab's.
    report.addParagraph(
        QStringLiteral("Угол давления кулачка: %1; допускаемый угол %2° %3. По таблице "
                       "значений (рисунок %4) %5: программа берёт аналог скорости по x = φ/2, "
                       "v = ds/dx = 2·ds/dφ по формуле (%6), и её угол давления больше, чем у "
                       "кулачка.")
            .arg(largestAngle(check.cam), angle(allowed),
                 check.cam.withinAllowed ? QStringLiteral("не превышен")
                                         : QStringLiteral("превышен"))
            .arg(labFigure)
            .arg(largestAngle(check.lab))
            .arg(rateFormula));

    // The curvature of the pitch curve against the roller.
    QString curvatureText;
    // Two limits are reported separately. With R = 120 and ρmin = 140 there is no undercut, as 140
    // ≥ 120, yet 0.8·140 = 112 is less than 120, so the condition is not met; the working profile
    // there has a radius of 140 − 120 = 20.
    if (curvature.hasConvexPart) {
        // The arguments follow the marker numbers, not the sentence: %8, the verdict, is read
        // before %7, the product 0,8·ρmin. %1 occurs several times and is replaced everywhere at
        // once. Keep all ten in one call when editing.
        curvatureText =
            QStringLiteral("Наименьший радиус кривизны выпуклой части центрового профиля "
                           "%1 = %2 при φ = %3°. %4 R = %5: %6. Условие R ≤ 0,8·%1 %8: "
                           "0,8·%1 = %7. Радиус кривизны рабочего профиля там %1 − R = %9%10.")
                .arg(RhoMin, length(curvature.smallestRadius), angle(curvature.atDegrees),
                     curvature.undercut ? RhoMin + QStringLiteral(" <")
                                        : RhoMin + QStringLiteral(" ≥"),
                     length(roller),
                     curvature.undercut ? QStringLiteral("профиль подрезан, ролик не может "
                                                         "катиться по нему")
                                        : QStringLiteral("подреза нет"),
                     length(DesignCheck::CurvatureFactor * curvature.smallestRadius),
                     curvature.meetsCondition ? QStringLiteral("выполнено")
                                              : QStringLiteral("не выполнено"),
                     length(curvature.profileRadius),
                     curvature.profileRadius < 0
                         ? QStringLiteral(", отрицательный: ветви профиля пересекаются")
                         : QString());
    } else {
        curvatureText = QStringLiteral("Центровой профиль не имеет выпуклой части: условие "
                                       "кривизны не ограничивает ролик.");
    }
    report.addParagraph(curvatureText);

    // The wall round the shaft.
    report.addParagraph(
        QStringLiteral("Стенка вокруг вала %1 − R = %2: %3.")
            .arg(R0, length(check.wall.thickness),
                 check.wall.enclosesCentre
                     ? QStringLiteral("рабочий профиль охватывает центр кулачка")
                     : QStringLiteral("рабочий профиль не охватывает центр кулачка, "
                                      "кулачок на валу изготовить нельзя")));

    // The impact where the cycle closes.
    const DesignCheck::Impact &impact = check.impact;
    QString impactText;
    // Each case sets the text, and there is no default, so a new kind of impact needs its own
    // sentence here and in the conclusions.
    switch (impact.kind) {
    case DesignCheck::Impact::Kind::Hard:
        // By the sine law s′ = (m/2)·cos(φ/2) ends the turn at −m/2 and starts it at +m/2; with m
        // = 50 the text reads from −25,00 to +25,00. Only the second value needs signedValue(),
        // since the first brings its own minus.
        impactText =
            QStringLiteral("При φ = 0 (= 360°) аналог скорости s′ скачком меняется с %1 "
                           "до %2 твип: жёсткий удар. Это свойство закона s = m·sin(φ/2) "
                           "по формуле (%3), а не размеров кулачка: скачок не зависит от %4 и e.")
                .arg(value(impact.liftRate.before), signedValue(impact.liftRate.after))
                .arg(liftFormula)
                .arg(R0);
        break;
    case DesignCheck::Impact::Kind::Soft:
        impactText =
            QStringLiteral("При φ = 0 скачком меняется только s″ (с %1 до %2 твип): "
                           "мягкий удар.")
                .arg(value(impact.liftAcceleration.before), value(impact.liftAcceleration.after));
        break;
    case DesignCheck::Impact::Kind::None:
        impactText = QStringLiteral("При φ = 0 ни s′, ни s″ не меняются скачком: ударов нет.");
        break;
    }
    report.addParagraph(impactText);

    // The smallest radius that meets every condition, and whether the window takes it.
    const DesignCheck::Radius &radius = check.radius;
    QString radiusText;
    // Four outcomes: no radius works; one works and the window takes it; one works but is above
    // the window's bound, and a smaller m would let it in; or it is above the bound and no m
    // helps, which leaves the offset to change. Both optionals are read only after they are
    // tested.
    if (radius.smallest) {
        // One decimal, since the radius is found to a tenth of a twip: 532.1 reads "532,1 твип
        // (9,39 мм)". A second decimal would suggest a precision the search does not have.
        radiusText =
            QStringLiteral("Наименьший минимальный радиус кулачка, при котором при "
                           "тех же e, m и R выполнены все условия, %1 = %2; %3.")
                .arg(R0, length(*radius.smallest, RadiusDecimals), governor(radius.governedBy));
        if (radius.acceptedByInput) {
            radiusText += QStringLiteral(" Окно исходных данных при этом увеличении его "
                                         "принимает.");
        } else {
            radiusText += QStringLiteral(" Окно исходных данных при этом увеличении "
                                         "принимает %1 не более %2, и такой радиус ввести "
                                         "нельзя; ")
                              .arg(R0, length(radius.inputUpperBound, RadiusDecimals));
            radiusText +=
                radius.largestAcceptedMagnification
                    ? QStringLiteral("уменьшите увеличение m до %1 или менее.")
                          .arg(length(*radius.largestAcceptedMagnification, RadiusDecimals))
                    : QStringLiteral("его не примет ни одно увеличение m, измените "
                                     "дезаксиал e.");
        }
    } else {
        radiusText = QStringLiteral("Радиуса, при котором при тех же e, m и R выполнены все "
                                    "условия, нет.");
    }
    report.addParagraph(radiusText);
    // Names the reasons behind a negative verdict. An impact is not listed, because it comes from
    // the law of motion and no size of the cam removes it.
    QStringList failures;
    if (!check.cam.withinAllowed)
        failures << QStringLiteral("угол давления превышает допускаемый");
    // Undercut means ρmin < R, and then R ≤ 0,8·ρmin fails as well. The else keeps one cause from
    // being listed twice and leaves the graver wording.
    if (curvature.hasConvexPart && curvature.undercut)
        failures << QStringLiteral("профиль подрезан");
    else if (curvature.hasConvexPart && !curvature.meetsCondition)
        failures << QStringLiteral("не выполнено условие кривизны");
    if (!check.wall.enclosesCentre)
        failures << QStringLiteral("нет стенки вокруг вала");
    // The verdict comes from passes(), the reasons from the list above. A condition added to
    // passes() needs a phrase there too, or a failure could be printed with no reason after the
    // colon.
    report.addParagraph(check.passes()
                            ? QStringLiteral("Кулачок удовлетворяет условиям по углу давления, "
                                             "кривизне профиля и стенке вокруг вала.")
                            : QStringLiteral("Кулачок с этими данными не удовлетворяет "
                                             "условиям: %1.")
                                  .arg(failures.join(QStringLiteral("; "))));

    // The order matters: the angle takes camAngleFigure and the curvature the number after it, as
    // the text has already promised. Both charts are moved from and must not be used below.
    report.addFigures(std::move(camAngle), std::move(camCurvature));

    const int valuesTable = report.nextTableNumber();
    report.addParagraph(QStringLiteral("Значения по шагам приведены в таблице %1; строки "
                                       "наибольшего по модулю угла давления выделены "
                                       "полужирным.")
                            .arg(valuesTable));
    ReportTable values;
    values.caption = QStringLiteral("Перемещение, аналоги скорости и ускорения толкателя, угол "
                                    "давления");
    // Header and cells run over the same list of columns, so a column added to ValueTable appears
    // in both without a change here.
    for (const ValueTable::Column &c : ValueTable::columns())
        values.header.push_back(ValueTable::documentHeader(c));
    for (const ValueTable::Row &row : table.rows) {
        QStringList cells;
        // Each column brings its own number of decimals, so the step and the angle need not be
        // printed like the lengths.
        for (const ValueTable::Column &c : ValueTable::columns())
            cells.push_back(DocumentNumber::fixed(c.of(row), c.decimals));
        values.rows.push_back(std::move(cells));
    }
    // One weight for each of the six columns in the order step, φ, s, v, a, α. The list is fixed,
    // unlike the header and the cells, so a new column needs a weight as well.
    values.columnWeights = {0.7, 1, 1.2, 1.2, 1.2, 1};
    values.emphasisedRows = ValueTable::rowsOfLargestPressureAngle(table, ValueDecimals);
    report.addTable(std::move(values));

    // The conclusions, in the order of the checks.
    report.addUnnumberedSection(QStringLiteral("Выводы"));
    // Counts the conclusions as they are written. Every branch below calls conclude() once, so the
    // list has four items, numbered without gaps, whichever way the checks went.
    int conclusion = 0;
    // The number goes in first and the text last, so nothing is substituted after the text is in
    // place and a percent sign in it stays as it is.
    auto conclude = [&report, &conclusion](const QString &text) {
        report.addParagraph(QStringLiteral("%1 %2").arg(++conclusion).arg(text));
    };
    conclude(QStringLiteral("Наибольший угол давления кулачка %1 %2 допускаемый угол %3°.")
                 .arg(largestAngle(check.cam),
                      check.cam.withinAllowed ? QStringLiteral("не превышает")
                                              : QStringLiteral("превышает"),
                      angle(allowed)));
    if (radius.smallest) {
        // Compares the radius as entered, not its rounded text, and a radius equal to the smallest
        // one is enough.
        const bool enough = table.minRadius >= *radius.smallest;
        conclude(QStringLiteral("Все условия выполняются при %1 ≥ %2, %3; заданный радиус "
                                "%4 %5.%6")
                     .arg(R0, length(*radius.smallest, RadiusDecimals), governor(radius.governedBy),
                          entered(table.minRadius),
                          enough ? QStringLiteral("достаточен")
                                 : QStringLiteral("мал, его надо увеличить"),
                          radius.acceptedByInput
                              ? QString()
                              : QStringLiteral(" Окно исходных данных такого радиуса при этом "
                                               "увеличении не примет.")));
    } else {
        conclude(QStringLiteral("Ни при каком радиусе %1 при тех же e, m и R все условия не "
                                "выполняются.")
                     .arg(R0));
    }
    // The wall round the shaft has no conclusion of its own. Both branches append it to the one on
    // curvature, and only if the wall is missing, so a sound wall is not mentioned here.
    if (curvature.hasConvexPart) {
        // The undercut and wall phrases have their own %1, filled with ρmin and r0 before they are
        // inserted. In the outer pattern %1 is ρmin throughout.
        conclude(QStringLiteral("%1 = %2 при φ = %3°: %4, условие R ≤ 0,8·%1 %5%6.")
                     .arg(RhoMin, length(curvature.smallestRadius), angle(curvature.atDegrees),
                          curvature.undercut
                              ? QStringLiteral("профиль подрезан (%1 < R)").arg(RhoMin)
                              : QStringLiteral("подреза нет"),
                          curvature.meetsCondition ? QStringLiteral("выполнено")
                                                   : QStringLiteral("не выполнено"),
                          check.wall.enclosesCentre
                              ? QString()
                              : QStringLiteral("; стенки вокруг вала нет (%1 ≤ R)").arg(R0)));
    } else {
        conclude(QStringLiteral("Центровой профиль не имеет выпуклой части: подреза нет%1.")
                     .arg(check.wall.enclosesCentre
                              ? QString()
                              : QStringLiteral(", но стенки вокруг вала нет (%1 ≤ R)").arg(R0)));
    }
    // Gives the size of the jump, where the section on the checks gave its two ends: from −m/2 to
    // +m/2 is a jump of m, so 50 twips for m = 50.
    if (impact.kind == DesignCheck::Impact::Kind::Hard)
        conclude(QStringLiteral("При φ = 0 аналог скорости меняется скачком на %1 твип: "
                                "жёсткий удар, присущий закону s = m·sin(φ/2); устранить его "
                                "можно только другим законом движения, не размерами кулачка.")
                     .arg(value(impact.liftRate.size())));
    else if (impact.kind == DesignCheck::Impact::Kind::Soft)
        conclude(QStringLiteral("При φ = 0 скачком меняется только аналог ускорения: мягкий "
                                "удар, присущий закону движения."));
    else
        conclude(QStringLiteral("При φ = 0 ударов нет."));
    return report;
}

// The analysis is read only here; document() afterwards needs nothing but the Input, so later
// changes to the analysis do not reach the report.
Input inputOf(const CamAnalysis &analysis, const QDateTime &savedAt, const QLocale &locale)
{
    Input input;
    // Done before the other fields are filled, so if the table can't be made, the error leaves
    // this function and the caller gets no half-filled Input.
    input.table = analysis.valueTable();
    // document() uses only the height, which it passes to DesignCheck::check().
    input.picture = QSizeF(analysis.pictureWidth(), analysis.pictureHeight());
    input.savedAt = savedAt;
    input.locale = locale;
    return input;
}

} // namespace CamReport
