/*
 * Builds one persistent object with child objects for the listener, the music channel and the
 * effect pool, then mutes the channels from stored settings. Init runs the steps in order and
 * keeps the result in a shared reference, which Shared reads and Reset clears.
 */
#include "kelvaro/core/audio/AudioManager.h"

#include <fmt/format.h>

#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/io/Prefs.h"

namespace Kelvaro::Core::Audio {

namespace {
constexpr int bgmPriority = 200;

// A function-local static, so the reference exists whenever it is first asked for, whatever the
// order in which globals are set up.
Engine::Ref<AudioManager>& SharedManager() {
    static Engine::Ref<AudioManager> shared;
    return shared;
}

const Engine::FacadeReset::Registrar audioManagerReset{"AudioManager", Engine::FacadeReset::GameOrder,
                                                       [] { AudioManager::Reset(); }};

Engine::GameObject& Child(Engine::GameObject& parent, std::string name) {
    return Engine::GameObject::Create(std::move(name), &parent.GetTransform());
}

// A channel that waits to be told to play.
Engine::AudioSource& AddChannel(Engine::GameObject& object) {
    auto& channel = object.AddComponent<Engine::AudioSource>();
    channel.SetPlayOnAwake(false);
    return channel;
}

// Only a stored 1 counts as set; a setting that was never stored falls back to 0 and reads as
// false.
bool StoredFlag(std::string_view key) {
    return Engine::Prefs::GetInt(key, 0) == 1;
}
}  // namespace

AudioManager& AudioManager::Init(int sfxPoolSize, int clipCacheCapacity, int clipCacheTrimCount) {
    // A later call returns here, so its pool size and cache limits are ignored.
    if (AudioManager* existing = Shared()) return *existing;
    Engine::GameObject& object = Engine::GameObject::Create("AudioManager");
    Engine::SceneManager::DontDestroyOnLoad(object);
    AudioManager& manager = object.AddComponent<AudioManager>();
    SharedManager() = manager;
    manager._clipCacheCapacity = clipCacheCapacity;
    manager._clipCacheTrimCount = clipCacheTrimCount;
    manager.Build(sfxPoolSize);
    // Has to come after Build, because it uses _bgm and the pool that Build fills.
    manager.ApplyStoredMutes();
    return manager;
}

AudioManager* AudioManager::Shared() {
    return SharedManager().Get();
}

void AudioManager::Reset() {
    SharedManager().Reset();
}

void AudioManager::Build(int sfxPoolSize) {
    Engine::GameObject& root = GetGameObject();
    _listener = &Child(root, "Listener").AddComponent<Engine::AudioListener>();
    _bgm = &AddChannel(Child(root, "BGM"));
    _bgm->SetPriority(bgmPriority);
    Engine::GameObject& pool = Child(root, "SFXPool");
    // Names are padded to two digits: index 3 gives "SFX_03". A size of 0 or less leaves the pool
    // empty.
    for (int i = 0; i < sfxPoolSize; ++i)
        _sfxPool.push_back(&AddChannel(Child(pool, fmt::format("SFX_{:02}", i))));
}

void AudioManager::ApplyStoredMutes() {
    if (StoredFlag("IsMuteBGM")) _bgm->SetMute(true);
    if (StoredFlag("IsMuteSFX")) {
        for (Engine::AudioSource* channel : _sfxPool)
            channel->SetMute(true);
    }
}

}  // namespace Kelvaro::Core::Audio
