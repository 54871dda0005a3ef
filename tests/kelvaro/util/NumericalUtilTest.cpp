/*
 * Checks that an index maps to a letter label, with 26 single letters and 26 * 26 pairs making
 * 702.
 */
#include "kelvaro/util/NumericalUtil.h"

#include <gtest/gtest.h>

namespace NU = Program::Helper::NumericalUtil;

namespace {

TEST(NumericalUtilTest, UnitsRunFromSingleLettersThroughEveryPair) {
    ASSERT_EQ(NU::Units().size(), 702u);
    struct Case {
        int index;
        std::string_view unit;
    };
    // Index 702 is past the last pair and gives a fallback sign; a negative index gives empty
    // text.
    const Case cases[] = {{0, "A"},   {25, "Z"},   {26, "AA"}, {27, "AB"},
                          {52, "BA"}, {701, "ZZ"}, {702, "§"}, {-1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(NU::GetUnit(c.index), c.unit) << c.index;
}

}  // namespace
