#pragma once

#include "camrun.h"
#include "colour.h"
#include "dynamicvalue.h"

#include <QString>

#include <cstdint>

// The variables of one input-data window's analysis, under the names the analysis gives them.
// Only the analysis and its run see them: the window, the exports and the tests take what they
// need from CamAnalysis's outputs (its tables, the pictures, the dialogs it asks).
struct AnalysisState
{
    StepTable s_lift;
    StepTable v_an;
    StepTable a_an;
    StepTable press_ang;
    StepTableOfDoubles press_plot;
    StepTable prof_x;
    StepTableOfDoubles prof_y;
    DynamicValue prev_ang;
    double run_no = 0;
    double band_h = 0;
    std::int16_t graphs_done = 0;
    std::int16_t graph_clicks = 0;
    double max_lift = 0;
    DynamicValue rad_low;
    double rad_high = 0;
    QString msg_text;
    QString msg_answer;

    // The magnification the curves in s_lift, v_an and a_an were drawn with; the box may have
    // been edited since.
    double drawn_magnification = 0;

    // Of the current or last run.
    RunLayout run_layout;
    Colour trace_col;
    double cont_x = 0;
    double cont_y = 0;

    // Whether the tables of the diagrams hold the values of a graphs press.
    bool diagramsComputed() const { return !s_lift[StepTable::last].isEmpty(); }
};
