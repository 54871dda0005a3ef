/*
 * Shows a one-time banner about letter units. Bind loads the stored flag, Update waits for the
 * first letter unit, BeginShowing sets the flag and the timer, and later updates count the timer
 * down and switch the banner.
 */
#include "dunvarra/ui/NotationHint.h"

#include "dunvarra/common/NumberText.h"
#include "dunvarra/ui/PopupManager.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::UI {

void NotationHint::Bind(Engine::GameObject* banner, Engine::UI::Text* text) {
    _banner = banner;
    _text = text;
    if (banner != nullptr) banner->SetActive(false);
    // With the flag already stored, _remaining stays at 0, so Update keeps the banner hidden.
    _done = Engine::Prefs::GetInt(ShownKey, 0) == 1;
    if (_languageListener == 0)
        _languageListener = SettingsPopup::OnLanguageChanged().AddListener([this] {
            if (Engine::UI::Text* label = _text.Get())
                label->SetText(Kelvaro::Statics::ExtensionMethod::Locale("NOTATION_HINT"));
        });
}

bool NotationHint::Showing() const {
    return _banner && _banner->ActiveSelf();
}

void NotationHint::Update() {
    if (!_done) {
        if (!Common::NumberText::LetterUnitShown() ||
            Common::NumberText::Notation() != Common::E_Notation::Letters)
            return;
        BeginShowing();
    }
    if (!_banner) return;
    // A page or popup over the battle hides the banner, and its time waits for it to close.
    const bool covered = !PopupManager::Stack().empty();
    const bool show = _remaining > 0.0f && !covered;
    if (_banner->ActiveSelf() != show) _banner->SetActive(show);
    // Only frames with the banner visible use up its time, whatever the game's time scale: covered
    // with 2 seconds left, it comes back with 2 seconds left.
    if (show) _remaining -= Engine::Time::UnscaledDeltaTime();
}

void NotationHint::BeginShowing() {
    _done = true;
    // Recorded as the showing begins, not once its time has run out.
    Engine::Prefs::SetInt(ShownKey, 1);
    if (Engine::UI::Text* label = _text.Get())
        label->SetText(Kelvaro::Statics::ExtensionMethod::Locale("NOTATION_HINT"));
    _remaining = ShowSeconds;
}

void NotationHint::OnDestroy() {
    if (_languageListener != 0) SettingsPopup::OnLanguageChanged().RemoveListener(_languageListener);
    _languageListener = 0;
}

}  // namespace Dunvarra::UI
