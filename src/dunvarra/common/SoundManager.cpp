/*
 * Plays music on one channel and effects on a ring of channels, which Init must create before
 * anything can sound. Effects take their channel from NextSfxChannel, while the music methods
 * share a single source and differ in whether they stop it, pause it or change its volume. The
 * mute flags refuse new sounds, and the muting methods also stop what is playing. Fades run as a
 * coroutine guarded by two direction flags, with a third flag holding one request for the opposite
 * direction.
 */
#include "dunvarra/common/SoundManager.h"

#include <algorithm>

#include "dunvarra/common/UserData.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioClips.h"
#include "engine/io/Log.h"

namespace Dunvarra::Common {

namespace {
constexpr float bgmVolume = 0.5f;
// Volumes are summed from float frame times; this lets 60 frames of 1/60 s finish a fade of 1.
constexpr float fadeTolerance = 1e-4f;
}  // namespace

void SoundManager::Init() {
    // The music channel doubles as the "already initialised" mark, so a second call cannot add
    // another set of channels.
    if (bgmAudioSource != nullptr) return;
    bgmAudioSource = &GetGameObject().AddComponent<Engine::AudioSource>();
    sfxAudioSource.reserve(maxSfxCount);
    for (int i = 0; i < maxSfxCount; ++i)
        sfxAudioSource.push_back(&GetGameObject().AddComponent<Engine::AudioSource>());
}

Engine::AudioSource* SoundManager::PlaySfx(std::string_view soundHref, float volume, float pitch) {
    const Engine::AudioClipRef clip = Engine::AudioClips::Load(soundHref);
    if (clip == nullptr) return nullptr;
    return PlaySfx(clip, volume, pitch);
}

Engine::AudioSource* SoundManager::PlaySfx(const Engine::AudioClipRef& clip, float volume, float pitch) {
    // An empty ring means Init has not run; NextSfxChannel indexes without a check, so its callers
    // must rule that out first.
    if (muteSfx || sfxAudioSource.empty()) return nullptr;
    Engine::AudioSource* channel = NextSfxChannel();
    channel->SetClip(clip);
    channel->SetVolume(volume);
    channel->SetPitch(pitch);
    channel->Play();
    return channel;
}

void SoundManager::PlayRandomSfx(const std::vector<std::string>& soundHref) {
    PlayRandomSfx(1.0f, soundHref);
}

void SoundManager::PlayRandomSfx(float volume, const std::vector<std::string>& soundHref) {
    if (muteSfx || sfxAudioSource.empty() || soundHref.empty()) return;
    const std::string& name = soundHref[Engine::Random::Range(0, static_cast<int>(soundHref.size()))];
    Engine::AudioSource* channel = NextSfxChannel();
    const std::string path = "Sounds/SFX/" + name;
    Engine::AudioClipRef clip = Engine::AudioClips::Load(path);
    // A missing clip is logged but does not end the call: the ring slot is already taken and its
    // old clip is replaced by null.
    if (clip == nullptr) Engine::Log::Error("ERROR : There is no sound : " + path);
    channel->SetClip(std::move(clip));
    channel->SetVolume(volume);
    channel->Play();
}

// Hands out slots in turn, so the one reused is the one handed out longest ago: after slot 49 the
// index wraps to 0, and a 51st effect cuts off the first if it still plays.
Engine::AudioSource* SoundManager::NextSfxChannel() {
    Engine::AudioSource* channel = sfxAudioSource[static_cast<std::size_t>(sfxIndex)];
    channel->Stop();
    sfxIndex = (sfxIndex + 1) % maxSfxCount;
    return channel;
}

void SoundManager::PlayBgm(std::string_view soundId) {
    PlayBgm(Engine::AudioClips::Load("Sounds/BGM/" + std::string(soundId)));
}

void SoundManager::PlayBgm(const Engine::AudioClipRef& clip) {
    // While music is muted the request is dropped, not remembered: the channel keeps its former
    // clip, and that is what UnmuteBgm resumes.
    if (muteBgm || bgmAudioSource == nullptr) return;
    bgmAudioSource->Stop();
    bgmAudioSource->SetClip(clip);
    bgmAudioSource->SetLoop(true);
    bgmAudioSource->SetVolume(bgmVolume);
    bgmAudioSource->Play();
}

void SoundManager::PauseBgm() {
    if (bgmAudioSource != nullptr && bgmAudioSource->Clip() != nullptr) bgmAudioSource->Pause();
}

void SoundManager::ResumeBgm() {
    if (bgmAudioSource != nullptr && bgmAudioSource->Clip() != nullptr) bgmAudioSource->Play();
}

void SoundManager::StopBgm() {
    if (bgmAudioSource != nullptr) bgmAudioSource->Stop();
}

void SoundManager::FadeOutBgm() {
    if (muteBgm || bgmAudioSource == nullptr || bgmFadingOut) return;
    // The two directions never run together, since both would write the volume each frame. The
    // opposite request is kept as a flag, and the running fade starts it at its end.
    if (bgmFadingIn) {
        bgmFadeReserved = true;
        return;
    }
    StartCoroutine(CO_FadeBgm(FadeDirection::Out));
}

void SoundManager::FadeInBgm() {
    if (muteBgm || bgmAudioSource == nullptr || bgmFadingIn) return;
    if (bgmFadingOut) {
        bgmFadeReserved = true;
        return;
    }
    StartCoroutine(CO_FadeBgm(FadeDirection::In));
}

Engine::Routine SoundManager::CO_FadeBgm(FadeDirection direction) {
    const bool out = direction == FadeDirection::Out;
    (out ? bgmFadingOut : bgmFadingIn) = true;
    const float target = out ? 0.0f : 1.0f;
    const float sign = out ? -1.0f : 1.0f;
    while (true) {
        co_await Engine::NextFrame();
        // Starts from whatever volume the channel has, at one unit per second: music at 0.5 is
        // silent after half a second, not a full one.
        const float volume = bgmAudioSource->Volume() + sign * Engine::Time::DeltaTime();
        // Multiplying by the sign lets one test serve both directions: fading out at 0.3 gives (0
        // - 0.3) * -1 = 0.3 left, fading in at 0.3 gives 0.7 left.
        if ((target - volume) * sign > fadeTolerance) {
            bgmAudioSource->SetVolume(volume);
            continue;
        }
        bgmAudioSource->SetVolume(target);
        // Copied before EndFade clears it. EndFade must come before the follow-up call, which
        // would otherwise see this fade as still running and merely reserve itself again.
        const bool reserved = bgmFadeReserved;
        EndFade();
        if (reserved && out) FadeInBgm();
        if (reserved && !out) FadeOutBgm();
        co_return;
    }
}

void SoundManager::EndFade() {
    bgmFadingOut = false;
    bgmFadingIn = false;
    bgmFadeReserved = false;
}

void SoundManager::SetBgmVolume(float volume) {
    if (bgmAudioSource != nullptr) bgmAudioSource->SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

void SoundManager::ApplySoundOption(bool sound) {
    muteBgm = !sound;
    muteSfx = !sound;
    if (sound) {
        ResumeBgm();
        return;
    }
    StopAllSfx();
    StopBgm();
}

void SoundManager::FollowSoundOption() {
    // The callback holds a Ref instead of a plain pointer and tests it on each call, because the
    // option can keep the callback longer than this manager exists.
    const Engine::Ref<SoundManager> self(this);
    UserData_Option::SetSoundApplier([self](bool sound) {
        if (SoundManager* manager = self.Get()) manager->ApplySoundOption(sound);
    });
    ApplySoundOption(UserData::Option().Sound());
}

void SoundManager::MuteBgm() {
    muteBgm = true;
    StopBgm();
}

void SoundManager::UnmuteBgm() {
    muteBgm = false;
    ResumeBgm();
}

void SoundManager::MuteSfx() {
    muteSfx = true;
    StopAllSfx();
}

// Unlike UnmuteBgm this restarts nothing; effects stopped by the mute stay stopped.
void SoundManager::UnmuteSfx() {
    muteSfx = false;
}

void SoundManager::PauseAllSfx() {
    for (Engine::AudioSource* channel : sfxAudioSource)
        channel->Pause();
}

void SoundManager::ResumeAllSfx() {
    for (Engine::AudioSource* channel : sfxAudioSource)
        channel->UnPause();
}

void SoundManager::StopAllSfx() {
    for (Engine::AudioSource* channel : sfxAudioSource)
        channel->Stop();
}

void SoundManager::SetSfxVolume(float /*volume*/) {}

void SoundManager::PreloadClip(std::string_view /*soundHref*/) {}

void SoundManager::ClearPreloadedClip() {}

}  // namespace Dunvarra::Common
