/*
 * Connects the settings widgets to the stored settings in both directions. UpdateState reads the
 * switches, the background index and the language into the widgets, while the two event handlers
 * send the player's input to SettingsPopup or the battle manager. After a background or language
 * press the handler calls UpdateState again, so the widgets show what was really stored. Widgets
 * left null are skipped.
 */
#include "dunvarra/ui/SettingsPopup_Contents.h"

#include <string>

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "kelvaro/core/LanguageSetting.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::UI {

namespace {
// The chosen language's button is lit; the others are dimmed.
constexpr Engine::Color ChosenColor{1.0f, 0.84f, 0.25f, 1.0f};
constexpr Engine::Color OtherColor{0.36f, 0.42f, 0.55f, 1.0f};

void SetLabel(Engine::UI::Text* text, const char* key) {
    if (text != nullptr) text->SetText(Kelvaro::Statics::ExtensionMethod::Locale(key));
}
}  // namespace

void SettingsPopup_Contents::UpdateState() {
    // From here to the end of the method OnToggleEvent ignores changes, so showing a stored value
    // can't be saved back as if the player had chosen it.
    _showing = true;
    if (TGL_Sound != nullptr) TGL_Sound->SetIsOnWithoutNotify(!SettingsPopup::IsMuteSfx());
    if (TGL_Music != nullptr) TGL_Music->SetIsOnWithoutNotify(!SettingsPopup::IsMuteBgm());
    if (TMP_BackgroundIndex != nullptr) {
        const Battle::BattleManager* manager =
            Battle::BattleManager::Exists() ? Battle::BattleManager::Shared() : nullptr;
        const int count = manager != nullptr ? manager->BackgroundCount() : 0;
        // The index counts from zero and is shown from one: index 2 of 5 backgrounds reads "3/5".
        // A count above zero also means that the manager exists, which guards the pointer.
        TMP_BackgroundIndex->SetText(
            count > 0 ? std::to_string(manager->BackgroundIndex() + 1) + "/" + std::to_string(count) : "");
    }
    const auto& languages = SettingsPopup::Languages();
    const Engine::SystemLanguage chosen = Kelvaro::Core::LanguageSetting::Language();
    // Buttons and languages pair by index; the shorter list ends the loop, so a surplus in either
    // is ignored.
    for (std::size_t i = 0; i < BTN_Languages.size() && i < languages.size(); ++i) {
        if (BTN_Languages[i] == nullptr) continue;
        if (auto* image = BTN_Languages[i]->GetGameObject().GetComponent<Engine::UI::Image>())
            image->SetColor(languages[i] == chosen ? ChosenColor : OtherColor);
    }
    _showing = false;
}

void SettingsPopup_Contents::RefreshTexts() {
    SetLabel(TMP_Title, "SETTINGS");
    SetLabel(TMP_Sound, "SOUND");
    SetLabel(TMP_Music, "MUSIC");
    SetLabel(TMP_Background, "BACKGROUND");
    SetLabel(TMP_Language, "LANGUAGE");
}

void SettingsPopup_Contents::OnButtonEvent(Engine::UI::Button& button) {
    if (&button == BTN_Close) {
        // Closing goes through the host, so without one the press does nothing.
        if (_host != nullptr) _host->Close();
        return;
    }
    if (&button == BTN_Background) {
        if (Battle::BattleManager::Exists()) Battle::BattleManager::Shared()->ChangeBG();
        UpdateState();
        return;
    }
    const auto& languages = SettingsPopup::Languages();
    for (std::size_t i = 0; i < BTN_Languages.size() && i < languages.size(); ++i) {
        if (BTN_Languages[i] != &button) continue;
        SettingsPopup::ChooseLanguage(languages[i]);
        // Runs even when ChooseLanguage rejected or ignored the choice; the highlight follows the
        // stored language, not the pressed button.
        UpdateState();
        return;
    }
}

void SettingsPopup_Contents::OnToggleEvent(Engine::UI::Toggle& toggle) {
    if (_showing) return;
    // A toggle that is on means audible, while the setters take "mute", hence the negation.
    if (&toggle == TGL_Sound) SettingsPopup::SetMuteSfx(!toggle.IsOn());
    if (&toggle == TGL_Music) SettingsPopup::SetMuteBgm(!toggle.IsOn());
}

}  // namespace Dunvarra::UI
