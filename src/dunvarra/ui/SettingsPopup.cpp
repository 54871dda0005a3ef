/*
 * Keeps the sound, music and language choices and hands them to the parts that act on them. The
 * sound switch lives in the saved user option, the music switch in the preferences, and
 * ApplyMusicSwitch brings the two together whenever either is set or the stored ones are applied.
 * ChooseLanguage accepts only the table's languages, stores the new one and then raises the shared
 * event. The popup itself has its contents view redraw when it pops or its texts are refreshed.
 */
#include "dunvarra/ui/SettingsPopup.h"

#include <algorithm>

#include "dunvarra/common/SoundManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Option.h"
#include "dunvarra/ui/SettingsPopup_Contents.h"
#include "engine/FacadeReset.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "kelvaro/core/LanguageSetting.h"

namespace Dunvarra::UI {

namespace {
using Engine::SystemLanguage;

struct LanguageEntry {
    SystemLanguage language;
    const char* name;
};

// The text table's columns, in their order, with each language's name for itself in its own
// script (the interface font's fallbacks draw Arabic and Thai).
constexpr LanguageEntry LanguageTable[] = {
    {SystemLanguage::English, "English"},
    {SystemLanguage::ChineseSimplified, "简体中文"},
    {SystemLanguage::ChineseTraditional, "繁體中文"},
    {SystemLanguage::Japanese, "日本語"},
    {SystemLanguage::Korean, "한국어"},
    {SystemLanguage::German, "Deutsch"},
    {SystemLanguage::French, "Français"},
    {SystemLanguage::Spanish, "Español"},
    {SystemLanguage::Portuguese, "Português"},
    {SystemLanguage::Arabic, "العربية"},
    {SystemLanguage::Italian, "Italiano"},
    {SystemLanguage::Turkish, "Türkçe"},
    {SystemLanguage::Thai, "ไทย"},
    {SystemLanguage::Indonesian, "Bahasa Indonesia"},
};

Engine::Event<>& LanguageChanged() {
    static Engine::Event<> event;
    return event;
}

// The event is a function static and outlives any single popup, so its listeners stay until this
// reset removes them.
const Engine::FacadeReset::Registrar settingsReset{"SettingsPopup", Engine::FacadeReset::GameOrder,
                                                   [] { LanguageChanged().RemoveAllListeners(); }};

void ApplyMusicSwitch() {
    Common::SoundManager* sound = Common::SoundManager::Shared();
    // With the sound option off, the music is left as it is. Turning the sound on again through
    // SetMuteSfx comes back here, and the stored music switch is applied then.
    if (sound == nullptr || !Common::UserData::Option().Sound()) return;
    if (Engine::Prefs::GetInt(SettingsPopup::MuteBgmKey, 0) == 1)
        sound->MuteBgm();
    else
        sound->UnmuteBgm();
}

// An earlier version stored the sound switch in a setting of its own; a "muted" there becomes the
// saved sound option once, and the setting goes.
void CarryOverOldSoundSwitch() {
    if (!Engine::Prefs::HasKey(SettingsPopup::MuteSfxKey)) return;
    const bool muted = Engine::Prefs::GetInt(SettingsPopup::MuteSfxKey, 0) == 1;
    // The key goes before the early return below, so a stored "not muted" is cleared as well and
    // later calls stop at HasKey.
    Engine::Prefs::DeleteKey(SettingsPopup::MuteSfxKey);
    if (!muted || !Common::UserData::Option().Sound()) return;
    Common::UserData::Option().SetSound(false);
    Common::UserData::Save(Common::UserData::E_UserDataType::Option);
}
}  // namespace

const std::vector<SystemLanguage>& SettingsPopup::Languages() {
    // Built once, on the first call, in table order. The contents view pairs its buttons with this
    // list by index, so the order of the table is also the order of the buttons.
    static const std::vector<SystemLanguage> languages = [] {
        std::vector<SystemLanguage> list;
        for (const LanguageEntry& entry : LanguageTable)
            list.push_back(entry.language);
        return list;
    }();
    return languages;
}

const char* SettingsPopup::LanguageName(SystemLanguage language) {
    for (const LanguageEntry& entry : LanguageTable)
        if (entry.language == language) return entry.name;
    return "?";
}

bool SettingsPopup::IsMuteSfx() {
    return !Common::UserData::Option().Sound();
}

bool SettingsPopup::IsMuteBgm() {
    return Engine::Prefs::GetInt(MuteBgmKey, 0) == 1;
}

void SettingsPopup::SetMuteSfx(bool mute) {
    // The option has to change before ApplyMusicSwitch runs, because that reads it to decide
    // whether to touch the music at all.
    Common::UserData::Option().SetSound(!mute);
    Common::UserData::Save(Common::UserData::E_UserDataType::Option);
    ApplyMusicSwitch();
}

void SettingsPopup::SetMuteBgm(bool mute) {
    Engine::Prefs::SetInt(MuteBgmKey, mute ? 1 : 0);
    ApplyMusicSwitch();
}

void SettingsPopup::ApplyStoredMutes() {
    // The old switch is carried over first, so that the sound manager and the music step both see
    // the corrected sound option.
    CarryOverOldSoundSwitch();
    if (Common::SoundManager* sound = Common::SoundManager::Shared()) sound->FollowSoundOption();
    ApplyMusicSwitch();
}

Engine::Event<>& SettingsPopup::OnLanguageChanged() {
    return LanguageChanged();
}

void SettingsPopup::ChooseLanguage(SystemLanguage language) {
    const auto& languages = Languages();
    if (std::find(languages.begin(), languages.end(), language) == languages.end()) {
        Engine::Log::Error("[SettingsPopup] no text column for the language " +
                           std::to_string(static_cast<int>(language)));
        return;
    }
    // Choosing the current language again stops here, so listeners hear of real changes only.
    if (language == Kelvaro::Core::LanguageSetting::Language()) return;
    Kelvaro::Core::LanguageSetting::SetLanguage(language);
    LanguageChanged().Invoke();
}

void SettingsPopup::Bind(SettingsPopup_Contents* view) {
    _view = view;
    // The view needs its host for the close button; a null view only clears the handle.
    if (view != nullptr) view->SetHost(this);
}

void SettingsPopup::Pop() {
    BasePopup::Pop();
    if (_view) _view->UpdateState();
}

void SettingsPopup::RefreshTexts() {
    if (_view) {
        _view->RefreshTexts();
        _view->UpdateState();
    }
}

}  // namespace Dunvarra::UI
