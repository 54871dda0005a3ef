/*
 * Writes a localized text plus suffix into the Text on its own object, now and at each language
 * change. SetKey may be called again: it swaps the key but subscribes only once.
 */
#include "dunvarra/ui/LocaleText.h"

#include "dunvarra/ui/SettingsPopup.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::UI {

void LocaleText::SetKey(std::string_view key, std::string_view suffix) {
    _key = std::string(key);
    _suffix = std::string(suffix);
    if (_listener == 0) _listener = SettingsPopup::OnLanguageChanged().AddListener([this] { Refresh(); });
    Refresh();
}

void LocaleText::Refresh() {
    if (auto* text = GetGameObject().GetComponent<Engine::UI::Text>())
        text->SetText(Kelvaro::Statics::ExtensionMethod::Locale(_key) + _suffix);
}

// The listener captures this, so it must go before the object does.
void LocaleText::OnDestroy() {
    if (_listener != 0) SettingsPopup::OnLanguageChanged().RemoveListener(_listener);
    _listener = 0;
}

}  // namespace Dunvarra::UI
