/*
 * Plays generated tones through the engine's audio sources and then asks OpenAL itself what
 * reached the device. The fixture opens an output, hands it to Audio as the backend, and looks up
 * the AL source behind an engine source, where 0 means that it has no voice. Two clocks are
 * involved: RunFrames advances the engine in steps of a sixtieth of a second, while the device
 * mixes in real time. Checks of a playing position therefore need more tolerance than checks of a
 * paused one.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include <AL/al.h>
#include <gtest/gtest.h>

#include "backend/openal/OpenAlBackend.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/FrameFixture.h"

using namespace Engine;
using OpenAlBackend::OpenAlAudioBackend;

namespace {

constexpr int rate = 22050;

// Builds an interleaved clip in memory, so the tests need no sound files. Each channel gets its
// own frequency through the factor c + 1.
AudioClipRef Tone(const char* name, double seconds, int channels = 1) {
    // The cast rounds down: 0.25 s gives 5512 frames instead of 5512.5, so the clip is a hair
    // shorter than asked and has surely ended once 0.25 s have passed.
    const int frames = static_cast<int>(seconds * rate);
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples.push_back(static_cast<std::int16_t>(8000 * std::sin(i * 0.06 * (c + 1))));
    return std::make_shared<const AudioClip>(name, std::move(samples), channels, rate);
}

ALint SourceState(unsigned source) {
    // Zero is not one of the AL source states, so a failed query cannot pass for a real answer.
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

float SourceFloat(unsigned source, ALenum parameter) {
    // Gain, pitch and offset are not negative in these tests, so -1 left in place shows a failed
    // query.
    ALfloat value = -1.0f;
    alGetSourcef(source, parameter, &value);
    return value;
}

class OpenAlAudioBackendTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        // The silent driver still mixes in real time, so AL states and offsets behave as on a
        // sound card, and no test makes a noise.
        setenv("ALSOFT_DRIVERS", "null", 1);
        // The driver variable has to be set before this, because OpenAL Soft reads it when it
        // initialises.
        OpenOutput(OpenAlAudioBackend::DefaultCapacity);
    }
    void TearDown() override {
        // Detaching comes first, so that errors logged while the backend is let go are counted
        // below.
        Audio::SetBackend(nullptr);
        EXPECT_EQ(log.CountErrors(), 0);
        // AL keeps an error until it is asked for, so this one check covers the calls of the whole
        // test. It needs the context, which is why the output is still open here.
        EXPECT_EQ(alGetError(), AL_NO_ERROR);
    }

    // Also replaces an output that is already open, as the tests with a small pool do after SetUp.
    // Audio holds a plain pointer, so it must let go before reset() destroys the old backend, and
    // the old one is closed before the next is opened.
    void OpenOutput(int capacity) {
        Audio::SetBackend(nullptr);
        output.reset();
        output = OpenAlAudioBackend::Open(capacity);
        ASSERT_NE(output, nullptr);
        Audio::SetBackend(output.get());
    }

    // Play on awake is switched off so that a source starts when the test says so. A lower
    // priority number means a more important sound. The game object owns the returned source, so
    // the reference ends with it.
    AudioSource& MakeSource(const AudioClipRef& clip, int priority = 128) {
        AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetClip(clip);
        source.SetPriority(priority);
        return source;
    }
    unsigned AlSource(const AudioSource& source) const { return output->AlSourceOf(source.GetInstanceID()); }

    // Declared before the output, and so destroyed after it.
    TestSupport::LogCapture log;
    std::unique_ptr<OpenAlAudioBackend> output;
};

TEST_F(OpenAlAudioBackendTest, SourcePlaysAndStopsWhereTheEngineEndsTheClip) {
    AudioSource& source = MakeSource(Tone("Short", 0.25));
    source.Play();
    const unsigned al = AlSource(source);
    ASSERT_NE(al, 0u);
    EXPECT_EQ(SourceState(al), AL_PLAYING);
    ALint buffer = 0;
    alGetSourcei(al, AL_BUFFER, &buffer);
    EXPECT_NE(buffer, 0);

    RunFrames(14);  // 0.233 s: still inside the clip
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(AlSource(source), al);
    RunFrames(1);  // 0.25 s: the engine ends it, and the device follows
    // Fifteen frames make 0.25 s, which passes the 5512 samples of the clip. The fourteen before
    // made 0.233 s.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(AlSource(source), 0u);
    EXPECT_EQ(output->VoiceCount(), 0);
    EXPECT_EQ(SourceState(al), AL_STOPPED);
    alGetSourcei(al, AL_BUFFER, &buffer);
    EXPECT_EQ(buffer, 0) << "a free voice lets go of the clip";

    // Played again, it reuses the pooled AL source.
    source.Play();
    EXPECT_EQ(AlSource(source), al);
}

TEST_F(OpenAlAudioBackendTest, PauseHoldsTheDeviceAndResumeFollowsTheEnginePosition) {
    AudioSource& source = MakeSource(Tone("Long", 2.0));
    source.Play();
    RunFrames(30);  // the engine is at 0.5 s, far ahead of the real-time device
    source.Pause();
    const unsigned al = AlSource(source);
    ASSERT_NE(al, 0u);
    EXPECT_EQ(SourceState(al), AL_PAUSED);

    source.UnPause();
    EXPECT_EQ(SourceState(al), AL_PLAYING);
    // The device has played on in real time for a moment since the resume, hence the wide
    // tolerance. Without a seek on resume it would still be near 0, where the 30 quick frames left
    // it.
    EXPECT_NEAR(SourceFloat(al, AL_SEC_OFFSET), 0.5f, 0.1f);

    source.Pause();
    source.SetTime(1.5);
    EXPECT_EQ(SourceState(al), AL_PAUSED);
    // A paused device does not move, so the tolerance can be tight here.
    EXPECT_NEAR(SourceFloat(al, AL_SEC_OFFSET), 1.5f, 0.01f);
    source.SetTime(2.0);  // the very end is still a position AL accepts
    source.UnPause();
    EXPECT_EQ(AlSource(source), al);

    source.Stop();
    EXPECT_EQ(SourceState(al), AL_STOPPED);
}

// Runs each case twice, with the settings made before Play and while the source is playing, since
// the two reach the device at different moments. The source's gain and the listener's are checked
// apart: with volume 0.8 and listener 0.5 the source must hold 0.8, not the product 0.4.
TEST_F(OpenAlAudioBackendTest, SettingsReachTheDevice) {
    struct Case {
        const char* name;
        float volume;
        float pitch;
        bool mute;
        bool loop;
        float listener;
        float gain;  // what AL should hold
    };
    const Case cases[] = {
        {"defaults", 1.0f, 1.0f, false, false, 1.0f, 1.0f},
        {"quiet and fast", 0.25f, 1.2f, false, false, 1.0f, 0.25f},
        {"slow, looping, quiet listener", 0.8f, 0.8f, false, true, 0.5f, 0.8f},
        {"muted plays at gain 0", 0.7f, 1.0f, true, false, 1.0f, 0.0f},
        {"pitch 0 holds", 1.0f, 0.0f, false, true, 0.0f, 1.0f},
    };
    const AudioClipRef clip = Tone("Tone", 1.0);
    for (const Case& c : cases) {
        for (bool changeWhilePlaying : {false, true}) {
            AudioSource& source = MakeSource(clip);
            if (changeWhilePlaying) source.Play();
            source.SetVolume(c.volume);
            source.SetPitch(c.pitch);
            source.SetMute(c.mute);
            source.SetLoop(c.loop);
            AudioListener::SetVolume(c.listener);
            if (!changeWhilePlaying) source.Play();
            const unsigned al = AlSource(source);
            // Muted sources and those at pitch 0 must have a voice too, so that they can carry on
            // when the setting changes back.
            ASSERT_NE(al, 0u) << c.name;
            EXPECT_FLOAT_EQ(SourceFloat(al, AL_GAIN), c.gain) << c.name;
            EXPECT_FLOAT_EQ(SourceFloat(al, AL_PITCH), c.pitch) << c.name;
            ALint looping = -1;
            alGetSourcei(al, AL_LOOPING, &looping);
            EXPECT_EQ(looping, c.loop ? AL_TRUE : AL_FALSE) << c.name;
            ALfloat listener = -1.0f;
            alGetListenerf(AL_GAIN, &listener);
            EXPECT_FLOAT_EQ(listener, c.listener) << c.name;
            // Gives the voice back before the next run.
            DestroyImmediate(&source.GetGameObject());
        }
    }

    // A listener volume set while there was no output reaches the device when one opens.
    Audio::SetBackend(nullptr);
    AudioListener::SetVolume(0.3f);
    // A new AL context starts with a listener gain of 1, so reading 0.3 shows that the stored
    // volume was handed over.
    OpenOutput(OpenAlAudioBackend::DefaultCapacity);
    ALfloat listener = -1.0f;
    alGetListenerf(AL_GAIN, &listener);
    EXPECT_FLOAT_EQ(listener, 0.3f);
}

// With 8 voices and 20 sources of equal priority, each start after the eighth takes the voice of
// the oldest, which leaves sources 12 to 19 with one.
TEST_F(OpenAlAudioBackendTest, FullPoolGivesTheLeastImportantOldestVoiceAway) {
    OpenOutput(8);
    const AudioClipRef clip = Tone("Tone", 1.0);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 20; ++i) {
        sources.push_back(&MakeSource(clip));
        sources.back()->Play();
    }
    EXPECT_EQ(output->VoiceCount(), 8);
    std::set<unsigned> heard;
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(sources[i]->IsPlaying()) << "the engine plays every source, heard or not";
        if (i >= 12)
            heard.insert(AlSource(*sources[i]));
        else
            EXPECT_EQ(AlSource(*sources[i]), 0u) << "source " << i << " was older";
    }
    // Eight different values, none of them 0, mean that no two sources share an AL source.
    EXPECT_EQ(heard.size(), 8u);
    EXPECT_FALSE(heard.contains(0u));

    // An important sound takes the oldest voice; one that matters less than all is not heard.
    AudioSource& important = MakeSource(clip, 0);
    important.Play();
    EXPECT_NE(AlSource(important), 0u);
    // Source 12 was the oldest of those still holding a voice, and its 128 is less important than
    // 0.
    EXPECT_EQ(AlSource(*sources[12]), 0u);
    // At 256 it ranks below the 128 and 0 of the voices in use, so it takes none of them.
    AudioSource& minor = MakeSource(clip, 256);
    minor.Play();
    EXPECT_EQ(AlSource(minor), 0u);
    minor.SetVolume(0.5f);  // a voice without a device source takes changes silently
    minor.Pause();
    minor.Stop();

    // A stopped source frees its voice for the next one.
    sources[19]->Stop();
    minor.Play();
    EXPECT_NE(AlSource(minor), 0u);
    EXPECT_EQ(output->VoiceCount(), 8);

    // At 60 frames a second this is about 1.17 s, longer than the 1 s clip.
    RunFrames(70);  // every clip ends
    EXPECT_EQ(output->VoiceCount(), 0);
}

TEST_F(OpenAlAudioBackendTest, EachClipIsUploadedOnceWithItsFormat) {
    struct Case {
        const char* name;
        int channels;
    };
    const Case cases[] = {{"Mono", 1}, {"Stereo", 2}};
    std::vector<AudioClipRef> clips;
    for (const Case& c : cases) {
        // The vector keeps a reference to the clip after this loop's own copy and both sources are
        // gone, so the buffers can still be counted below.
        const AudioClipRef clip = clips.emplace_back(Tone(c.name, 0.5, c.channels));
        AudioSource& first = MakeSource(clip);
        AudioSource& second = MakeSource(clip);
        first.Play();
        second.Play();
        // Taken after both sources have started, so that the restart below can be compared with
        // it.
        const int buffers = output->BufferCount();
        ALint buffer = 0;
        alGetSourcei(AlSource(first), AL_BUFFER, &buffer);
        ALint other = 0;
        alGetSourcei(AlSource(second), AL_BUFFER, &other);
        EXPECT_EQ(buffer, other) << c.name;
        ALint channels = 0;
        ALint frequency = 0;
        alGetBufferi(static_cast<ALuint>(buffer), AL_CHANNELS, &channels);
        alGetBufferi(static_cast<ALuint>(buffer), AL_FREQUENCY, &frequency);
        EXPECT_EQ(channels, c.channels) << c.name;
        EXPECT_EQ(frequency, rate) << c.name;
        first.Play();  // a restart keeps the buffer
        EXPECT_EQ(output->BufferCount(), buffers) << c.name;
        DestroyImmediate(&first.GetGameObject());
        DestroyImmediate(&second.GetGameObject());
    }
    EXPECT_EQ(output->BufferCount(), 2);

    // Once the clips are gone, their buffers go with the next upload.
    clips.clear();
    AudioSource& fresh = MakeSource(Tone("Fresh", 0.5));
    fresh.Play();
    // Mono and Stereo have been dropped, and the one buffer left belongs to the new clip.
    EXPECT_EQ(output->BufferCount(), 1);

    // A clip without samples is timed by the engine and heard by nobody.
    AudioSource& silent = MakeSource(AudioClips::Register("Sounds/SFX/Silent", 0.5f));
    silent.Play();
    EXPECT_TRUE(silent.IsPlaying());
    EXPECT_EQ(AlSource(silent), 0u);
}

}  // namespace
