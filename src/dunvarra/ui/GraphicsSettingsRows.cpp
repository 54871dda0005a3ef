/*
 * Ties two settings toggles and their labels to the stored graphics choice. Enabling reads the
 * store into the toggles, writes the labels and starts listening for language changes; a player's
 * change goes the other way, from toggle to store. Each widget pointer may be null, and its part
 * of the row is then skipped.
 */
#include "dunvarra/ui/GraphicsSettingsRows.h"

#include "dunvarra/common/GraphicsSettings.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::UI {

namespace GraphicsSettings = Common::GraphicsSettings;

void GraphicsSettingsRows::UpdateState() {
    // Without notifying: showing the stored choice is not the player's change.
    if (TGL_Quality != nullptr) TGL_Quality->SetIsOnWithoutNotify(GraphicsSettings::IsHighQuality());
    // Only an exact match with HighFrameCap shows as on; another stored cap shows as off.
    if (TGL_FrameCap != nullptr)
        TGL_FrameCap->SetIsOnWithoutNotify(GraphicsSettings::FrameCap() == GraphicsSettings::HighFrameCap);
}

void GraphicsSettingsRows::RefreshTexts() {
    if (TMP_Quality != nullptr)
        TMP_Quality->SetText(Kelvaro::Statics::ExtensionMethod::Locale("QUALITY_HIGH"));
    if (TMP_FrameCap != nullptr)
        TMP_FrameCap->SetText(Kelvaro::Statics::ExtensionMethod::Locale("FRAME_RATE_60"));
}

void GraphicsSettingsRows::OnEnable() {
    UpdateState();
    RefreshTexts();
    _languageListener = SettingsPopup::OnLanguageChanged().AddListener([this] { RefreshTexts(); });
}

// The listener captures this, so it is removed here; enabling again then adds just one.
void GraphicsSettingsRows::OnDisable() {
    SettingsPopup::OnLanguageChanged().RemoveListener(_languageListener);
    _languageListener = 0;
}

void GraphicsSettingsRows::OnToggleEvent(Engine::UI::Toggle& toggle) {
    if (&toggle == TGL_Quality) GraphicsSettings::SetHighQuality(toggle.IsOn());
    if (&toggle == TGL_FrameCap)
        GraphicsSettings::SetFrameCap(toggle.IsOn() ? GraphicsSettings::HighFrameCap
                                                    : GraphicsSettings::LowFrameCap);
}

}  // namespace Dunvarra::UI
