/*
 * Exercises the list helpers on small vectors with known results, including empty lists and ranges
 * outside the list. Helpers that use randomness are checked by reseeding: the same seed is
 * replayed by hand, and the next number drawn afterwards shows whether the helper consumed exactly
 * as many draws as expected. The fixture counts logged errors, which tells a reported default from
 * a silent one.
 */
#include "dunvarra/TorvinExtension_Lists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/io/Log.h"

namespace TE = Dunvarra::TorvinExtension;
using Engine::Random;

namespace {

// Counts the errors the log receives while the test runs.
class ListsTest : public testing::Test {
protected:
    void SetUp() override {
        // Some tests provoke errors on purpose, so these are counted by the listener and not
        // echoed.
        Engine::Log::SetEchoToStandardError(false);
        Engine::Log::MessageReceived().AddListener(
            [this](const std::string&, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Error) ++errors;
            });
    }

    int errors = 0;
};

TEST_F(ListsTest, QueueAndStackEndsComeOutInOrder) {
    std::vector<int> list;
    TE::Enqueue(list, 1);
    TE::Enqueue(list, 2);
    TE::Push(list, 3);
    EXPECT_EQ(TE::First(list), 1);
    EXPECT_EQ(TE::Last(list), 3);
    // Backward counts from the end, starting at 0: in {1, 2, 3}, index 0 is 3 and index 2 is 1.
    EXPECT_EQ(TE::Backward(list, 0), 3);
    EXPECT_EQ(TE::Backward(list, 2), 1);
    EXPECT_EQ(TE::Dequeue(list), 1);
    EXPECT_EQ(TE::Pop(list), 3);
    EXPECT_EQ(list, std::vector<int>{2});
    EXPECT_EQ(errors, 0);
}

TEST_F(ListsTest, ReadingAMissingItemLogsAndGivesADefault) {
    std::vector<std::string> empty;
    Random::InitState(11);
    // Remembers the first number of this seed. After reseeding, the same number must still come
    // next once all the failing calls are done.
    const std::uint32_t next = Random::NextUInt();
    Random::InitState(11);
    EXPECT_EQ(TE::Dequeue(empty), "");
    EXPECT_EQ(TE::Pop(empty), "");
    EXPECT_EQ(TE::First(empty), "");
    EXPECT_EQ(TE::Last(empty), "");
    EXPECT_EQ(TE::GetRandom(empty), "");
    const std::vector<std::string> two{"a", "b"};
    EXPECT_EQ(TE::Backward(two, 2), "");
    EXPECT_EQ(TE::Backward(two, -1), "");
    // Five calls on the empty list and two Backward indexes outside the list, one error each.
    EXPECT_EQ(errors, 7);
    EXPECT_EQ(Random::NextUInt(), next) << "an empty list must not draw";
}

TEST_F(ListsTest, UniqueHelpersKeepFirstOccurrences) {
    std::vector<int> list{1, 2};
    TE::AddUnique(list, 2);
    // Duplicates are checked against the growing list: 3 is added, 2 is already there, the second
    // 3 is now present, and 4 is added.
    TE::AddRangeUnique(list, {3, 2, 3, 4});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(TE::GetUnique(std::vector<int>{3, 1, 3, 2, 1}), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(TE::IsAllUnique(list));
    EXPECT_TRUE(TE::IsAllUnique(std::vector<int>{}));
    EXPECT_FALSE(TE::IsAllUnique(std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(TE::IndexOf(list, 3), 2);
    EXPECT_EQ(TE::IndexOf(list, 9), -1);
}

TEST_F(ListsTest, SubtractRangeRemovesOnlyOneOccurrencePerItem) {
    std::vector<int> list{1, 2, 1, 3, 1};
    // Each item removes the first match still left: the first 1 gives {2, 1, 3, 1}, the second
    // gives {2, 3, 1}, and the absent 4 changes nothing.
    TE::SubtractRange(list, {1, 1, 4});
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
}

TEST_F(ListsTest, CopiesAreIndependentOfTheList) {
    std::vector<int> list{1, 2, 3};
    std::vector<int> clone = TE::Clone(list);
    const std::vector<int> array = TE::ToObjectArray(list);
    // Changed after the two copies were taken but before the reversed one, so only the latter
    // shows the 9.
    list[0] = 9;
    EXPECT_EQ(clone, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(array, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(TE::ToReverseArray(list), (std::vector<int>{3, 2, 9}));
}

TEST_F(ListsTest, ShortListsShuffleWithoutDrawing) {
    Random::InitState(5);
    const std::uint32_t next = Random::NextUInt();
    for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{42}}) {
        Random::InitState(5);
        const std::vector<int> before = list;
        TE::Shuffle(list);
        EXPECT_EQ(list, before);
        EXPECT_EQ(Random::NextUInt(), next);
    }
}

TEST_F(ListsTest, ShuffleSwapsFromTheBackWithOneDrawPerStep) {
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    std::vector<int> expected = list;
    Random::InitState(2024);
    // The expected order is built with the same draws: n runs from 10 down to 2, making nine
    // swaps. Range excludes its upper bound, so the partner index is 0 to n - 1 and an item may
    // swap with itself.
    for (int n = 10; n >= 2; --n)
        std::swap(expected[n - 1], expected[Random::Range(0, n)]);
    const std::uint32_t next = Random::NextUInt();

    Random::InitState(2024);
    TE::Shuffle(list);
    EXPECT_EQ(list, expected);
    // The order alone would not reveal an extra draw at the end; the next number does.
    EXPECT_EQ(Random::NextUInt(), next);
}

TEST_F(ListsTest, GetRandomDrawsAnIndexBelowTheCount) {
    const std::vector<char> list{'a', 'b', 'c', 'd', 'e'};
    Random::InitState(77);
    // The upper bound of 5 is exclusive, so the index fits the five items.
    const int index = Random::Range(0, 5);
    Random::InitState(77);
    EXPECT_EQ(TE::GetRandom(list), list[static_cast<std::size_t>(index)]);
}

TEST_F(ListsTest, JoinStringCutsTheRangeToTheList) {
    const std::vector<int> list{1, 2, 3, 4};
    struct Case {
        int begin, count;
        std::string expected;
    };
    // The range is intersected with the list instead of being shifted into it: begin -1 with count
    // 2 covers positions -1 and 0, which leaves just "1". The cases with integer limits need care,
    // since 2 plus the largest int does not fit an int, whereas the smallest plus the largest is
    // -1 and ends before the list.
    const Case cases[] = {
        {0, 4, "1,2,3,4"}, {1, 2, "2,3"},
        {2, 10, "3,4"},    {2, std::numeric_limits<int>::max(), "3,4"},
        {4, 1, ""},        {10, 1, ""},
        {0, 0, ""},        {1, -1, ""},
        {-1, 2, "1"},      {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TE::JoinString(list, c.begin, c.count, ","), c.expected) << c.begin << ", " << c.count;
    EXPECT_EQ(TE::JoinString(std::vector<std::string>{"a", "b"}, 0, 2, " | "), "a | b");
    // Floats appear in their short form, 0.1 and not the longer expansion of the stored value.
    EXPECT_EQ(TE::JoinString(std::vector<float>{1.5f, 0.1f}, 0, 2, ";"), "1.5;0.1");
}

}  // namespace
