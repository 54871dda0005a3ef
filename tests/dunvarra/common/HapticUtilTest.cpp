/*
 * Checks which haptic calls reach the desktop backend, which records them in a list instead of
 * vibrating anything. Time moves in fixed 10 ms frames, so the rate limit can be tested exactly at
 * its 50 ms edge. The tests cover the limit, the replacement of continuous haptics and the option
 * that silences everything. The limiter keeps its own time of the last haptic, so the spacing
 * between calls matters as much as their order.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "backend/null/FixedStepClock.h"
#include "dunvarra/common/HapticUtil.h"
#include "engine/DesktopHaptics.h"
#include "support/FrameFixture.h"

using Dunvarra::Common::EContinuousType;
using Dunvarra::Common::HapticUtil;
using Engine::DesktopHaptics;
using Engine::HapticPreset;
using Kind = Engine::DesktopHaptics::CallKind;

namespace {

// Frames of 10 ms, so gaps between haptics are whole frames.
class HapticUtilTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        _clock.SetStep(0.01);
        RunFrames(100);  // well past the start, where the limit's first window lies
    }
    const std::vector<DesktopHaptics::Call>& Calls() const { return Engine::Haptics::Desktop().Calls(); }
};

TEST_F(HapticUtilTest, RateLimitedCallsKeepFiftyMillisecondsApart) {
    struct Case {
        const char* name;
        std::function<void()> call;
        int gapFrames;
        std::size_t played;
    };
    const auto light = [] { HapticUtil::Haptic(HapticPreset::LightImpact); };
    const auto heavy = [] { HapticUtil::Haptic(HapticPreset::HeavyImpact); };
    const Case cases[] = {
        {"enemy hits 0.03 s apart vibrate once", HapticUtil::Haptic_EnemyHit, 3, 1},
        {"enemy hits 0.06 s apart vibrate twice", HapticUtil::Haptic_EnemyHit, 6, 2},
        {"a gap of exactly the interval is enough", HapticUtil::Haptic_EnemyHit, 5, 2},
        {"item hits share the limit", HapticUtil::Haptic_ItemHit, 3, 1},
        {"light impacts are limited", light, 3, 1},
        {"soft impacts are limited", [] { HapticUtil::Haptic(HapticPreset::SoftImpact); }, 1, 1},
        {"heavy impacts are not", heavy, 0, 2},
    };
    for (const Case& c : cases) {
        Engine::Haptics::Desktop().Clear();
        // Clearing the record does not move time on. Ten frames are 0.1 s, twice the interval, so
        // the last haptic of one case cannot suppress the first of the next.
        RunFrames(10);
        c.call();
        RunFrames(c.gapFrames);
        c.call();
        EXPECT_EQ(Calls().size(), c.played) << c.name;
    }
}

TEST_F(HapticUtilTest, AnUnlimitedPresetRestartsTheWindow) {
    HapticUtil::Haptic(HapticPreset::LightImpact);
    RunFrame();
    HapticUtil::Haptic(HapticPreset::HeavyImpact);
    RunFrames(4);
    HapticUtil::Haptic(HapticPreset::LightImpact);  // 0.05 s after the first, 0.04 after the heavy one
    RunFrame();
    // This comes 0.05 s after the heavy impact and plays. The light impact one frame earlier was
    // dropped and did not restart the window, so this hit is the third recorded call.
    HapticUtil::Haptic_EnemyHit();
    ASSERT_EQ(Calls().size(), 3u);
    EXPECT_EQ(Calls()[1].preset, HapticPreset::HeavyImpact);
    EXPECT_EQ(Calls()[2].kind, Kind::Transient);
    EXPECT_EQ(Calls()[2].transient.intensity, 0.05f);
    EXPECT_TRUE(Calls()[2].transient.alsoRumbleController);
}

TEST_F(HapticUtilTest, ContinuousHapticsStopTheirPredecessor) {
    HapticUtil::StopContinuous();
    EXPECT_TRUE(Calls().empty()) << "nothing to stop yet";

    HapticUtil::PlayContinuous(EContinuousType::CoinFX, 0.3f);
    HapticUtil::PlayContinuous(EContinuousType::Default, 0.2f);
    // A value outside the enum must start nothing. Exactly one stop is expected after the Default
    // haptic, across this call and the StopContinuous that follows.
    HapticUtil::PlayContinuous(static_cast<EContinuousType>(7), 1.0f);
    HapticUtil::StopContinuous();
    // The second PlayContinuous accounts for the first stop: the running haptic is ended before
    // the new one begins.
    const std::vector<Kind> kinds{Kind::Continuous, Kind::StopContinuous, Kind::Continuous,
                                  Kind::StopContinuous};
    ASSERT_EQ(Calls().size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(Calls()[i].kind, kinds[i]) << i;
    const Engine::ContinuousHaptic& coin = Calls()[0].continuous;
    EXPECT_EQ(coin.intensity, 0.4f);
    EXPECT_EQ(coin.sharpness, 0.4f);
    EXPECT_EQ(coin.duration, 0.3f);
    EXPECT_EQ(coin.fallback, HapticPreset::None);
    EXPECT_FALSE(coin.alsoRumbleController);
    EXPECT_EQ(Calls()[2].continuous.sharpness, 0.6f);
}

TEST_F(HapticUtilTest, NothingVibratesWhileTheOptionIsOff) {
    bool option = false;
    // The option is captured by reference and asked on every call, so changing the local below
    // takes effect without registering it again.
    HapticUtil::SetHapticOption([&] { return option; });
    HapticUtil::Haptic_EnemyHit();
    HapticUtil::Haptic_ItemHit();
    HapticUtil::Haptic(HapticPreset::HeavyImpact);
    HapticUtil::PlayContinuous(EContinuousType::CoinFX, 1.0f);
    EXPECT_TRUE(Calls().empty());

    option = true;
    // No frame has run since the suppressed calls. Had one of them been counted as played, this
    // hit would fall inside its window and be dropped.
    HapticUtil::Haptic_ItemHit();
    ASSERT_EQ(Calls().size(), 1u) << "a suppressed call did not use up the rate limit";
    EXPECT_EQ(Calls()[0].continuous.fallback, HapticPreset::LightImpact);
    EXPECT_TRUE(Calls()[0].continuous.threaded);
}

}  // namespace
