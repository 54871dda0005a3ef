/*
 * Exercises a hash map that iterates in insertion order, once with integer keys chosen to collide
 * and once with long text keys. Both tests insert enough entries to force growth, then check that
 * lookups still find every key.
 */
#include "kelvaro/util/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kelvaro::Util::OrderedMap;

TEST(OrderedMapTest, ManyKeysKeepTheirOrderThroughGrowthAndReplacement) {
    // Strides of powers of two collide in a plain masked table; every key must still be found.
    for (const int stride : {1, 2, 1024, 65536, -7}) {
        OrderedMap<int, int> map;
        constexpr int count = 5000;
        for (int i = 0; i < count; ++i)
            map.Set(i * stride, i);
        // Every second key is written again, so the size must stay at 5000 and the key must keep
        // its first position; only the value's sign changes.
        for (int i = 0; i < count; i += 2)
            map.Set(i * stride, -i);  // in place
        ASSERT_EQ(map.Size(), static_cast<std::size_t>(count)) << stride;
        int position = 0;
        for (const auto& [key, value] : map) {
            ASSERT_EQ(key, position * stride);
            ASSERT_EQ(value, position % 2 == 0 ? -position : position);
            ++position;
        }
        for (int i = 0; i < count; ++i)
            ASSERT_NE(map.Find(i * stride), nullptr) << stride << " " << i;
        // The first multiple of the stride that was never inserted, so the probe has to end
        // without a match.
        EXPECT_EQ(map.Find(count * stride), nullptr) << stride;
    }
}

TEST(OrderedMapTest, TextKeysAreFoundByViewAndSurviveGrowth) {
    OrderedMap<std::string, int> map;
    EXPECT_EQ(map.Find("absent"), nullptr);
    map.Reserve(3);
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) {
        keys.push_back("a key long enough to live outside the string object " + std::to_string(i));
        map.Set(keys.back(), i);
    }
    // Replaces the value 10 through a view of the key, without building a std::string at the call.
    map.Set(std::string_view(keys[10]), 99);
    EXPECT_EQ(*map.Find(keys[10]), 99);
    EXPECT_EQ(*map.Find(keys[999]), 999);
    EXPECT_EQ(map.Find(""), nullptr);
    map.Set("", 5);  // the empty text is a key like any other
    EXPECT_EQ(*map.Find(""), 5);
    EXPECT_EQ(map.begin()->first, keys[0]);
    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.Find(keys[0]), nullptr);
    // The map must accept new keys after Clear, not just report itself empty.
    map.Set("again", 1);
    EXPECT_EQ(*map.Find("again"), 1);
}

}  // namespace
