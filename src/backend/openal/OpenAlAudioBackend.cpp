#include "backend/openal/OpenAlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "backend/openal/OpenAlDevice.h"
#include "backend/openal/OpenAlLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/io/Log.h"

namespace OpenAlBackend {

namespace {
static_assert(sizeof(ALuint) == sizeof(unsigned), "AL names are kept as unsigned");

// The engine's position moves in frame steps and the device's in mixing blocks, so the two differ
// by a frame or two (more after a hitch); only a larger gap is a real jump, such as a new time set
// by the game, and only that is worth the audible seek.
constexpr double seekTolerance = 0.25;

// Distance between two positions in a clip, the short way round the loop for a looping one.
double PositionGap(double a, double b, double length, bool loop) {
    const double gap = std::abs(a - b);
    return loop && length > 0.0 ? std::min(gap, length - gap) : gap;
}

// AL refuses an offset at or past the last sample frame; the engine may stand exactly at the end.
float AlOffset(const Engine::AudioVoice& voice) {
    const Engine::AudioClip& clip = *voice.clip;
    const double frames = static_cast<double>(clip.Samples().size()) / clip.Channels();
    const double last = std::max(frames - 1.0, 0.0) / clip.Frequency();
    return static_cast<float>(std::clamp(voice.time, 0.0, last));
}
}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(int capacity) {
    std::unique_ptr<OpenAlDevice> device = OpenAlDevice::Open();
    if (device == nullptr) return nullptr;
    return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(device), capacity));
}

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<OpenAlDevice> device, int capacity)
    : _device(std::move(device)), _capacity(std::max(capacity, 1)) {
    Engine::Log::Message("Sound output: " + _device->Name());
    // Channels are handed out by address; the pool never moves them.
    _channels.reserve(static_cast<std::size_t>(_capacity));
    // The listener's volume may have been set before there was an output to tell.
    Al().alListenerf(AL_GAIN, Engine::AudioListener::Volume());
    Check("open");
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    for (Channel& channel : _channels) {
        Al().alSourceStop(channel.source);
        Al().alSourcei(channel.source, AL_BUFFER, 0);
        Al().alDeleteSources(1, &channel.source);
    }
}

void OpenAlAudioBackend::Play(const Engine::AudioVoice& voice) {
    const unsigned buffer = _buffers.BufferFor(voice.clip);
    Channel* channel = ChannelOf(voice.sourceId);
    if (buffer == 0) {
        // Nothing to hear; the engine still times the clip.
        if (channel != nullptr) Release(*channel);
        return;
    }
    if (channel == nullptr) channel = Acquire(voice.priority);
    if (channel == nullptr) return;

    ALint state = AL_INITIAL;
    Al().alGetSourcei(channel->source, AL_SOURCE_STATE, &state);
    const bool sameClip = channel->clip == voice.clip;
    if (sameClip && state == AL_PAUSED) {
        // Resuming: the device holds the position already, unless the engine moved it.
        ApplySettings(*channel, voice);
        FollowPosition(*channel, voice);
    } else {
        Al().alSourceStop(channel->source);
        if (!sameClip) Al().alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffer));
        ApplySettings(*channel, voice);
        // Set on a stopped source, the offset applies when it starts.
        Al().alSourcef(channel->source, AL_SEC_OFFSET, AlOffset(voice));
    }
    Al().alSourcePlay(channel->source);
    channel->owner = voice.sourceId;
    channel->priority = voice.priority;
    channel->started = ++_plays;
    channel->clip = voice.clip;
    Check("play");
}

void OpenAlAudioBackend::Pause(int sourceId) {
    if (Channel* channel = ChannelOf(sourceId)) {
        Al().alSourcePause(channel->source);
        Check("pause");
    }
}

void OpenAlAudioBackend::Stop(int sourceId) {
    if (Channel* channel = ChannelOf(sourceId)) {
        Release(*channel);
        Check("stop");
    }
}

