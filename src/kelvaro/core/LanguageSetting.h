#pragma once

#include "engine/SystemLanguage.h"

namespace Kelvaro::Core {

/// The application's current language, kept in the settings store ("sa_l", and "sa_cl" once it was
/// changed). App's Language and IsChangedLanguage forward here, so that code below App (the text
/// lookup) can read it.
class LanguageSetting {
public:
    static constexpr Engine::SystemLanguage DEFAULT_LAN = Engine::SystemLanguage::English;

    /// Read from "sa_l" (English when missing or not a language) on first use, then kept.
    static Engine::SystemLanguage Language();
    /// A different language is kept, stored in "sa_l" and marks "sa_cl"; the current one changes nothing.
    static void SetLanguage(Engine::SystemLanguage language);

    /// Whether the language was ever changed by SetLanguage ("sa_cl" holds 1).
    static bool IsChangedLanguage();
    static void SetIsChangedLanguage(bool changed);

    /// Back to the start-up state: the language is read again on next use.
    static void Reset();
};

}  // namespace Kelvaro::Core
