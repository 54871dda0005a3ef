#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <string>

namespace OpenAlBackend {

// The OpenAL functions the sound output calls. The library is opened when the sound output first
// starts, so a headless run never loads it or the sound servers' libraries it pulls in.
#define DUNVARRA_OPENAL_FUNCTIONS(X) \
    X(alBufferData)                  \
    X(alDeleteBuffers)               \
    X(alDeleteSources)               \
    X(alGenBuffers)                  \
    X(alGenSources)                  \
    X(alGetError)                    \
    X(alGetSourcef)                  \
    X(alGetSourcei)                  \
    X(alGetString)                   \
    X(alIsBuffer)                    \
    X(alListenerf)                   \
    X(alSource3f)                    \
    X(alSourcePause)                 \
    X(alSourcePlay)                  \
    X(alSourceStop)                  \
    X(alSourcef)                     \
    X(alSourcei)                     \
    X(alcCloseDevice)                \
    X(alcCreateContext)              \
    X(alcDestroyContext)             \
    X(alcGetCurrentContext)          \
    X(alcGetString)                  \
    X(alcMakeContextCurrent)         \
    X(alcOpenDevice)

struct OpenAlLibrary {
#define DUNVARRA_OPENAL_POINTER(name) decltype(&::name) name = nullptr;
    DUNVARRA_OPENAL_FUNCTIONS(DUNVARRA_OPENAL_POINTER)
#undef DUNVARRA_OPENAL_POINTER

    /// Opens the library on the first call; false, with `error` saying what is missing, when that
    /// failed (every later call answers the same).
    static bool Load(std::string& error);
};

/// The functions; only valid once OpenAlLibrary::Load has succeeded.
const OpenAlLibrary& Al();

}  // namespace OpenAlBackend
