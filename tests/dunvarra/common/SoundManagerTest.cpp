/*
 * Exercises the shared sound manager against a null audio output, so that playback can be observed
 * without a device. The fixture installs that output, registers clips and calls Init before each
 * test; the tests then play sounds, run frames where time matters, and read the state back from
 * the audio sources. Effects go through a ring of 50 sources walked by one index, while music has
 * a single source of its own that can be muted, paused and faded.
 */
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "backend/null/NullAudioBackend.h"
#include "dunvarra/common/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "support/FrameFixture.h"

using Dunvarra::Common::SoundManager;
using Engine::AudioClipRef;
using Engine::AudioClips;
using Engine::AudioSource;

namespace {

class SoundManagerTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        Engine::Audio::SetBackend(&output);
        hit = AudioClips::Register("Sounds/SFX/Hit", 2.0f);
        AudioClips::Register("Sounds/SFX/Sword Swing 1_2", 2.0f);
        AudioClips::Register("Sounds/SFX/Sword Swing 1_3", 2.0f);
        AudioClips::Register("Sounds/BGM/BattleBGM", 60.0f);
        sound = SoundManager::Shared();
        sound->Init();
    }
    // The output is a member of the fixture and dies with it, so the global audio layer has to let
    // go of the pointer here.
    void TearDown() override { Engine::Audio::SetBackend(nullptr); }

    AudioSource& Bgm() const { return *sound->BgmAudioSource(); }

    // Frames run until `done` holds (at most `limit`).
    int FramesUntil(const std::function<bool()>& done, int limit = 400) {
        int frames = 0;
        // The condition is tested before each frame, so one that already holds gives 0. A
        // condition that never comes true ends at the limit and fails the caller's exact count
        // instead of hanging.
        while (!done() && frames < limit) {
            RunFrame();
            ++frames;
        }
        return frames;
    }

    NullBackend::NullAudioBackend output;
    AudioClipRef hit;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, EffectsUseTheRingInOrderAndTheFiftyFirstCutsOffTheOldest) {
    ASSERT_EQ(sound->SfxAudioSources().size(), 50u);
    sound->Init();
    EXPECT_EQ(sound->SfxAudioSources().size(), 50u) << "a second Init adds no channels";

    std::set<AudioSource*> used;
    AudioSource* first = sound->PlaySfx(hit, 0.8f, 1.2f);
    used.insert(first);
    // Three frames move the first sound past 0, so that a time of 0 further down proves a restart.
    RunFrames(3);
    // One slot is already taken, so the loop adds 49 plays; the 50th play moves the index from 49
    // back to 0.
    for (int i = 1; i < SoundManager::maxSfxCount; ++i)
        used.insert(sound->PlaySfx("Sounds/SFX/Hit"));
    EXPECT_EQ(used.size(), 50u);
    EXPECT_EQ(sound->SfxIndex(), 0);
    EXPECT_EQ(output.PlayingCount(), 50);
    EXPECT_EQ(first->Volume(), 0.8f);
    EXPECT_EQ(first->Pitch(), 1.2f);

    AudioSource* fiftyFirst = sound->PlaySfx(hit, 5.0f, 1.0f);
    EXPECT_EQ(fiftyFirst, first);
    EXPECT_EQ(fiftyFirst->Time(), 0.0) << "the oldest sound was cut off and restarted";
    EXPECT_EQ(fiftyFirst->Volume(), 1.0f) << "louder than full plays at full volume";
    EXPECT_EQ(sound->SfxIndex(), 1);
}

TEST_F(SoundManagerTest, MutedEffectsPlayNothingAndKeepTheRingWhereItWas) {
    AudioSource* playing = sound->PlaySfx(hit);
    sound->MuteSfx();
    EXPECT_FALSE(playing->IsPlaying()) << "muting stops what plays";
    EXPECT_EQ(sound->PlaySfx(hit), nullptr);
    EXPECT_EQ(sound->PlaySfx("Sounds/SFX/Hit"), nullptr);
    // The one play before muting left the index at 1. None of the three muted calls may move it,
    // so the first play after unmuting takes slot 1 and leaves 2.
    sound->PlayRandomSfx({"Hit"});
    EXPECT_EQ(sound->SfxIndex(), 1);
    EXPECT_EQ(output.PlayingCount(), 0);

    sound->UnmuteSfx();
    EXPECT_NE(sound->PlaySfx(hit), nullptr);
    EXPECT_EQ(sound->SfxIndex(), 2);
}

