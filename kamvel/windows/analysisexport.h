#pragma once

class CamAnalysis;
class DrawingSurface;

// What a student takes away from an input-data window: the context menus of its two pictures,
// their items, the names they propose and the files they write. The analysis only hands out its
// data; every file goes through the one save path (saveThroughDialog).
namespace AnalysisExport {

// The menus of the diagram panel and of the mechanism picture: the picture's own items, then
// "Сохранить таблицу значений…", "Сохранить отчёт (PDF)…" and "Сохранить чертёж кулачка…".
void attach(DrawingSurface *panel, DrawingSurface *picture, const CamAnalysis &analysis);

// Saves the table of values as a CSV file where the save dialog says. Texts the table cannot be
// made from are reported before the dialog opens; before the first graphs press there is nothing
// to save, and the user is told so. True when a file was written.
bool saveValueTable(const CamAnalysis &analysis);

// Saves the lab report as a PDF file where the save dialog says: the table of values with its
// diagrams, the mechanism of the same data drawn as vectors, and the check of the design. It
// refuses as saveValueTable does, before the dialog opens. True when a file was written.
bool saveReport(const CamAnalysis &analysis);

// Saves the drawing of the cam to scale where the save dialog says, as DXF or SVG as the filter
// or the typed suffix chooses. It refuses as saveValueTable does, before the dialog opens. True
// when a file was written.
bool saveCamDrawing(const CamAnalysis &analysis);

} // namespace AnalysisExport
