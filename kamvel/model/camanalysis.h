#pragma once

#include "analysisstate.h"
#include "camform.h"
#include "camrun.h"
#include "valuetable.h"

#include <QString>

class Raster;

// The analysis of one input-data window: the variables of the analysis, and what the window's
// handlers do with them. It draws the diagrams on the panel and the mechanism on the picture,
// reads and writes the entries through its form and asks through the dialogs; it has no widgets.
class CamAnalysis
{
public:
    // form: the window whose entries and buttons these are; panel: the diagram panel График;
    // picture: the mechanism picture Маховик.
    CamAnalysis(CamForm &form, Raster &panel, Raster &picture);

    // The handlers' work, in the window's order of events. The form reports every change of a
    // box's text, the user's and the program's alike.
    void textChanged(CamForm::Box box);
    // The graphs button: the input checks, then the diagrams.
    void pressGraphs();
    // The run button: the rotation animation, paced by the busy pause.
    void pressRun();

    // Whether a graphs press computed the diagrams' tables: only then can the table of values,
    // the report and the drawing be made.
    bool diagramsComputed() const { return m_state.diagramsComputed(); }
    // The largest displacement the last graphs press drew, 0 before any and for a magnification
    // of 0 or below: it bounds the minimum radius and gives the centre lines their reach.
    double largestLift() const { return m_state.max_lift; }
    // The size of the mechanism picture, twips: where a run places the cam and the rod.
    double pictureWidth() const;
    double pictureHeight() const;

    // The pressure angle of every step for these radius and offset texts, from the tables of
    // the last graphs press, computed as the run computes it and failing as the run fails.
    StepTableOfDoubles pressureAngles(const QString &minRadiusText,
                                      const QString &offsetText) const;

    // The table of values of the analysis: the curves of the last graphs press with the
    // magnification they were drawn with, and the pressure angles of the current radius and
    // offset texts, which fail as the run fails. Only once the diagrams are computed.
    ValueTable::Data valueTable() const;

private:
    void checkEntriesBeforeDiagrams();
    void checkMagnification();
    void drawDiagrams(const DiagramLayout &layout);

    CamForm &m_form;
    Raster &m_panel;
    Raster &m_picture;
    AnalysisState m_state;
};
