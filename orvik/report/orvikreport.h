#pragma once

#include "orvikform.h"
#include "reportdocument.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>

class OrvikAnalysis;

// orvik's report after ГОСТ 7.32: the title page, the aim, the ordinates as their fields hold
// them with the formulas of the two graphs, the graphs drawn from them as the two buttons draw
// them, with ticks and values, the flywheel, and conclusions drawn from the numbers. Both
// pictures are vectors from the strokes the program draws.
namespace OrvikReport {

struct Input
{
    std::array<QString, OrvikForm::FieldCount> ordinateTexts; // y1 .. y10 as they stand
    bool flywheelRun = false; // a run has ended: the flywheel stands where it ends
    QDateTime savedAt;
};

// What the report of the window's analysis holds when saved at `savedAt`.
Input inputOf(const OrvikAnalysis &analysis, const QDateTime &savedAt);

// Written whatever the fields hold: a field that is not a number, read in the program's locale,
// or whose number graph #1 cannot draw, is reported beside its text with the run-time error that
// the graph button would show, and graph №2 is drawn as far as the screen draws it then, with a
// sentence saying where graph №1 stopped.
ReportDocument document(const Input &input);
inline QByteArray pdf(const Input &input)
{
    return document(input).pdf();
}

} // namespace OrvikReport
