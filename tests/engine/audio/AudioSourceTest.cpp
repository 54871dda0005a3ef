/*
 * Plays a registered clip of 0.1 s, which is 6 frames at 60 per second, through a null backend
 * that records what it is told. Most checks look at both sides: what the source reports about
 * itself and what the backend holds for the source's instance ID. Playback advances with
 * RunFrames, so expected positions are frames / 60 times the pitch. The fixture attaches its own
 * backend before each test and detaches it afterwards.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "backend/null/NullAudioBackend.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/FrameFixture.h"

using namespace Engine;
using NullBackend::NullAudioBackend;

namespace {

class AudioSourceTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        Audio::SetBackend(&output);
        clip = AudioClips::Register("Sounds/SFX/Tick", 0.1f);
    }
    // The backend is a member of the fixture and dies with it, so Audio must let go of the pointer
    // first.
    void TearDown() override { Audio::SetBackend(nullptr); }

    // The flag and the clip are set after the component has been added, so a test of play on awake
    // has to switch the object off and on again.
    AudioSource& MakeSource(bool playOnAwake = false) {
        AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();
        source.SetPlayOnAwake(playOnAwake);
        source.SetClip(clip);
        return source;
    }
    // A source the backend holds no voice for counts as stopped, so callers need no null check.
    NullAudioBackend::State OutputState(const AudioSource& source) const {
        const NullAudioBackend::Voice* voice = output.Find(source.GetInstanceID());
        return voice != nullptr ? voice->state : NullAudioBackend::State::Stopped;
    }

    NullAudioBackend output;
    AudioClipRef clip;
};

TEST_F(AudioSourceTest, PlayingStateFollowsClipLengthAndPitch) {
    struct Case {
        const char* name;
        float pitch;
        bool loop;
        float timeScale;
        int frames;
        bool playing;
        double time;
    };
    constexpr double frame = 1.0 / 60;
    // The clip ends after 6 / pitch frames: 3 at pitch 2, 12 at pitch 0.5. A loop keeps the
    // remainder instead, so 9 frames leave 3 and 12 frames, two whole passes, leave 0. Pitch 0
    // never reaches the end and therefore still counts as playing after 30 frames.
    const Case cases[] = {
        {"a 0.1 s clip still plays in its 5th frame", 1.0f, false, 1.0f, 5, true, 5 * frame},
        {"and stops and rewinds in its 6th", 1.0f, false, 1.0f, 6, false, 0.0},
        {"pitch 2 plays 2 frames", 2.0f, false, 1.0f, 2, true, 4 * frame},
        {"pitch 2 ends in half the time", 2.0f, false, 1.0f, 3, false, 0.0},
        {"pitch 0.5 plays twice as long", 0.5f, false, 1.0f, 11, true, 5.5 * frame},
        {"pitch 0.5 ends in 12 frames", 0.5f, false, 1.0f, 12, false, 0.0},
        {"a loop wraps", 1.0f, true, 1.0f, 9, true, 3 * frame},
        {"a loop wraps exactly at the end", 1.0f, true, 1.0f, 12, true, 0.0},
        {"pitch 0 holds the position", 0.0f, false, 1.0f, 30, true, 0.0},
        {"sound ignores the time scale", 1.0f, false, 0.0f, 6, false, 0.0},
    };
    for (const Case& c : cases) {
        // Set in each pass, because the last case leaves frames running at time scale 0.
        Time::SetTimeScale(c.timeScale);
        AudioSource& source = MakeSource();
        source.SetPitch(c.pitch);
        source.SetLoop(c.loop);
        source.Play();
        RunFrames(c.frames);
        EXPECT_EQ(source.IsPlaying(), c.playing) << c.name;
        EXPECT_NEAR(source.Time(), c.time, 1e-6) << c.name;
        EXPECT_EQ(OutputState(source) == NullAudioBackend::State::Playing, c.playing) << c.name;
        // Removes the source before the next case, so that those still playing, such as the loops,
        // do not run on beside it.
        DestroyImmediate(&source.GetGameObject());
    }
}

TEST_F(AudioSourceTest, VolumeIsClampedToTheUnitRangeAndReported) {
    struct Case {
        float requested;
        float kept;
    };
    // NaN needs its own case: it compares false with both limits, so a plain clamp could let it
    // through. It must come out as 0, while infinity clamps to 1.
    const Case cases[] = {{-0.5f, 0.0f},
                          {0.25f, 0.25f},
                          {1.5f, 1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {std::numeric_limits<float>::infinity(), 1.0f}};
    AudioSource& source = MakeSource();
    // Playing first gives the backend a voice for this source; the loop below reads its volume
    // through the pointer from Find without a check.
    source.Play();
    for (const Case& c : cases) {
        source.SetVolume(c.requested);
        EXPECT_EQ(source.Volume(), c.kept) << c.requested;
        EXPECT_EQ(output.Find(source.GetInstanceID())->volume, c.kept) << c.requested;
    }
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndStopRewinds) {
    AudioSource& source = MakeSource();
    source.Play();
    RunFrames(2);
    source.Pause();
    // These three frames must not count. Play then resumes at 2/60, and four more frames reach
    // 6/60, the end of the clip.
    RunFrames(3);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 2.0 / 60, 1e-6) << "paused sources do not advance";
    EXPECT_EQ(OutputState(source), NullAudioBackend::State::Paused);

    source.Play();  // resumes, as UnPause does
    EXPECT_TRUE(source.IsPlaying());
    // The backend must be told the position too, or the sound would start from the beginning while
    // the source reports 2/60.
    EXPECT_NEAR(output.Find(source.GetInstanceID())->startTime, 2.0 / 60, 1e-6);
    RunFrames(4);
    EXPECT_FALSE(source.IsPlaying()) << "2 + 4 frames reach the end of the 0.1 s clip";

    // The clip has run out here, so this Play starts a new pass. Stop then returns to 0, and
    // unlike Pause it leaves nothing for UnPause to resume.
    source.Play();
    RunFrame();
    source.Stop();
    EXPECT_EQ(source.Time(), 0.0);
    source.UnPause();
    EXPECT_FALSE(source.IsPlaying()) << "UnPause does not restart a stopped source";
}

TEST_F(AudioSourceTest, PlayNeedsAClipAndAnEnabledSource) {
    TestSupport::LogCapture log;
    AudioSource& empty = GameObject::Create("empty").AddComponent<AudioSource>();
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    // Without a clip the request must end in the source and not reach the backend at all.
    EXPECT_EQ(output.PlaysReceived(), 0);

    AudioSource& source = MakeSource();
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains("is disabled; nothing is played"));
}

TEST_F(AudioSourceTest, EnablingPlaysOnAwakeAndDisablingStops) {
    AudioSource& source = MakeSource(true);
    GameObject& object = source.GetGameObject();
    // Nothing is playing yet, so this adds no stop to the count checked at the end.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying()) << "the clip plays once the source is enabled";
    RunFrames(2);
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(OutputState(source), NullAudioBackend::State::Stopped);

    // With the flag off, enabling the object again must stay silent, and the sound stopped earlier
    // must not come back either.
    source.SetPlayOnAwake(false);
    object.SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.SetClip(AudioClips::Register("Sounds/SFX/Other", 1.0f));
    EXPECT_FALSE(source.IsPlaying()) << "a new clip stops the old one";
    // One stop comes from deactivating the playing object, the other from changing the clip during
    // playback.
    EXPECT_EQ(output.StopsReceived(), 2);
}

TEST_F(AudioSourceTest, OneListenerIsInUseAndItsVolumeIsReported) {
    TestSupport::LogCapture log;
    AudioListener& first = GameObject::Create("first").AddComponent<AudioListener>();
    AudioListener& second = GameObject::Create("second").AddComponent<AudioListener>();
    // The listener enabled first stays in use; the second is only reported in the log and takes
    // over once the first is inactive.
    EXPECT_EQ(AudioListener::Active(), &first);
    EXPECT_TRUE(log.Contains("More than one audio listener is enabled"));
    first.GetGameObject().SetActive(false);
    EXPECT_EQ(AudioListener::Active(), &second);

    // The listener volume has the same upper limit of 1 as a source's volume.
    AudioListener::SetVolume(3.0f);
    EXPECT_EQ(AudioListener::Volume(), 1.0f);
    AudioListener::SetVolume(0.4f);
    EXPECT_EQ(output.ListenerVolume(), 0.4f);
}

}  // namespace
