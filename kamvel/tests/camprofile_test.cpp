// The cam to scale: the outline the run draws, between the table's steps as well. The profile's
// geometry is read back from the files by other programs (camdrawing_check.py).
#include "camprofile.h"
#include "fakecamform.h"
#include "runtimeerror.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

// The run's outline at step 0 is every eighth point of the centre curve, exactly, in
// millimetres and mirrored in y; the roller stands on the curve on the follower axis.
TEST(CamProfileTest, CentreCurvePassesThroughTheRunsOutline)
{
    for (const auto &[radius, offset, magnification] :
         {std::tuple{"550", "0", "500"}, std::tuple{"700", "200", "300"},
          std::tuple{"550", "-300", "-200"}}) {
        SCOPED_TRACE(std::string(radius) + "/" + offset + "/" + magnification);
        FakeCamForm form;
        form.setText(CamForm::Box::MinRadius, QString::fromUtf8(radius));
        form.setText(CamForm::Box::Offset, QString::fromUtf8(offset));
        form.setText(CamForm::Box::Magnification, QString::fromUtf8(magnification));
        form.pressGraphs();
        ASSERT_TRUE(form.analysis.state().diagramsComputed());
        const CamProfile::Drawing drawing = CamProfile::drawingOf(form.analysis.valueTable());

        StepTable prof_x, press_ang;
        StepTableOfDoubles prof_y, press_plot;
        RunEntries entries(QString::fromUtf8(radius), QString::fromUtf8(offset));
        const AnalysisState &s = form.analysis.state();
        computeFrameTables(0, s.s_lift, s.v_an, entries, RunLayout{}.step_ang,
                           {prof_x, prof_y, press_ang, press_plot});

        ASSERT_EQ(drawing.centreCurve.size(), 720u);
        const double mm = CamProfile::MillimetresPerTwip;
        for (int i = 0; i < 90; ++i) {
            EXPECT_EQ(drawing.centreCurve[std::size_t(8 * i)].x, prof_x[i].toDouble() * mm) << i;
            EXPECT_EQ(drawing.centreCurve[std::size_t(8 * i)].y, -prof_y[i] * mm) << i;
        }
        ASSERT_TRUE(drawing.hasRoller);
        EXPECT_EQ(drawing.roller.centre.x, QString::fromUtf8(offset).toDouble() * mm);
        EXPECT_GT(drawing.roller.centre.y, 0);
        EXPECT_FALSE(drawing.profile.empty());
    }
}

// A cam too large for the offsetting's whole numbers is the overflow error, not a wrong drawing.
TEST(CamProfileTest, TooLargeACamIsTheOverflowError)
{
    ValueTable::Data data;
    data.minRadius = 1e15;
    data.magnification = 500;
    try {
        CamProfile::drawingOf(data);
        FAIL() << "no error";
    } catch (const RuntimeError &error) {
        EXPECT_EQ(error.kind(), RuntimeErrorKind::Overflow);
    }
}

} // namespace
