#pragma once

#include "analysisstate.h"
#include "colour.h"
#include "runentries.h"

#include <optional>

class Raster;

// One press of the run button without its pauses: the turning cam, the follower placed on it at
// every step and the pressure angle plotted in the lowest band of the panel. It writes the
// analysis's variables and reads the entries taken as the run started.
class RotationRun
{
public:
    // Counts the run, chooses its trace colour, lays the run out (which sets band_h) and puts
    // the follower at its start.
    RotationRun(AnalysisState &state, Raster &panel, Raster &picture, RunEntries entries);

    // The axes of the plot band, then the blue marks of the cam centre.
    void drawStart();
    // The number in обороты, then the one in цикл: read when the revolutions start and at every
    // pause.
    double revolutions() { return m_entries.revolutions(); }
    double pause() { return m_entries.pause(); }

    // One rotation step up to its pause: tables, outline, centre marks, follower, plot segment.
    void drawStep(int j);
    // The closed outline of the current step.
    void drawProfile(Colour colour);

private:
    // The parts of a step, each a plain function of camrun.h over the run's variables.
    void computeFrameTables(int j);
    std::optional<double> findContact();
    // The marks of the cam centre: drawn once as a run starts and again at every step.
    void drawCentreMarks(Colour circleColour);

    AnalysisState &m_state;
    Raster &m_panel;
    Raster &m_picture;
    RunEntries m_entries;
};
