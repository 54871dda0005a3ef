/*
 * Lets the player switch between two number notations and previews the current one. A click flips
 * the setting held by NumberText and calls Refresh, which reads it back from there; the row keeps
 * no copy, so enabling it also picks up a change made elsewhere.
 */
#include "dunvarra/ui/NotationSetting.h"

#include "dunvarra/common/NumberText.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::UI {

void NotationSetting::Bind(Engine::UI::Text* label, Engine::UI::Button* button, Engine::UI::Text* example) {
    _label = label;
    _button = button;
    _example = example;
    // The listener is added only while its id is 0, so binding the same button twice does not make
    // one click flip the notation twice.
    if (button != nullptr && _clickListener == 0)
        _clickListener = button->OnClick().AddListener([this] {
            using Common::E_Notation;
            const E_Notation now = Common::NumberText::Notation();
            Common::NumberText::SetNotation(now == E_Notation::Letters ? E_Notation::Scientific
                                                                       : E_Notation::Letters);
            Refresh();
        });
    if (_languageListener == 0)
        _languageListener = SettingsPopup::OnLanguageChanged().AddListener([this] { Refresh(); });
    Refresh();
}

void NotationSetting::Refresh() {
    if (Engine::UI::Text* label = _label.Get())
        label->SetText(Kelvaro::Statics::ExtensionMethod::Locale("NOTATION"));
    if (Engine::UI::Text* example = _example.Get())
        example->SetText(Common::NumberText::AmountIn(1500, Common::NumberText::Notation()));
}

void NotationSetting::OnDestroy() {
    // The button may be gone first, so its reference is tested before its event is used.
    if (_button && _clickListener != 0) _button->OnClick().RemoveListener(_clickListener);
    if (_languageListener != 0) SettingsPopup::OnLanguageChanged().RemoveListener(_languageListener);
    _clickListener = _languageListener = 0;
}

}  // namespace Dunvarra::UI
