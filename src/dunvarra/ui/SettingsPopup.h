#pragma once

#include <vector>

#include "dunvarra/ui/BasePopup.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/SystemLanguage.h"

namespace Engine::UI {
class Button;
}

namespace Dunvarra::UI {

class SettingsPopup_Contents;

/// The settings: sound effects and music on or off, kept as the stored settings "IsMuteSFX" and
/// "IsMuteBGM" and applied to the sound manager, and the language among the text table's
/// fourteen columns, kept as the stored language.
class SettingsPopup : public BasePopup {
public:
    static constexpr const char* MuteSfxKey = "IsMuteSFX";
    static constexpr const char* MuteBgmKey = "IsMuteBGM";

    /// The languages the text table has a column for, in column order.
    static const std::vector<Engine::SystemLanguage>& Languages();
    /// The language's own name, as a reader of it would write it (in Latin letters where the
    /// interface font has no letters of its own).
    static const char* LanguageName(Engine::SystemLanguage language);

    static bool IsMuteSfx();
    static bool IsMuteBgm();
    /// Stores the switch and applies it to the sound manager.
    static void SetMuteSfx(bool mute);
    static void SetMuteBgm(bool mute);
    /// Applies the stored switches to the sound manager (at scene start).
    static void ApplyStoredMutes();

    /// Raised after the language changed, once every text of the menu layer was put again.
    static Engine::Event<>& OnLanguageChanged();
    /// Keeps `language` and puts every menu text again; an unknown one is logged and ignored.
    static void ChooseLanguage(Engine::SystemLanguage language);

    void Bind(SettingsPopup_Contents* view);
    SettingsPopup_Contents* View() const { return _view.Get(); }

    void Pop() override;
    void RefreshTexts() override;

private:
    Engine::Ref<SettingsPopup_Contents> _view;
};

}  // namespace Dunvarra::UI
