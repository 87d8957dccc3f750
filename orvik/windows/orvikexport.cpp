/*
 * Gives two pictures their context menus, whose report item turns the analysis and the current
 * time into a PDF.
 */
#include "orvikexport.h"

#include "orvikanalysis.h"
#include "orvikreport.h"
#include "picturemenus.h"

#include <QDateTime>

namespace OrvikExport {

void attach(DrawingSurface *graphs, DrawingSurface *flywheel, const OrvikAnalysis &analysis)
{
    // The callback keeps a reference, so the analysis has to outlive the menus.
    PictureMenus::attach({{graphs, QStringLiteral("orvik-график.png")},
                          {flywheel, QStringLiteral("orvik-маховик.png")}},
                         {}, [&analysis] { saveReport(analysis); });
}

bool saveReport(const OrvikAnalysis &analysis)
{
    // The time is taken before saveReport is called.
    const OrvikReport::Input input = OrvikReport::inputOf(analysis, QDateTime::currentDateTime());
    return PictureMenus::saveReport(QStringLiteral("orvik-отчёт.pdf"),
                                    [&input] { return OrvikReport::pdf(input); });
}

} // namespace OrvikExport
