#pragma once

#include "dunvarra/common/E_UpgradeCategory.h"
#include "dunvarra/ui/UI_UpgradeSlot_Base.h"
#include "dunvarra/ui/UpgradeHold.h"
#include "engine/BigInt.h"
#include "engine/Event.h"

namespace Dunvarra::Battle {
class Player;
}

namespace Dunvarra::UI {

/// One stat of the upgrade page: its value, level and price, bought per tap or while held. The
/// hold's steps are `UpgradeHold`'s with this slot's timings: one level every 0.1 s after half a
/// second, ten per step from 2.5 s on, a hundred from 3.5 s, and so on; each step buys what the
/// gold affords of its count in one purchase, so a frame's work does not grow with the count. The
/// click that ends such a hold buys nothing.
class UI_UpgradeSlot : public UI_UpgradeSlot_Base {
public:
    static constexpr UpgradeHold::Timing HoldTiming{0.5f, 1.5f, 0.1f};
    static constexpr const char* LevelUpEffect = "FX_LevelUp_Small";

    void Bind(Common::E_UpgradeCategory category, Battle::Player* player);
    Common::E_UpgradeCategory UpgCate() const { return _upgCate; }

    /// Puts the price, level, title and effect texts.
    void UpdateInfo();
    /// The price in white when `curGold` pays it, else in the error red.
    void UpdateCostAvailable(const Engine::BigInt& curGold);
    /// Buys one level (the not-enough-gold toast when `showErrorToastPopup`).
    void LevelUp(bool showErrorToastPopup);
    /// Buys up to `count` levels in one purchase, as many as the gold affords; the levels bought.
    int LevelUpMany(int count);
    /// The button's pointer down and up.
    void PressingLevelUpBtn();
    void ReleseLevelUpBtn();
    void OnButtonEvent(Engine::UI::Button& button) override;

    bool IsPressing() const { return _hold.IsPressing(); }
    /// The count the next hold step asks for (0 before the hold repeats).
    int HoldStepCount() const { return _hold.HoldStepCount(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlayLevelUpEffect();

    Common::E_UpgradeCategory _upgCate = Common::E_UpgradeCategory::None;
    Engine::Ref<Battle::Player> _player;
    UpgradeHold _hold{HoldTiming};
    Engine::ListenerId _goldListener = 0;
};

}  // namespace Dunvarra::UI
