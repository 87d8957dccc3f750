#include "analysisexport.h"

#include "camanalysis.h"
#include "camdrawing.h"
#include "camprofile.h"
#include "camreport.h"
#include "dialogs.h"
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
    if (analysis.state().diagramsComputed())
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

bool saveCamDrawing(const CamAnalysis &analysis)
{
    if (refusedBeforeGraphs(analysis, QStringLiteral("Чертёж кулачка")))
        return false;
    // As for the table: texts the outline cannot be computed from are reported before the
    // dialog opens.
    const CamProfile::Drawing drawing = CamProfile::drawingOf(analysis.valueTable());
    return saveThroughDialog(
        {QStringLiteral("Сохранить чертёж кулачка"), QStringLiteral("kamvel-кулачок.dxf"),
         QStringLiteral("Чертёж DXF (*.dxf);;Рисунок SVG (*.svg)"), QStringLiteral("dxf")},
        [&drawing](const QString &suffix) {
            return suffix == QStringLiteral("svg") ? CamDrawing::svg(drawing)
                                                   : CamDrawing::dxf(drawing);
        });
}

} // namespace AnalysisExport
