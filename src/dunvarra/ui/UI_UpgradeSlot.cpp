#include "dunvarra/ui/UI_UpgradeSlot.h"

#include <cmath>

#include "dunvarra/Config.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/NumberText.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/PriceTint.h"
#include "dunvarra/ui/UpgradePurchase.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::UI {

namespace {
using Common::E_UpgradeCategory;
using Common::UserData;

struct SlotTexts {
    const char* title;
    const char* effect;
};

SlotTexts TextsOf(E_UpgradeCategory category) {
    switch (category) {
        case E_UpgradeCategory::Atk:
            return {"UPG_TITLE_ATK", "UPG_FX_PREFIX_ATK"};
        case E_UpgradeCategory::AtkSpd:
            return {"UPG_TITLE_ATKSPD", "UPG_FX_PREFIX_ATKSPD"};
        case E_UpgradeCategory::Hp:
            return {"UPG_TITLE_MAXHP", "UPG_FX_PREFIX_MAXHP"};
        case E_UpgradeCategory::CritRate:
            return {"UPG_TITLE_CRITRATE", "UPG_FX_PREFIX_CRITRATE"};
        case E_UpgradeCategory::CritDmg:
            return {"UPG_TITLE_CRITDMG", "UPG_FX_PREFIX_CRITDMG"};
        case E_UpgradeCategory::None:
            break;
    }
    return {"", ""};
}

// The stat's value as the effect text shows it.
std::string EffectValue(E_UpgradeCategory category, const Battle::UnitStat& stat) {
    switch (category) {
        case E_UpgradeCategory::Atk:
            return Common::NumberText::Amount(stat.Attack);
        case E_UpgradeCategory::AtkSpd:
            return TorvinExtension::SetFormat(stat.AtkSpdRate_Add * 100.0f, TextFormatType::Percent_F1);
        case E_UpgradeCategory::Hp:
            return Common::NumberText::Amount(stat.MaxHp);
        case E_UpgradeCategory::CritRate:
            return TorvinExtension::SetFormat(stat.CritRate * 100.0f, TextFormatType::Percent_F1);
        case E_UpgradeCategory::CritDmg: {
            const auto percent = static_cast<long long>(
                std::trunc((Config::Battle_CritDmgMult_Base + stat.CritDmgRate_Add) * 100.0f));
            return Common::NumberText::Amount(Engine::BigInt(percent)) + "%";
        }
        case E_UpgradeCategory::None:
            break;
    }
    return "";
}
}  // namespace

void UI_UpgradeSlot::Bind(E_UpgradeCategory category, Battle::Player* player) {
    _upgCate = category;
    _player = player;
}

void UI_UpgradeSlot::Start() {
    UpdateInfo();
}

void UI_UpgradeSlot::OnEnable() {
    if (_goldListener == 0)
        _goldListener = UserData::OnChangedGoldEvent().AddListener(
            [this](const Engine::BigInt& gold) { UpdateCostAvailable(gold); });
    if (UserData::Initialized()) UpdateInfo();
}

void UI_UpgradeSlot::OnDisable() {
    if (_goldListener != 0) UserData::OnChangedGoldEvent().RemoveListener(_goldListener);
    _goldListener = 0;
    _hold.Release();
}

void UI_UpgradeSlot::UpdateInfo() {
    // A stat at its maximum shows so in place of a price: it sells nothing more.
    if (TMP_CostAmount != nullptr)
        TMP_CostAmount->SetText(UserData::IsUpgradeMaxed(_upgCate)
                                    ? Kelvaro::Statics::ExtensionMethod::Locale("UPG_MAX")
                                    : Common::NumberText::Amount(UserData::GetUpgradeCost(_upgCate)));
    UpdateCostAvailable(UserData::Currency().Gold());
    if (TMP_CurLevel != nullptr)
        TMP_CurLevel->SetText(Common::NumberText::Level(UserData::GetCurLevel(_upgCate)));
    const SlotTexts keys = TextsOf(_upgCate);
    const Battle::UnitStat stat = _player ? _player->Stat() : UserData::GetPlayerStat();
    if (TMP_Title != nullptr) TMP_Title->SetText(Kelvaro::Statics::ExtensionMethod::Locale(keys.title));
    if (TMP_Effect != nullptr)
        TMP_Effect->SetText(*keys.effect == '\0' ? std::string()
                                                 : Kelvaro::Statics::ExtensionMethod::Locale(
                                                       keys.effect, EffectValue(_upgCate, stat)));
}

void UI_UpgradeSlot::UpdateCostAvailable(const Engine::BigInt& curGold) {
    if (TMP_CostAmount == nullptr) return;
    const bool affordable =
        !UserData::IsUpgradeMaxed(_upgCate) && curGold >= UserData::GetUpgradeCost(_upgCate);
    PriceTint::Show(TMP_CostAmount, affordable);
}

void UI_UpgradeSlot::LevelUp(bool showErrorToastPopup) {
    if (UserData::TryUpgradeStat(_upgCate, showErrorToastPopup) && _player) _player->ReApplyStat();
    UpdateInfo();
}

int UI_UpgradeSlot::LevelUpMany(int count) {
    const int bought = UpgradePurchase::TryUpgradeStatMany(_upgCate, count);
    if (bought > 0 && _player) _player->ReApplyStat();
    UpdateInfo();
    return bought;
}

void UI_UpgradeSlot::PressingLevelUpBtn() {
    _hold.Press();
    PlayLevelUpEffect();
}

void UI_UpgradeSlot::ReleseLevelUpBtn() {
    _hold.Release();
}

void UI_UpgradeSlot::OnButtonEvent(Engine::UI::Button& button) {
    if (&button != BTN_Upgrade) return;
    if (_hold.TakeClick()) LevelUp(true);
}

void UI_UpgradeSlot::Update() {
    const int count = _hold.Advance(Engine::Time::DeltaTime());
    if (count <= 0) return;
    // One purchase of what the gold affords, whatever the count; nothing affordable costs nothing.
    if (count == 1)
        LevelUp(false);
    else
        LevelUpMany(count);
    PlayLevelUpEffect();
}

void UI_UpgradeSlot::PlayLevelUpEffect() {
    if (_player) _player->CreateEffect(LevelUpEffect, Engine::Vector3{0.0f});
}

}  // namespace Dunvarra::UI
