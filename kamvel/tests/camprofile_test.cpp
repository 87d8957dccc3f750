// The cam to scale: the outline the run draws, between the table's steps as well. The profile's
// geometry is read back from the files by other programs (camdrawing_check.py).
#include "camposition.h"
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
        ASSERT_TRUE(form.analysis.diagramsComputed());
        const ValueTable::Data table = form.analysis.valueTable();
        const CamProfile::Drawing drawing = CamProfile::drawingOf(table);

        // The outline of the run's step 0, about a centre at the origin.
        const std::array<PlanePoint, Diagrams::LastStep + 1> outline =
            camOutline(table, RunLayout{}, 0);

        ASSERT_EQ(drawing.centreCurve.size(), 720u);
        const double mm = CamProfile::MillimetresPerTwip;
        for (int i = 0; i < 90; ++i) {
            EXPECT_EQ(drawing.centreCurve[std::size_t(8 * i)].x, outline[std::size_t(i)].x * mm)
                << i;
            EXPECT_EQ(drawing.centreCurve[std::size_t(8 * i)].y, -outline[std::size_t(i)].y * mm)
                << i;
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
