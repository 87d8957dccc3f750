#include "scopedreplacement.h"

#include <gtest/gtest.h>

namespace {

struct Part
{
    int id;
};

TEST(ScopedReplacement, NestedReplacementsGiveWayInTurnAndLeaveTheDefault)
{
    Part fallback{0};
    Part outer{1};
    Part inner{2};
    EXPECT_EQ(&Replaceable<Part>::orDefault(fallback), &fallback);
    EXPECT_EQ(Replaceable<Part>::replacement(), nullptr);
    {
        ScopedReplacement<Part> first(outer);
        EXPECT_EQ(&Replaceable<Part>::orDefault(fallback), &outer);
        EXPECT_EQ(first.replaced(), nullptr);
        {
            ScopedReplacement<Part> second(inner);
            EXPECT_EQ(&Replaceable<Part>::orDefault(fallback), &inner);
            EXPECT_EQ(second.replaced(), &outer);
        }
        EXPECT_EQ(&Replaceable<Part>::orDefault(fallback), &outer);
    }
    EXPECT_EQ(&Replaceable<Part>::orDefault(fallback), &fallback);
    EXPECT_EQ(Replaceable<Part>::replacement(), nullptr);
}

// A part that learns from what is in place can tell an exchange even when the new replacement
// lives where the last one did, as in successive tests.
TEST(ScopedReplacement, EveryInstallAndRestoreCountsAsAnExchange)
{
    const std::uint64_t before = Replaceable<Part>::exchanges();
    for (int round = 1; round <= 2; ++round) {
        Part same{round};
        ScopedReplacement<Part> installed(same);
        EXPECT_EQ(Replaceable<Part>::exchanges(), before + std::uint64_t(2 * round - 1));
    }
    EXPECT_EQ(Replaceable<Part>::exchanges(), before + 4);
}

// Each kind of part has a place of its own.
TEST(ScopedReplacement, ReplacingOneKindLeavesAnotherAlone)
{
    struct Other
    {
    };
    Part part{1};
    ScopedReplacement<Part> installed(part);
    EXPECT_EQ(Replaceable<Other>::replacement(), nullptr);
}

} // namespace
