/*
 * Checks that an empty DynamicValue adds as zero, that numeric() reads text as a number, and that
 * a BoundedTable refuses indexes outside its range.
 */
#include "boundedtable.h"
#include "dynamicvalue.h"
#include "numeric.h"
#include "runtimeerror.h"

#include <gtest/gtest.h>

namespace {

TEST(DynamicValue, EmptyCountsAsZeroAndTablesCheckTheirBounds)
{
    DynamicValue value;
    EXPECT_TRUE(value.isEmpty());
    EXPECT_EQ(numeric(value) + 5, 5);
    value = 2.5;
    EXPECT_FALSE(value.isEmpty());
    EXPECT_EQ(numeric(value) + numeric(QStringLiteral("550")), 552.5);

    BoundedTable<DynamicValue, 0, 90> table;
    // Both bounds are valid indexes, and an element never assigned is empty; 91 and -1 are the
    // nearest misses.
    EXPECT_TRUE(table[90].isEmpty());
    table[3] = 7;
    EXPECT_EQ(table[3].toDouble(), 7);
    EXPECT_THROW(table[91], RuntimeError);
    EXPECT_THROW(table[-1], RuntimeError);
}

} // namespace
