/*
 * Uploads a clip's 16-bit samples to an AL buffer when the clip is first asked for, and answers
 * later requests from a map keyed by the clip's address. An entry also holds a weak reference,
 * because the address alone cannot tell a living clip from a new one built where an old one died.
 * A miss sweeps out the dead entries before it uploads, so buffers are freed only then or by the
 * destructor.
 */
#include "backend/openal/OpenAlBufferCache.h"

#include <string>

#include "backend/openal/OpenAlLibrary.h"
#include "engine/io/Log.h"

namespace OpenAlBackend {

namespace {
unsigned Upload(const Engine::AudioClip& clip) {
    const auto& samples = clip.Samples();
    if (samples.empty() || clip.Frequency() <= 0) return 0;
    if (clip.Channels() > 2) {
        Engine::Log::Error("Audio clip '" + clip.Name() + "' has " + std::to_string(clip.Channels()) +
                           " channels; only mono and stereo clips are played");
        return 0;
    }
    // Clears an error left by earlier calls, so that the check below reports this upload alone.
    Al().alGetError();
    ALuint buffer = 0;
    Al().alGenBuffers(1, &buffer);
    const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    Al().alBufferData(buffer, format, samples.data(),
                      static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip.Frequency());
    if (const ALenum error = Al().alGetError(); error != AL_NO_ERROR) {
        Engine::Log::Error("Audio clip '" + clip.Name() +
                           "' could not be uploaded: " + Al().alGetString(error));
        if (Al().alIsBuffer(buffer) == AL_TRUE) Al().alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}
}  // namespace

OpenAlBufferCache::~OpenAlBufferCache() {
    for (auto& [clip, entry] : _entries)
        if (entry.buffer != 0) Al().alDeleteBuffers(1, &entry.buffer);
}

unsigned OpenAlBufferCache::BufferFor(const Engine::AudioClipRef& clip) {
    if (clip == nullptr) return 0;
    const auto known = _entries.find(clip.get());
    if (known != _entries.end() && !known->second.clip.expired()) return known->second.buffer;
    DropExpired();
    const unsigned buffer = Upload(*clip);
    // A result of 0 is kept too, so a clip that AL refused is not tried again on its next play.
    _entries[clip.get()] = Entry{clip, buffer};
    return buffer;
}

int OpenAlBufferCache::Count() const {
    int count = 0;
    for (const auto& [clip, entry] : _entries)
        if (entry.buffer != 0) ++count;
    return count;
}

void OpenAlBufferCache::DropExpired() {
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        if (!entry->second.clip.expired()) {
            ++entry;
            continue;
        }
        // A channel holds a reference to the clip it plays, so an expired clip's buffer is
        // attached to no source and AL lets it be deleted.
        if (entry->second.buffer != 0) Al().alDeleteBuffers(1, &entry->second.buffer);
        entry = _entries.erase(entry);
    }
}

}  // namespace OpenAlBackend
