/*
 * Connects the swap button to the player's WeaponSwap without keeping any cool-down of its own.
 * Update copies the remaining share into the gauge every frame, and SwapWeapon asks for a swap and
 * turns a refusal into a toast.
 */
#include "dunvarra/battle/hud/BattleUI_SwapWeapon.h"

#include <string>

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/weapon/WeaponSwap.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/ui/PopupManager.h"
#include "engine/ui/Image.h"
#include "kelvaro/statics/ExtensionMethod.h"
#include "kelvaro/statics/Locale.h"

namespace Dunvarra::Battle {

namespace {

void Toast(std::string_view key) {
    UI::PopupManager::CreateToastPopup(Kelvaro::Statics::ExtensionMethod::Locale(key),
                                       Common::E_ItemType::NONE, "");
}

}  // namespace

BattleUI_SwapWeapon::BattleUI_SwapWeapon(Engine::UI::Image* coolTimeGuage) : _coolTimeGuage(coolTimeGuage) {}

WeaponSwap* BattleUI_SwapWeapon::PlayerSwap() {
    // Looked up afresh on each call, so the button follows whichever player the battle manager
    // holds now.
    return BattleManager::Exists() ? WeaponSwap::Of(BattleManager::Shared()->Player()) : nullptr;
}

void BattleUI_SwapWeapon::Update() {
    if (Engine::UI::Image* gauge = _coolTimeGuage.Get()) gauge->SetFillAmount(RemainCoolTimeRate());
}

float BattleUI_SwapWeapon::RemainCoolTimeRate() const {
    const WeaponSwap* swap = PlayerSwap();
    // Without a swap to ask, the gauge reads empty, the same as when the cool-down is over.
    return swap != nullptr ? swap->RemainCoolTimeRate() : 0.0f;
}

void BattleUI_SwapWeapon::SwapWeapon() {
    WeaponSwap* swap = PlayerSwap();
    if (swap == nullptr) return;
    // TrySwap decides the outcome, so the button needs no check beforehand; a successful swap
    // shows no message.
    switch (swap->TrySwap()) {
        case WeaponSwap::Result::CoolingDown:
            Toast("TOAST_ER_COOLTIME");
            break;
        case WeaponSwap::Result::NeedTwoWeapons:
            Toast("TOAST_ER_NEED2WEAPON");
            break;
        case WeaponSwap::Result::Swapped:
            break;
    }
}

}  // namespace Dunvarra::Battle
