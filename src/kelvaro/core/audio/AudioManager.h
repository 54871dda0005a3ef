#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace Kelvaro::Core::Audio {

/// The library's general audio manager: an object "AudioManager" kept across scene loads with
/// the listener, a music channel and a pool of effect channels. Start-up creates it; the game
/// plays its sounds elsewhere, so this owns the channels and their stored mute settings only.
class AudioManager final : public Engine::Behaviour {
public:
    /// Builds the manager once per process (later calls return the same one) with
    /// `sfxPoolSize` effect channels, muted as the stored settings "IsMuteBGM" and "IsMuteSFX"
    /// say; the two clip cache limits are kept for a clip cache.
    static AudioManager& Init(int sfxPoolSize, int clipCacheCapacity, int clipCacheTrimCount);
    /// The manager, or null before Init.
    static AudioManager* Shared();

    Engine::AudioListener& Listener() const { return *_listener; }
    Engine::AudioSource& Bgm() const { return *_bgm; }
    const std::vector<Engine::AudioSource*>& SfxPool() const { return _sfxPool; }
    int ClipCacheCapacity() const { return _clipCacheCapacity; }
    int ClipCacheTrimCount() const { return _clipCacheTrimCount; }

    /// Forgets the manager (its object goes with the world reset).
    static void Reset();

private:
    void Build(int sfxPoolSize);
    void ApplyStoredMutes();

    // Components of this object's children, which live as long as it.
    Engine::AudioListener* _listener = nullptr;
    Engine::AudioSource* _bgm = nullptr;
    std::vector<Engine::AudioSource*> _sfxPool;
    int _clipCacheCapacity = 0;
    int _clipCacheTrimCount = 0;
};

}  // namespace Kelvaro::Core::Audio
