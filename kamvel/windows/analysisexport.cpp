#include "analysisexport.h"

#include "camanalysis.h"
#include "camreport.h"
#include "dialogs.h"
#include "picturemenus.h"
#include "savefile.h"
#include "valuetablecsv.h"

namespace AnalysisExport {

void attach(DrawingSurface *panel, DrawingSurface *picture, const CamAnalysis &analysis)
{
    PictureMenus::attach({{panel, QStringLiteral("kamvel-графики.png")},
                          {picture, QStringLiteral("kamvel-механизм.png")}},
                         {{QStringLiteral("Сохранить таблицу значений…"),
                           [&analysis] { saveValueTable(analysis); }}},
                         [&analysis] { saveReport(analysis); });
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

} // namespace AnalysisExport