TEST_F(SoundManagerTest, MissingClips) {
    TestSupport::LogCapture log;
    EXPECT_EQ(sound->PlaySfx("Sounds/SFX/Nope"), nullptr);
    EXPECT_EQ(sound->SfxIndex(), 0) << "a missing single effect uses no slot";
    EXPECT_TRUE(log.entries.empty()) << "and says nothing";

    sound->PlayRandomSfx({"Nope"});
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].text, "ERROR : There is no sound : Sounds/SFX/Nope");
    EXPECT_EQ(log.entries[0].type, Engine::LogType::Error);
    EXPECT_EQ(sound->SfxIndex(), 1) << "a missing random effect still takes its slot";
    EXPECT_EQ(sound->SfxAudioSources()[0]->Clip(), nullptr);

    sound->PlayBgm("NoSuchMusic");
    EXPECT_EQ(Bgm().Clip(), nullptr);
    EXPECT_FALSE(Bgm().IsPlaying()) << "missing music plays silence";
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST_F(SoundManagerTest, RandomEffectsPickFromTheNamesAndKeepTheSlotsPitch) {
    sound->PlaySfx(hit, 1.0f, 1.5f);
    // Slot 0 got pitch 1.5 above. The other 49 plays bring the index back to 0, so the 20 random
    // plays below land on slots 0 to 19.
    for (int i = 1; i < SoundManager::maxSfxCount; ++i)
        sound->PlaySfx(hit);
    std::set<std::string> picked;
    for (int i = 0; i < 20; ++i) {
        sound->PlayRandomSfx(0.7f, {"Sword Swing 1_2", "Sword Swing 1_3"});
        picked.insert(sound->SfxAudioSources()[static_cast<std::size_t>(i)]->Clip()->Name());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"Sword Swing 1_2", "Sword Swing 1_3"}));
    AudioSource& slot0 = *sound->SfxAudioSources()[0];
    EXPECT_EQ(slot0.Pitch(), 1.5f);
    EXPECT_EQ(slot0.Volume(), 0.7f);
    EXPECT_TRUE(slot0.IsPlaying());
}

TEST_F(SoundManagerTest, MusicLoopsAtHalfVolumeAndFollowsItsMute) {
    sound->PlayBgm("BattleBGM");
    EXPECT_TRUE(Bgm().IsPlaying());
    EXPECT_TRUE(Bgm().Loop());
    EXPECT_EQ(Bgm().Volume(), 0.5f);
    RunFrames(3);
    sound->PauseBgm();
    sound->ResumeBgm();
    // Three frames at 60 per second are 0.05 seconds; a restart on resume would read 0.
    EXPECT_NEAR(Bgm().Time(), 3.0 / 60, 1e-6) << "resuming continues where the music paused";

    sound->MuteBgm();
    EXPECT_FALSE(Bgm().IsPlaying());
    sound->PlayBgm("BattleBGM");
    EXPECT_FALSE(Bgm().IsPlaying()) << "muted music does not start";
    sound->UnmuteBgm();
    EXPECT_TRUE(Bgm().IsPlaying()) << "unmuting resumes the music the channel holds";

    sound->StopBgm();
    sound->PlayBgm("NoSuchMusic");
    sound->MuteBgm();
    sound->UnmuteBgm();
    EXPECT_FALSE(Bgm().IsPlaying()) << "nothing to resume without a clip";
}

TEST_F(SoundManagerTest, FadesRunOneSecondFromFullVolumeAndQueueTheOtherDirection) {
    sound->PlayBgm("BattleBGM");
    sound->SetBgmVolume(1.0f);
    sound->FadeOutBgm();
    sound->FadeOutBgm();
    // One second is 60 frames. Had the second call restarted or queued another fade, the count
    // would differ.
    EXPECT_EQ(FramesUntil([&] { return !sound->IsBgmFading(); }), 60) << "a second fade-out starts nothing";
    EXPECT_EQ(Bgm().Volume(), 0.0f);

    sound->SetBgmVolume(0.5f);
    sound->FadeInBgm();
    // The volume changes by 1 per second, so going from 0.5 to 1 takes half a second, or 30
    // frames.
    EXPECT_EQ(FramesUntil([&] { return !sound->IsBgmFading(); }), 30);
    EXPECT_EQ(Bgm().Volume(), 1.0f) << "a fade-in goes above the music's 0.5";

    sound->FadeOutBgm();
    RunFrames(30);
    // The volume is at 0.5 here, halfway down. The request waits for the remaining 30 frames to 0
    // and only then takes 60 frames up to 1.
    sound->FadeInBgm();
    EXPECT_EQ(FramesUntil([&] { return Bgm().Volume() == 0.0f; }), 30) << "the fade-out finishes first";
    EXPECT_EQ(FramesUntil([&] { return !sound->IsBgmFading(); }), 60) << "then the fade-in runs to 1";
    EXPECT_EQ(Bgm().Volume(), 1.0f);

    // Setting the flag directly, without MuteBgm, leaves the music itself alone, so the flag is
    // what keeps the fade from starting.
    sound->muteBgm = true;
    sound->FadeOutBgm();
    EXPECT_FALSE(sound->IsBgmFading()) << "muted music does not fade";
}

}  // namespace
