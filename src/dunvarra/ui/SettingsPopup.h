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

/// The settings: the sound on or off (the player's saved sound option, which drives the sound
/// manager), the music on or off on top of it (the stored setting "IsMuteBGM"), the battle's
/// background, and the language among the text table's fourteen columns, kept as the stored
/// language.
class SettingsPopup : public BasePopup {
public:
    /// Where an earlier version kept the sound switch; read once to carry a "muted" over.
    static constexpr const char* MuteSfxKey = "IsMuteSFX";
    static constexpr const char* MuteBgmKey = "IsMuteBGM";

    /// The languages the text table has a column for, in column order.
    static const std::vector<Engine::SystemLanguage>& Languages();
    /// The language's own name, as a reader of it would write it (in Latin letters where the
    /// interface font has no letters of its own).
    static const char* LanguageName(Engine::SystemLanguage language);

    /// Sound off: the saved sound option is off (music and effects both silent).
    static bool IsMuteSfx();
    /// The music switch is off (the music also stays silent while the sound is off).
    static bool IsMuteBgm();
    /// Sets and saves the sound option; the sound manager follows it.
    static void SetMuteSfx(bool mute);
    /// Stores the music switch and applies it to the sound manager.
    static void SetMuteBgm(bool mute);
    /// At scene start: the sound manager follows the saved sound option from now on, then the
    /// stored music switch is applied.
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
