#include "analysisexport.h"

#include "camanalysis.h"
#include "dialogs.h"
#include "drawingsurface.h"
#include "savefile.h"
#include "surfaceexport.h"
#include "valuetable.h"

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
    }
}

bool saveValueTable(const CamAnalysis &analysis)
{
    if (!analysis.state().diagramsComputed()) {
        MsgBox(QStringLiteral("Сначала нажмите кнопку Графики"), MsgBoxStyle::Information,
               QStringLiteral("Таблица значений"));
        return false;
    }
    // The table is made before the dialog: texts it cannot be made from are reported at once,
    // without asking first for a file that would not be written.
    const QByteArray table = ValueTable::csv(analysis.valueTable());
    return saveThroughDialog({QStringLiteral("Сохранить таблицу значений"),
                              QStringLiteral("kamvel-таблица.csv"),
                              QStringLiteral("Таблицы CSV (*.csv)"), QStringLiteral("csv")},
                             [&table] { return table; });
}

} // namespace AnalysisExport
