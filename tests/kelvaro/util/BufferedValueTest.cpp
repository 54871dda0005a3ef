/*
 * Checks that a buffered value counts as changed from construction until it is confirmed, and
 * after that once a different value is set.
 */
#include <string>

#include <gtest/gtest.h>

#include "kelvaro/util/BufferedValue.h"

using Kelvaro::Util::BufferedValue;

namespace {

TEST(BufferedValueTest, OnlyADifferentValueCountsAsAChange) {
    BufferedValue<int> value(3);
    EXPECT_TRUE(value.IsChanged()) << "a new value is a change";
    EXPECT_EQ(value.ToString(), "3, True");
    EXPECT_EQ(value.Confirm(), 3);
    value.SetValue(3);
    EXPECT_FALSE(value.IsChanged());
    value.SetValue(4);
    EXPECT_TRUE(value.IsChanged());
    // The 4 was not confirmed, so confirming 3 again leaves no change pending.
    value.SetValue(3);
    EXPECT_EQ(value.Confirm(), 3);
    EXPECT_EQ(value.ToString(), "3, False");

    BufferedValue<std::string> text("a");
    text.Confirm();
    text.SetValue(std::string("a"));
    EXPECT_FALSE(text.IsChanged()) << "compared by value, not identity";
}

}  // namespace
