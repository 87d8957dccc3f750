/*
 * Carries out the button presses by turning tables of heights into strokes on two rasters. Graph
 * #1 fills graph1_y from the form's texts, and graph #2 derives its angles and heights from that
 * table, not from the fields, so an edited field reaches graph #2 through a press of graph #1. The
 * flywheel run uses none of these tables, and random data changes just the texts.
 */
#include "orvikanalysis.h"

#include "busypause.h"
#include "flywheel.h"
#include "numbers.h"
#include "randomsequence.h"
#include "stroke.h"

// The four references are kept but not owned, so their objects must outlive this one.
OrvikAnalysis::OrvikAnalysis(OrvikForm &form, Raster &graphs, Raster &flywheel,
                             RandomSequence &random)
    : m_form(form), m_graphs(graphs), m_flywheel(flywheel), m_random(random)
{}

std::array<QString, OrvikForm::FieldCount> OrvikAnalysis::ordinateTexts() const
{
    std::array<QString, OrvikForm::FieldCount> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_form.ordinateText(i);
    return texts;
}

void OrvikAnalysis::pressGraph1()
{
    const StrokeSink draw = sinkFor(m_graphs);
    // The table still holds the previous press's heights here; storing first would lose the
    // positions to wipe.
    PointGraphs::eraseGraph1(graph1_y, draw);
    PointGraphs::drawGraph1Axes(draw);
    PointGraphs::storeGraph1Heights(ordinateTexts(), graph1_y);
    PointGraphs::drawGraph1(graph1_y, draw);
}

void OrvikAnalysis::pressGraph2()
{
    const StrokeSink draw = sinkFor(m_graphs);
    PointGraphs::eraseGraph2(graph2_y, draw);
    PointGraphs::drawGraph2Axes(draw);
    PointGraphs::computeGraph2(graph1_y, graph2_ang, graph2_y);
    PointGraphs::drawGraph2(graph2_y, draw);
}

// The whole run stays inside the press: every frame is put on the screen by the pause, and no
// event is taken until the last erase.
void OrvikAnalysis::pressFlywheel()
{
    const Flywheel::DerivedValues values = Flywheel::derivedValues();
    for (const Stroke &stroke : Flywheel::initialPicture(values))
        drawStroke(m_flywheel, stroke);
    for (int k = Flywheel::FirstFrame; k <= Flywheel::LastFrame; ++k) {
        const Flywheel::Frame frame = Flywheel::frame(k, values);
        for (const Stroke &stroke : frame.drawn)
            drawStroke(m_flywheel, stroke);
        BusyPause(Flywheel::PauseCount);
        for (const Stroke &stroke : frame.erased)
            drawStroke(m_flywheel, stroke);
    }
    // Set after the last erase, so an error that leaves the loop does not count as a finished run.
    m_flywheelRun = true;
}

void OrvikAnalysis::pressRandomData()
{
    for (std::size_t i = 0; i < OrvikForm::FieldCount; ++i) {
        const float r = m_random.next();
        const float v = r * 100.0f;
        m_form.setOrdinateText(i, singleToText(v));
    }
}
