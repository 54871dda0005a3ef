/*
 * Holds the current language in a static variable backed by the settings store, with Unknown as
 * the mark for "not read yet". The first Language call replaces that mark with the stored value,
 * SetLanguage updates both places, and Reset, also run through the registrar, puts the mark back.
 */
#include "kelvaro/core/LanguageSetting.h"

#include "engine/FacadeReset.h"
#include "engine/io/Prefs.h"

namespace Kelvaro::Core {

namespace {

constexpr const char* LanguageKey = "sa_l";
constexpr const char* ChangedLanguageKey = "sa_cl";

Engine::SystemLanguage& _language() {
    static Engine::SystemLanguage language = Engine::SystemLanguage::Unknown;
    return language;
}

const Engine::FacadeReset::Registrar languageSettingReset{"LanguageSetting", Engine::FacadeReset::GameOrder,
                                                          [] { LanguageSetting::Reset(); }};

}  // namespace

Engine::SystemLanguage LanguageSetting::Language() {
    if (_language() == Engine::SystemLanguage::Unknown) {
        const int stored = Engine::Prefs::GetInt(LanguageKey, static_cast<int>(DEFAULT_LAN));
        // The stored number is checked before the cast, so a value that is no language becomes
        // English instead of an invalid enum value.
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
    return Engine::Prefs::GetInt(ChangedLanguageKey, 0) == 1;
}

void LanguageSetting::SetIsChangedLanguage(bool changed) {
    Engine::Prefs::SetInt(ChangedLanguageKey, changed ? 1 : 0);
}

void LanguageSetting::Reset() {
    // Only the copy in memory is dropped; "sa_l" and "sa_cl" stay as they are.
    _language() = Engine::SystemLanguage::Unknown;
}

}  // namespace Kelvaro::Core
