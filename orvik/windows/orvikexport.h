#pragma once

class DrawingSurface;
class OrvikAnalysis;

// What a student takes away from Form1: the context menus of its two pictures, the names they
// propose and the report they write, as kamvel's AnalysisExport does for its windows. The
// analysis only hands out its data; the report goes through the one save path.
namespace OrvikExport {

// The menus of the graphs' picture and of the flywheel's: the picture's own items, then
// "Сохранить отчёт (PDF)…".
void attach(DrawingSurface *graphs, DrawingSurface *flywheel, const OrvikAnalysis &analysis);

// Saves the lab report as a PDF file where the save dialog says: the ten fields as they stand,
// the graphs drawn from them and the flywheel where its last run ended. It is written whatever
// the fields hold: the report itself names a field graph №1 would refuse. True when a file was
// written.
bool saveReport(const OrvikAnalysis &analysis);

} // namespace OrvikExport
