#pragma once

#include "reportdocument.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <array>

// orvik's report: the ten ordinates as their fields hold them and the two pictures.
namespace OrvikReport {

struct Input
{
    std::array<QString, 10> ordinateTexts; // y1 .. y10 as they stand
    QImage graph;                          // the picture of График, as its copy gives it
    QImage flywheel;                       // the picture of Маховик, as its copy gives it
    QDateTime savedAt;
};

// Written whatever the fields hold: a field that is not a number, read in the program's locale,
// or whose number graph #1 cannot draw, is reported beside its text with the run-time error that
// the graph button would show.
ReportDocument document(const Input &input);
inline QByteArray pdf(const Input &input)
{
    return document(input).pdf();
}

} // namespace OrvikReport
