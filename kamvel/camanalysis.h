#pragma once

#include "camform.h"
#include "camrun.h"
#include "diagrams.h"
#include "dynamicvalue.h"
#include "valuetable.h"

#include <QString>

#include <cstdint>
#include <optional>

class Raster;

// The analysis of one input-data window: the tables and variables of the analysis, and what the
// window's handlers do with them. It draws the diagrams on the panel and the mechanism on the
// picture, reads the entries through the form and asks through the dialogs; it has no widgets.
class CamAnalysis
{
public:
    // panel: the diagram panel График; picture: the mechanism picture Маховик.
    CamAnalysis(Raster &panel, Raster &picture);

    // The handlers' work, in the window's order of events.
    void radiusChanged(CamForm &form);
    void magnificationChanged(CamForm &form);
    void offsetChanged(CamForm &form);
    // The graphs button: the input checks, then the diagrams.
    void pressGraphs(CamForm &form);
    // The run button: the rotation animation, paced by the busy pause.
    void pressRun(CamForm &form);

    // The steps of a run, for those that take a run apart. startRun counts the run, chooses its
    // trace colour, lays the run out and puts the follower at its start.
    void startRun();
    void computeFrameTables(int j, const CamForm &form);
    void drawProfile(Colour colour);
    std::optional<double> findContact(const CamForm &form) const;
    // The marks of the cam centre: drawn once as a run starts and again at every step.
    void drawCentreMarks(Colour circleColour, const CamForm &form);
    // One rotation step up to its pause: tables, outline, centre marks, follower, plot segment.
    void drawRotationStep(int j, const CamForm &form);

    // Whether the tables of the diagrams hold the values of a graphs press.
    bool diagramsComputed() const { return !m_s_lift[StepTable::last].isEmpty(); }
    // The pressure angle of every step for these radius and offset texts, from the tables of
    // the last graphs press, computed as the run computes it and failing as the run fails.
    StepTableOfDoubles pressureAngles(const QString &minRadiusText,
                                      const QString &offsetText) const;

    // The table of values that "Сохранить таблицу значений…" saves: the curves of the last graphs
    // press with the magnification they were drawn with, and the pressure angles of the current
    // radius and offset texts, which fail as the run fails.
    ValueTable::Data valueTable(const CamForm &form) const;
    // Saves the table of values as a CSV file where the save dialog says. Texts the table cannot
    // be made from are reported before the dialog opens; before the first graphs press there is
    // nothing to save, and the user is told so.
    void saveValueTable(const CamForm &form) const;

    const StepTable &s_lift() const { return m_s_lift; }
    const StepTable &v_an() const { return m_v_an; }
    const StepTable &a_an() const { return m_a_an; }
    const StepTable &press_ang() const { return m_press_ang; }
    const StepTableOfDoubles &press_plot() const { return m_press_plot; }
    const StepTable &prof_x() const { return m_prof_x; }
    const StepTableOfDoubles &prof_y() const { return m_prof_y; }
    const DynamicValue &prev_ang() const { return m_prev_ang; }
    double run_no() const { return m_run_no; }
    double band_h() const { return m_band_h; }
    std::int16_t graphs_done() const { return m_graphs_done; }
    std::int16_t graph_clicks() const { return m_graph_clicks; }
    double max_lift() const { return m_max_lift; }
    double rad_high() const { return m_rad_high; }
    const QString &msg_text() const { return m_msg_text; }
    const QString &msg_answer() const { return m_msg_answer; }

    // Of the current or last run.
    const RunLayout &run_layout() const { return m_run_layout; }
    double cont_x() const { return m_cont_x; }
    double cont_y() const { return m_cont_y; }

private:
    void checkEntriesBeforeDiagrams(CamForm &form);
    void checkMagnification(CamForm &form);
    void drawDiagrams(const DiagramLayout &layout, CamForm &form);
    RunLayout computeRunLayout();

    Raster &m_panel;
    Raster &m_picture;

    StepTable m_s_lift;
    StepTable m_v_an;
    StepTable m_a_an;
    StepTable m_press_ang;
    StepTableOfDoubles m_press_plot;
    StepTable m_prof_x;
    StepTableOfDoubles m_prof_y;
    DynamicValue m_prev_ang;
    double m_run_no = 0;
    double m_band_h = 0;
    std::int16_t m_graphs_done = 0;
    std::int16_t m_graph_clicks = 0;
    double m_max_lift = 0;
    DynamicValue m_rad_low;
    double m_rad_high = 0;
    QString m_msg_text;
    QString m_msg_answer;

    RunLayout m_run_layout;
    Colour m_trace_col;
    double m_cont_x = 0;
    double m_cont_y = 0;
};
