#pragma once

#include "reportdocument.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>

// orvik's report: the title block, the ten ordinates as their fields hold them, the graphs drawn
// from them and the flywheel, both pictures as vectors from the strokes the programs draw.
namespace OrvikReport {

struct Input
{
    std::array<QString, 10> ordinateTexts; // y1 .. y10 as they stand
    bool flywheelRun = false;              // a run has ended: the flywheel stands where it ends
    QDateTime savedAt;
};

// Written whatever the fields hold: a field that is not a number, read in the program's locale,
// or whose number graph #1 cannot draw, is reported beside its text with the run-time error that
// the graph button would show, and the graphs' place says which field stops them.
ReportDocument document(const Input &input);
inline QByteArray pdf(const Input &input)
{
    return document(input).pdf();
}

} // namespace OrvikReport
