#include "analysisexport.h"

#include "camanalysis.h"
#include "camdrawing.h"
#include "camprofile.h"
#include "camreport.h"
#include "designcheck.h"
#include "dialogs.h"
#include "numbers.h"
#include "picturemenus.h"
#include "programversion.h"
#include "savefile.h"
#include "valuetablecsv.h"
#include "valuetablexlsx.h"

namespace AnalysisExport {

void attach(DrawingSurface *panel, DrawingSurface *picture, const CamAnalysis &analysis)
{
    PictureMenus::attach(
        {{panel, QStringLiteral("kamvel-графики.png")},
         {picture, QStringLiteral("kamvel-механизм.png")}},
        {{QStringLiteral("Сохранить таблицу значений…"),
          [&analysis] { saveValueTable(analysis); }}},
        [&analysis] { saveReport(analysis); },
        {{QStringLiteral("Сохранить чертёж кулачка…"), [&analysis] { saveCamDrawing(analysis); }}});
}

namespace {

// Before the first graphs press there is nothing to save; the user is told so under `title`.
bool refusedBeforeGraphs(const CamAnalysis &analysis, const QString &title)
{
    if (analysis.diagramsComputed())
        return false;
    MsgBox(QStringLiteral("Сначала нажмите кнопку Графики"), MsgBoxStyle::Information, title);
    return true;
}

} // namespace

bool saveValueTable(const CamAnalysis &analysis)
{
    if (refusedBeforeGraphs(analysis, QStringLiteral("Таблица значений")))
        return false;
    // The table is made before the dialog: texts it cannot be made from are reported at once,
    // without asking first for a file that would not be written. The workbook is made from it
    // only when chosen.
    const ValueTable::Data data = analysis.valueTable();
    return saveThroughDialog(
        {QStringLiteral("Сохранить таблицу значений"), QStringLiteral("kamvel-таблица.csv"),
         QStringLiteral("Текст CSV (*.csv);;Книга Excel (*.xlsx)"), QStringLiteral("csv")},
        [&data](const QString &suffix) {
            if (suffix != QStringLiteral("xlsx"))
                return ValueTable::csv(data);
            const ValueTable::Workbook workbook = ValueTable::xlsx(
                data, {QStringLiteral("kamvel ") + programVersion(), QDateTime::currentDateTime()});
            if (workbook.bytes.isEmpty())
                throw SaveContentsFailure(workbook.failure);
            return workbook.bytes;
        });
}

bool saveReport(const CamAnalysis &analysis)
{
    if (refusedBeforeGraphs(analysis, QStringLiteral("Отчёт")))
        return false;
    // As for the table: texts the pressure angles cannot be computed from are reported before
    // the dialog opens.
    const CamReport::Input input = CamReport::inputOf(analysis, QDateTime::currentDateTime());
    return PictureMenus::saveReport(QStringLiteral("kamvel-отчёт.pdf"),
                                    [&input] { return CamReport::pdf(input); });
}

namespace {

const QString CamDrawingTitle = QStringLiteral("Чертёж кулачка");

QString tenths(double value)
{
    return DocumentNumber::fixed(value, 1);
}

// A cam whose working profile does not enclose its centre cannot be made: the user is told why,
// and nothing is written.
bool refusedWithoutWall(const DesignCheck::Result &check)
{
    if (check.wall.enclosesCentre)
        return false;
    MsgBox(QStringLiteral("Чертёж не сохранён: у кулачка нет материала вокруг центра. Рабочий "
                          "профиль не охватывает ось вала (r0 − R = %1 твипа, стенки нет); для "
                          "этого нужен радиус r0 больше радиуса ролика R = %2.")
               .arg(tenths(check.wall.thickness), tenths(CamRun::RollerRadius)),
           MsgBoxStyle::Information, CamDrawingTitle);
    return true;
}

// An undercut cam is written only when the user says so, having been told where the undercut
// is and which radius avoids it.
bool undercutDeclined(const DesignCheck::Result &check)
{
    if (!check.curvature.undercut)
        return false;
    QString text = QStringLiteral("Профиль кулачка подрезан: наименьший радиус кривизны "
                                  "центрового профиля ρmin = %1 твипа при φ = %2° меньше радиуса "
                                  "ролика R = %3.")
                       .arg(tenths(check.curvature.smallestRadius),
                            tenths(check.curvature.atDegrees), tenths(CamRun::RollerRadius));
    if (check.radius.smallest)
        text += QStringLiteral(" Подреза нет, и все условия проверки выполнены, при r0 не "
                               "меньше %1.")
                    .arg(tenths(*check.radius.smallest));
    text += QStringLiteral("\n\nСохранить чертёж с подрезом (слой ПОДРЕЗ)?");
    return MsgBox(text, MsgBoxStyle::YesNo | MsgBoxStyle::Question, CamDrawingTitle) !=
           MsgBoxAnswer::Yes;
}

} // namespace

bool saveCamDrawing(const CamAnalysis &analysis)
{
    if (refusedBeforeGraphs(analysis, CamDrawingTitle))
        return false;
    // As for the table: texts the cam cannot be computed from are reported before the dialog
    // opens, and so are a cam that cannot be made and an undercut one.
    const ValueTable::Data table = analysis.valueTable();
    const CamProfile::Drawing drawing = CamProfile::drawingOf(table);
    const DesignCheck::Result check = DesignCheck::check(table, analysis.pictureHeight());
    if (refusedWithoutWall(check) || undercutDeclined(check))
        return false;
    return saveThroughDialog(
        {QStringLiteral("Сохранить чертёж кулачка"), QStringLiteral("kamvel-кулачок.dxf"),
         QStringLiteral("Чертёж DXF (*.dxf);;Рисунок SVG (*.svg)"), QStringLiteral("dxf")},
        [&drawing](const QString &suffix) {
            return suffix == QStringLiteral("svg") ? CamDrawing::svg(drawing)
                                                   : CamDrawing::dxf(drawing);
        });
}

} // namespace AnalysisExport
