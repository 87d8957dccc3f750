#pragma once

#include "orvikform.h"
#include "pointgraphs.h"

#include <QString>

#include <array>

class Raster;
class RandomSequence;

// The analysis of Form1: the tables the two graph buttons keep from press to press, and what the
// window's buttons do. It draws the point graphs on one picture and the flywheel on the other,
// reads and writes the ordinates through its form; it has no widgets.
class OrvikAnalysis
{
public:
    // form: the window whose fields these are; graphs: the picture График; flywheel: the
    // picture Маховик; random: the series the random-data button takes its values from.
    OrvikAnalysis(OrvikForm &form, Raster &graphs, Raster &flywheel, RandomSequence &random);

    // The handlers' work. Graph #1 erases its last drawing, stores the fields' numbers and
    // draws them; graph #2 draws what graph #1 stored at its last press; a field that is not
    // a number, or a height that does not fit, stops graph #1 with its run-time error.
    void pressGraph1();
    void pressGraph2();
    // The flywheel run from its first frame to its last, each held by the busy pause.
    void pressFlywheel();
    // Ten new values of the random series into the fields, y1 first; nothing is drawn.
    void pressRandomData();

    const HeightTable &graph1Heights() const { return graph1_y; }
    const HeightTable &graph2Heights() const { return graph2_y; }
    const AngleTable &graph2Angles() const { return graph2_ang; }

    // The fields' texts as they stand, y1 first.
    std::array<QString, OrvikForm::FieldCount> ordinateTexts() const;
    // Whether a flywheel run has ended, so that the flywheel stands where its last frame left it.
    bool flywheelHasRun() const { return m_flywheelRun; }

private:
    OrvikForm &m_form;
    Raster &m_graphs;
    Raster &m_flywheel;
    RandomSequence &m_random;

    HeightTable graph1_y;
    HeightTable graph2_y;
    AngleTable graph2_ang;
    bool m_flywheelRun = false;
};
