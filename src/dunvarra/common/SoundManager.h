#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dunvarra/common/MonoSingleton.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Dunvarra::Common {

/// Every sound of the game: one looping music channel and a ring of effect channels reused in
/// order, mute switches that follow the player's sound option, and music fades. Reached through
/// SoundManager::Shared(); plays nothing until Init has made its channels.
class SoundManager final : public MonoSingleton<SoundManager> {
public:
    static constexpr int maxSfxCount = 50;

    // Written directly by the player's sound option (both = not the option).
    bool muteBgm = false;
    bool muteSfx = false;

    /// Adds the music channel and the effect channels to this object; later calls do nothing.
    void Init();

    /// Plays the clip at resource path `soundHref`; null when it does not exist.
    Engine::AudioSource* PlaySfx(std::string_view soundHref, float volume = 1.0f, float pitch = 1.0f);
    /// Plays on the next ring slot, cutting off what it still played; null when effects are muted.
    Engine::AudioSource* PlaySfx(const Engine::AudioClipRef& clip, float volume = 1.0f, float pitch = 1.0f);
    /// Plays "Sounds/SFX/" + one of the names, picked at random; the slot keeps its pitch.
    void PlayRandomSfx(const std::vector<std::string>& soundHref);
    void PlayRandomSfx(float volume, const std::vector<std::string>& soundHref);

    /// Plays "Sounds/BGM/" + `soundId` as music (silence when there is no such clip).
    void PlayBgm(std::string_view soundId);
    /// Loops the clip on the music channel at volume 0.5, unless music is muted.
    void PlayBgm(const Engine::AudioClipRef& clip);
    /// Pause and resume act only when the music channel holds a clip.
    void PauseBgm();
    void ResumeBgm();
    void StopBgm();
    /// Fades over one second of game time from full volume; a fade asked for in the other
    /// direction while one runs is kept and runs when it ends.
    void FadeOutBgm();
    void FadeInBgm();
    void SetBgmVolume(float volume);

    /// The player's sound option (the user data's Option section): both mutes = not `sound`, and
    /// switching it off stops every playing effect and the music.
    void ApplySoundOption(bool sound);
    /// From now on the sound option drives this manager (it registers as the option's applier),
    /// starting with the option's current value.
    void FollowSoundOption();

    void MuteBgm();
    /// Resumes the music if the channel holds a clip.
    void UnmuteBgm();
    void MuteSfx();
    void UnmuteSfx();
    void PauseAllSfx();
    /// Resumes the paused effects.
    void ResumeAllSfx();
    void StopAllSfx();
    /// Effects always play at the volume they are given.
    void SetSfxVolume(float volume);

    /// Clips are loaded on demand; nothing is preloaded.
    void PreloadClip(std::string_view soundHref);
    void ClearPreloadedClip();

    Engine::AudioSource* BgmAudioSource() const { return bgmAudioSource; }
    const std::vector<Engine::AudioSource*>& SfxAudioSources() const { return sfxAudioSource; }
    /// The ring slot the next effect uses.
    int SfxIndex() const { return sfxIndex; }
    bool IsBgmFading() const { return bgmFadingOut || bgmFadingIn; }

private:
    Engine::AudioSource* NextSfxChannel();
    enum class FadeDirection { Out, In };
    /// Moves the music volume by the frame time each frame until it reaches 0 (out) or 1 (in),
    /// then runs the fade that was kept for afterwards.
    Engine::Routine CO_FadeBgm(FadeDirection direction);
    void EndFade();

    bool bgmFadingOut = false;
    bool bgmFadingIn = false;
    bool bgmFadeReserved = false;
    // Components of this object, so they live exactly as long as the manager.
    Engine::AudioSource* bgmAudioSource = nullptr;
    std::vector<Engine::AudioSource*> sfxAudioSource;
    int sfxIndex = 0;
};

}  // namespace Dunvarra::Common
