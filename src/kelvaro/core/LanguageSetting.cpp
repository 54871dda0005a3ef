/*
 * Caches the current language in memory over two integer entries of the preferences store. The
 * first read fills the cache from the store, or from the device's language when nothing is stored.
 * A change updates the cache, writes the language and raises the changed flag, which is not cached
 * and is read from the store each time.
 */
#include "kelvaro/core/LanguageSetting.h"

#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/io/Prefs.h"

namespace Kelvaro::Core {

namespace {

constexpr const char* LanguageKey = "sa_l";
constexpr const char* ChangedLanguageKey = "sa_cl";

// Unknown stands for not read yet, which is what makes Language() go to the store.
Engine::SystemLanguage& _language() {
    static Engine::SystemLanguage language = Engine::SystemLanguage::Unknown;
    return language;
}

const Engine::FacadeReset::Registrar languageSettingReset{"LanguageSetting", Engine::FacadeReset::GameOrder,
                                                          [] { LanguageSetting::Reset(); }};

// The fourteen languages of the text table.
constexpr Engine::SystemLanguage TableLanguages[] = {
    Engine::SystemLanguage::English,
    Engine::SystemLanguage::ChineseSimplified,
    Engine::SystemLanguage::ChineseTraditional,
    Engine::SystemLanguage::Japanese,
    Engine::SystemLanguage::Korean,
    Engine::SystemLanguage::German,
    Engine::SystemLanguage::French,
    Engine::SystemLanguage::Spanish,
    Engine::SystemLanguage::Portuguese,
    Engine::SystemLanguage::Arabic,
    Engine::SystemLanguage::Italian,
    Engine::SystemLanguage::Turkish,
    Engine::SystemLanguage::Thai,
    Engine::SystemLanguage::Indonesian,
};

// Before anything is stored: the device's language when the table has it, else the default.
Engine::SystemLanguage FirstLanguage() {
    // A device set to Korean gives Korean; one set to a language outside the table gives
    // DEFAULT_LAN.
    const Engine::SystemLanguage device = Engine::Application::DeviceLanguage();
    for (Engine::SystemLanguage language : TableLanguages)
        if (language == device) return device;
    return LanguageSetting::DEFAULT_LAN;
}

}  // namespace

Engine::SystemLanguage LanguageSetting::Language() {
    if (_language() == Engine::SystemLanguage::Unknown) {
        // FirstLanguage is only the fallback for a missing entry, and the result is not written
        // back here.
        const int stored = Engine::Prefs::GetInt(LanguageKey, static_cast<int>(FirstLanguage()));
        // A stored number that is no language gives DEFAULT_LAN, not the device's language, and
        // keeps an invalid value out of the cast.
        _language() =
            Engine::IsSystemLanguage(stored) ? static_cast<Engine::SystemLanguage>(stored) : DEFAULT_LAN;
    }
    return _language();
}

void LanguageSetting::SetLanguage(Engine::SystemLanguage language) {
    if (language == _language()) return;
    _language() = language;
    Engine::Prefs::SetInt(LanguageKey, static_cast<int>(language));
    SetIsChangedLanguage(true);
}

bool LanguageSetting::IsChangedLanguage() {
    // Only an exact 1 counts as changed; a missing entry reads as 0.
    return Engine::Prefs::GetInt(ChangedLanguageKey, 0) == 1;
}

void LanguageSetting::SetIsChangedLanguage(bool changed) {
    Engine::Prefs::SetInt(ChangedLanguageKey, changed ? 1 : 0);
}

void LanguageSetting::Reset() {
    // Clears the cache only; both stored entries stay, so the next Language() call finds the saved
    // choice again.
    _language() = Engine::SystemLanguage::Unknown;
}

}  // namespace Kelvaro::Core
