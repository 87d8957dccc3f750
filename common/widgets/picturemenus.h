#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class DrawingSurface;

// The context menus of a window's pictures, the same in both programs: each picture's own items
// ("Копировать рисунок", "Сохранить рисунок…"), a separator, the program's own items,
// "Сохранить отчёт (PDF)…", and the program's items that follow the report. Every item runs as
// a handler of the window does.
namespace PictureMenus {

struct Picture
{
    DrawingSurface *surface;
    QString proposedFileName; // of "Сохранить рисунок…"
};
struct Item
{
    QString text;
    std::function<void()> handler;
};

void attach(const std::vector<Picture> &pictures, const std::vector<Item> &items,
            const std::function<void()> &saveReport, const std::vector<Item> &itemsAfter = {});

// The report's save question: proposes `proposedFileName` (e.g. "kamvel-отчёт.pdf") as a PDF
// document and writes what `pdf` makes, after the dialog, whole or not at all.
bool saveReport(const QString &proposedFileName, const std::function<QByteArray()> &pdf);

} // namespace PictureMenus
