#include "analysisexport.h"

#include "camanalysis.h"
#include "camdrawing.h"
#include "camprofile.h"
#include "camreport.h"
#include "dialogs.h"
#include "drawingsurface.h"
#include "savefile.h"
#include "surfaceexport.h"
#include "valuetablecsv.h"

#include <utility>

namespace AnalysisExport {

void attach(DrawingSurface *panel, DrawingSurface *picture, const CamAnalysis &analysis)
{
    const std::pair<DrawingSurface *, QString> pictures[] = {
        {panel, QStringLiteral("kamvel-графики.png")},
        {picture, QStringLiteral("kamvel-механизм.png")}};
    for (const auto &[surface, proposedName] : pictures) {
        SurfaceExport *menu = SurfaceExport::attach(surface, proposedName);
        menu->addSeparator();
        menu->addAction(QStringLiteral("Сохранить таблицу значений…"),
                        [&analysis] { saveValueTable(analysis); });
        menu->addAction(QStringLiteral("Сохранить отчёт (PDF)…"),
                        [&analysis, picture] { saveReport(analysis, *picture); });
        menu->addAction(QStringLiteral("Сохранить чертёж кулачка…"),
                        [&analysis] { saveCamDrawing(analysis); });
    }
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
    // without asking first for a file that would not be written.
    const QByteArray table = ValueTable::csv(analysis.valueTable());
    return saveThroughDialog({QStringLiteral("Сохранить таблицу значений"),
                              QStringLiteral("kamvel-таблица.csv"),
                              QStringLiteral("Таблицы CSV (*.csv)"), QStringLiteral("csv")},
                             [&table] { return table; });
}

bool saveReport(const CamAnalysis &analysis, const DrawingSurface &picture)
{
    if (refusedBeforeGraphs(analysis, QStringLiteral("Отчёт")))
        return false;
    // As for the table: texts the pressure angles cannot be computed from are reported before
    // the dialog opens.
    const CamReport::Input input = CamReport::inputOf(
        analysis, SurfaceExport::shownPicture(picture), QDateTime::currentDateTime());
    return saveThroughDialog({QStringLiteral("Сохранить отчёт"), QStringLiteral("kamvel-отчёт.pdf"),
                              QStringLiteral("Документы PDF (*.pdf)"), QStringLiteral("pdf")},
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
