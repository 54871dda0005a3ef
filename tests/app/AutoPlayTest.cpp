#include <future>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/JsonValue.h"
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

namespace {

using Engine::JsonValue;

// Twenty minutes of game time at 60 frames a second.
constexpr const char* TwentyMinutes = "72000";

TestSupport::GameRun PlayFreshSave() {
    const TestSupport::TempDirectory data;
    return TestSupport::RunGame({"--headless", "--auto", "--frames", TwentyMinutes, "--seed", "11",
                                 "--data-dir", data.Path().string()});
}

std::int64_t Figure(const JsonValue& battle, const char* key) {
    const JsonValue* value = battle.Find(key);
    return value != nullptr ? std::stoll(value->Text()) : -1;
}

// The whole game without a person, through the executable: from a fresh save the auto battle
// climbs the opening stages and beats a boss, and a second run with the same seed reports the
// same, byte for byte.
TEST(AutoPlayTest, AFreshSaveClimbsPastTheFirstBossAndTheSameSeedRepeatsTheReport) {
#ifdef DUNVARRA_SANITIZED_BUILD
    GTEST_SKIP()
        << "twenty minutes of game time take too long under the sanitizers; the release build runs it";
#endif
    auto second = std::async(std::launch::async, PlayFreshSave);
    const TestSupport::GameRun first = PlayFreshSave();
    EXPECT_EQ(second.get().out, first.out);
    ASSERT_EQ(first.status, 0) << first.err;
    const std::optional<JsonValue> report = JsonValue::Parse(first.out);
    ASSERT_TRUE(report) << first.out;
    const JsonValue* battle = report->Find("battle");
    ASSERT_TRUE(battle != nullptr && battle->Is(JsonValue::Kind::Object)) << first.out;
    EXPECT_GE(Figure(*battle, "farthestStage"), 5) << first.out;
    EXPECT_GE(Figure(*battle, "bossesBeaten"), 1) << first.out;
    EXPECT_GT(Figure(*battle, "kills"), 0);
    EXPECT_GE(Figure(*battle, "weaponsOwned"), 1) << "the starting revolver at least";
    for (const char* key : {"deaths", "timeOuts", "level"})
        EXPECT_GE(Figure(*battle, key), 0) << key;
    EXPECT_GE(std::stoll(battle->Find("goldEarned")->Text()), std::stoll(battle->Find("gold")->Text()))
        << "nothing is spent in a run without menus, so what is held was earned";
}

}  // namespace
