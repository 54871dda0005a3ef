#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backend/openal/OpenAlBufferCache.h"
#include "engine/audio/AudioBackend.h"

namespace OpenAlBackend {

class OpenAlDevice;

/// Sound output through OpenAL. Each sounding engine source holds one AL source from a pool of at
/// most `capacity`; when the pool is full a new sound takes the least important voice (the
/// highest priority number, the oldest among equals), or is not heard when every voice matters
/// more. Sources are heard without position, at their own volume times the listener's.
class OpenAlAudioBackend final : public Engine::AudioBackend {
public:
    static constexpr int DefaultCapacity = 64;

    /// Opens the default device for a pool of `capacity` voices (at least 1) and takes the
    /// listener's volume; null, with a warning logged, when there is no device.
    static std::unique_ptr<OpenAlAudioBackend> Open(int capacity = DefaultCapacity);
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    void Play(const Engine::AudioVoice& voice) override;
    void Pause(int sourceId) override;
    void Stop(int sourceId) override;
    void Change(const Engine::AudioVoice& voice) override;
    void SetListenerVolume(float volume) override;

    /// The AL source sounding for the engine source, or 0 when it holds none (never played,
    /// stopped, taken by another sound, or a clip without samples).
    unsigned AlSourceOf(int sourceId) const;
    /// Engine sources holding an AL source now.
    int VoiceCount() const;
    int Capacity() const { return _capacity; }
    /// Clip buffers held in AL.
    int BufferCount() const { return _buffers.Count(); }

private:
    struct Channel {
        unsigned source = 0;  // the AL source, kept for reuse
        int owner = 0;        // the engine source's id; 0 while free
        int priority = 128;
        std::uint64_t started = 0;  // order of the last play, to find the oldest
        Engine::AudioClipRef clip;  // bound while owned, so its buffer outlives the binding
    };

    OpenAlAudioBackend(std::unique_ptr<OpenAlDevice> device, int capacity);

    Channel* ChannelOf(int sourceId);
    /// A free voice, a new one while the pool has room, or the one `priority` may take; null
    /// when every voice is more important.
    Channel* Acquire(int priority);
    Channel* NewChannel();
    void Release(Channel& channel);
    void ApplySettings(const Channel& channel, const Engine::AudioVoice& voice);
    /// Moves the AL position to the engine's when they differ by more than playback jitter.
    void FollowPosition(const Channel& channel, const Engine::AudioVoice& voice);
    /// Logs an AL error raised since the last check.
    void Check(const char* operation);

    std::unique_ptr<OpenAlDevice> _device;
    int _capacity;
    std::vector<Channel> _channels;
    std::uint64_t _plays = 0;
    // Declared last so it goes first: the buffers are freed while the context is still current.
    OpenAlBufferCache _buffers;
};

}  // namespace OpenAlBackend
