/*
 * Runs the upgrade slot of one stat: its texts, single purchases by click and growing batches
 * while the button is held. Update times the hold, takes the number of levels from HoldStepCount
 * and buys through LevelUp or LevelUpMany. Both end in AfterPurchase, which refreshes the texts
 * and starts the wait before the next step. Between OnEnable and OnDisable a gold listener keeps
 * the cost's colour current. Bind should come first, because texts, prices and purchases all go by
 * the category.
 */
#include "dunvarra/ui/UI_UpgradeSlot.h"

#include <cmath>

#include "dunvarra/Config.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/NumberText.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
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
            // The base multiplier and the bonus are added as fractions and cut, not rounded, to a
            // whole percent: a sum of 1.759 gives 175.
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
    // Zero means not subscribed; the check keeps a repeated enable from adding a second listener.
    if (_goldListener == 0)
        _goldListener = UserData::OnChangedGoldEvent().AddListener(
            [this](const Engine::BigInt& gold) { UpdateCostAvailable(gold); });
    // The slot can be enabled before the user data is ready; the texts then wait for a later
    // UpdateInfo, such as the one in Start.
    if (UserData::Initialized()) UpdateInfo();
}

void UI_UpgradeSlot::OnDisable() {
    // The listener captures this slot, so it must not stay subscribed while the slot is disabled.
    // Zeroing the id lets the next OnEnable subscribe again.
    if (_goldListener != 0) UserData::OnChangedGoldEvent().RemoveListener(_goldListener);
    _goldListener = 0;
    // A hold cut off by disabling must not go on buying when the slot is enabled again.
    _isPressingLvupBtn = false;
}

void UI_UpgradeSlot::UpdateInfo() {
    if (TMP_CostAmount != nullptr)
        TMP_CostAmount->SetText(Common::NumberText::Amount(UserData::GetUpgradeCost(_upgCate)));
    UpdateCostAvailable(UserData::Currency().Gold());
    if (TMP_CurLevel != nullptr)
        TMP_CurLevel->SetText(Common::NumberText::Level(UserData::GetCurLevel(_upgCate)));
    const SlotTexts keys = TextsOf(_upgCate);
    // A bound player's own stat is shown; without a player it comes from the user data.
    const Battle::UnitStat stat = _player ? _player->Stat() : UserData::GetPlayerStat();
    if (TMP_Title != nullptr) TMP_Title->SetText(Kelvaro::Statics::ExtensionMethod::Locale(keys.title));
    if (TMP_Effect != nullptr)
        TMP_Effect->SetText(*keys.effect == '\0' ? std::string()
                                                 : Kelvaro::Statics::ExtensionMethod::Locale(
                                                       keys.effect, EffectValue(_upgCate, stat)));
}

void UI_UpgradeSlot::UpdateCostAvailable(const Engine::BigInt& curGold) {
    if (TMP_CostAmount == nullptr) return;
    // Gold exactly equal to the cost counts as enough.
    const bool affordable = curGold >= UserData::GetUpgradeCost(_upgCate);
    TMP_CostAmount->SetColor(affordable ? Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                        : TorvinExtension::ParseColor_Hex(Config::Color_RedError));
}

void UI_UpgradeSlot::AfterPurchase() {
    UpdateInfo();
    // Set after failed attempts too, so a hold without enough gold also retries at this interval
    // and not on every frame.
    levelUpWaitTimer = levelUpIntervalTime;
}

void UI_UpgradeSlot::LevelUp(bool showErrorToastPopup) {
    // The player's stat is applied again before AfterPurchase, because UpdateInfo reads the effect
    // value from the player.
    if (UserData::TryUpgradeStat(_upgCate, showErrorToastPopup) && _player) _player->ReApplyStat();
    AfterPurchase();
}

int UI_UpgradeSlot::LevelUpMany(int count) {
    const int bought = UpgradePurchase::TryUpgradeStatMany(_upgCate, count);
    if (bought > 0 && _player) _player->ReApplyStat();
    AfterPurchase();
    return bought;
}

void UI_UpgradeSlot::PressingLevelUpBtn() {
    _isPressingLvupBtn = true;
    // Each press starts as a possible click; the first hold step in Update sets the flag again.
    isSpeedLevelupEnabled = false;
    PlayLevelUpEffect();
}

void UI_UpgradeSlot::ReleseLevelUpBtn() {
    _isPressingLvupBtn = false;
}

void UI_UpgradeSlot::OnButtonEvent(Engine::UI::Button& button) {
    if (&button != BTN_Upgrade) return;
    // Once a hold has made a step, the click event of that same press buys nothing more.
    if (!isSpeedLevelupEnabled) LevelUp(true);
}

int UI_UpgradeSlot::HoldStepCount() const {
    if (_pressingBtnTimer <= _autoLevelUpWaitingTime) return 0;
    // Counts whole seconds past SpeedUpOffset, and a hold shorter than that gives 0. At 2.3
    // seconds past it n is 2, so the count becomes 100 if the cap allows.
    const int n = std::max(0, static_cast<int>(_pressingBtnTimer - SpeedUpOffset));
    // Tenfold per further second, up to the cap; past it the count stays at the cap instead of
    // wrapping round as a 32-bit power of ten would.
    int count = 1;
    for (int i = 0; i < n && count < MaxStepCount; ++i)
        count *= 10;
    // The last multiplication can overshoot: with a cap of 500 the count would run 1, 10, 100,
    // 1000 and is cut back to 500 here.
    return std::min(count, MaxStepCount);
}

void UI_UpgradeSlot::Update() {
    const float dt = Engine::Time::DeltaTime();
    // Without a press the timer returns to zero, so each new hold waits the full delay again.
    _pressingBtnTimer = _isPressingLvupBtn ? _pressingBtnTimer + dt : 0.0f;
    if (levelUpWaitTimer > 0.0f) levelUpWaitTimer -= dt;
    // Uses the same threshold as HoldStepCount, so the count below isn't the 0 of a hold that is
    // still too short.
    if (_pressingBtnTimer > _autoLevelUpWaitingTime && levelUpWaitTimer <= 0.0f) {
        const int count = HoldStepCount();
        // One purchase of what the gold affords, whatever the count; nothing affordable costs nothing.
        if (count == 1)
            LevelUp(false);
        else if (count > 1)
            LevelUpMany(count);
        // Set whether or not anything was bought, so a hold without enough gold also suppresses
        // the click.
        isSpeedLevelupEnabled = true;
        PlayLevelUpEffect();
    }
}

void UI_UpgradeSlot::PlayLevelUpEffect() {
    if (_player) _player->CreateEffect(LevelUpEffect, Engine::Vector3{0.0f});
}

}  // namespace Dunvarra::UI
