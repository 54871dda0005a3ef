#include "dunvarra/battle/hud/BattleUI_ExpGuage.h"

#include <cmath>

#include <fmt/format.h>

#include "dunvarra/TorvinExtension_Transforms.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::Battle {

BattleUI_ExpGuage::~BattleUI_ExpGuage() {
    if (_expListener != 0) Common::UserData::OnChangedExpEvent().RemoveListener(_expListener);
    if (_languageListener != 0) UI::SettingsPopup::OnLanguageChanged().RemoveListener(_languageListener);
}

std::string BattleUI_ExpGuage::RateText(float rate) {
    // Truncated, never rounded: 45.39 % reads 45.3, so a gauge never claims a level not yet full.
    const float percent = static_cast<float>(std::trunc(rate * 1000.0f)) * 0.1f;
    // Seven significant digits, as a float's general format gives: the product's float noise
    // (32.100002) stays out of the label.
    return Kelvaro::Statics::ExtensionMethod::Locale("EXP_PERCENT", fmt::format("{:.7g}", percent));
}

void BattleUI_ExpGuage::SetRate_EXP(float rate) {
    _rate = rate;
    if (IMG_ExpGuageFill != nullptr) TorvinExtension::SetScaleX(IMG_ExpGuageFill->GetTransform(), rate);
    if (TMP_Rate != nullptr) TMP_Rate->SetText(RateText(rate));
}

void BattleUI_ExpGuage::Init() {
    if (_expListener == 0)
        _expListener = Common::UserData::OnChangedExpEvent().AddListener(
            [this](const Engine::BigInt& exp) { UpdateExpRate(exp); });
    if (_languageListener == 0)
        _languageListener =
            UI::SettingsPopup::OnLanguageChanged().AddListener([this] { SetRate_EXP(_rate); });
    UpdateExpRate(Common::UserData::Currency().Exp_Acc());
}

void BattleUI_ExpGuage::UpdateExpRate(const Engine::BigInt& /*curExp*/) {
    SetRate_EXP(Common::UserData::Currency().GetCurLevelExpRate());
}

}  // namespace Dunvarra::Battle