void OpenAlAudioBackend::Change(const Engine::AudioVoice& voice) {
    Channel* channel = ChannelOf(voice.sourceId);
    // A voice that lost its AL source stays silent until it plays again.
    if (channel == nullptr) return;
    channel->priority = voice.priority;
    ApplySettings(*channel, voice);
    FollowPosition(*channel, voice);
    Check("change");
}

void OpenAlAudioBackend::SetListenerVolume(float volume) {
    Al().alListenerf(AL_GAIN, volume);
    Check("listener volume");
}

unsigned OpenAlAudioBackend::AlSourceOf(int sourceId) const {
    for (const Channel& channel : _channels)
        if (channel.owner == sourceId && sourceId != 0) return channel.source;
    return 0;
}

int OpenAlAudioBackend::VoiceCount() const {
    return static_cast<int>(std::count_if(_channels.begin(), _channels.end(),
                                          [](const Channel& channel) { return channel.owner != 0; }));
}

OpenAlAudioBackend::Channel* OpenAlAudioBackend::ChannelOf(int sourceId) {
    if (sourceId == 0) return nullptr;
    for (Channel& channel : _channels)
        if (channel.owner == sourceId) return &channel;
    return nullptr;
}

OpenAlAudioBackend::Channel* OpenAlAudioBackend::Acquire(int priority) {
    for (Channel& channel : _channels)
        if (channel.owner == 0) return &channel;
    if (Channel* added = NewChannel()) return added;
    // Priority 0 matters most; among equals the voice that started first gives way.
    const auto victim =
        std::max_element(_channels.begin(), _channels.end(), [](const Channel& a, const Channel& b) {
            return a.priority != b.priority ? a.priority < b.priority : a.started > b.started;
        });
    if (victim == _channels.end() || victim->priority < priority) return nullptr;
    Release(*victim);
    return &*victim;
}

OpenAlAudioBackend::Channel* OpenAlAudioBackend::NewChannel() {
    if (static_cast<int>(_channels.size()) >= _capacity) return nullptr;
    Al().alGetError();
    ALuint source = 0;
    Al().alGenSources(1, &source);
    // The device may offer fewer voices than asked for; the pool then stops growing.
    if (Al().alGetError() != AL_NO_ERROR) {
        _capacity = static_cast<int>(_channels.size());
        return nullptr;
    }
    // Heard at the listener, whatever the listener's position: the game's sounds are not placed.
    Al().alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    Al().alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    Al().alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    Channel& channel = _channels.emplace_back();
    channel.source = source;
    return &channel;
}

void OpenAlAudioBackend::Release(Channel& channel) {
    Al().alSourceStop(channel.source);
    Al().alSourcei(channel.source, AL_BUFFER, 0);
    channel.owner = 0;
    channel.clip.reset();
}

void OpenAlAudioBackend::ApplySettings(const Channel& channel, const Engine::AudioVoice& voice) {
    Al().alSourcef(channel.source, AL_GAIN, voice.mute ? 0.0f : voice.volume);
    Al().alSourcef(channel.source, AL_PITCH, voice.pitch);
    Al().alSourcei(channel.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::FollowPosition(const Channel& channel, const Engine::AudioVoice& voice) {
    ALfloat position = 0.0f;
    Al().alGetSourcef(channel.source, AL_SEC_OFFSET, &position);
    if (PositionGap(position, voice.time, voice.clip->Length(), voice.loop) > seekTolerance)
        Al().alSourcef(channel.source, AL_SEC_OFFSET, AlOffset(voice));
}

void OpenAlAudioBackend::Check(const char* operation) {
    if (const ALenum error = Al().alGetError(); error != AL_NO_ERROR)
        Engine::Log::Error(std::string("OpenAL ") + operation + " failed: " + Al().alGetString(error));
}

}  // namespace OpenAlBackend
