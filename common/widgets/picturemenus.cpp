/*
 * Gives the pictures of a window matching context menus, built on the items SurfaceExport puts
 * first, and asks where to save the report. The order of the calls in the loop is the order of the
 * items.
 */
#include "picturemenus.h"

#include "savefile.h"
#include "surfaceexport.h"

namespace PictureMenus {

void attach(const std::vector<Picture> &pictures, const std::vector<Item> &items,
            const std::function<void()> &saveReport, const std::vector<Item> &itemsAfter)
{
    for (const Picture &picture : pictures) {
        SurfaceExport *menu = SurfaceExport::attach(picture.surface, picture.proposedFileName);
        menu->addSeparator();
        // Each menu keeps its own copy of a handler, so whatever a handler refers to must live as
        // long as the surfaces.
        for (const Item &item : items)
            menu->addAction(item.text, item.handler);
        menu->addAction(QStringLiteral("Сохранить отчёт (PDF)…"), saveReport);
        for (const Item &item : itemsAfter)
            menu->addAction(item.text, item.handler);
    }
}

bool saveReport(const QString &proposedFileName, const std::function<QByteArray()> &pdf)
{
    return saveThroughDialog({QStringLiteral("Сохранить отчёт"), proposedFileName,
                              QStringLiteral("Документы PDF (*.pdf)"), QStringLiteral("pdf")},
                             pdf);
}

} // namespace PictureMenus
