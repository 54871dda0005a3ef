#include "dunvarra/battle/hud/BattleUI_SwapWeapon.h"

#include <string>

#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/SoundManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/PopupManager.h"
#include "engine/ui/Image.h"
#include "kelvaro/statics/ExtensionMethod.h"
#include "kelvaro/statics/Locale.h"
#include "kelvaro/statics/RemoteConfig.h"

namespace Dunvarra::Battle {

namespace {

void Toast(std::string_view key) {
    UI::PopupManager::CreateToastPopup(Kelvaro::Statics::ExtensionMethod::Locale(key),
                                       Common::E_ItemType::NONE, "");
}

}  // namespace

BattleUI_SwapWeapon::BattleUI_SwapWeapon(Engine::UI::Image* coolTimeGuage) : _coolTimeGuage(coolTimeGuage) {}

void BattleUI_SwapWeapon::Start() {
    _swapWeaponTimer.SetRepeat(false);
    _swapWeaponTimer.SetAlarmTime(
        Kelvaro::Statics::RemoteConfig::GetFloat(Kelvaro::Statics::RemoteConfig::WeaponSwapCoolTime));
}

void BattleUI_SwapWeapon::Update() {
    _swapWeaponTimer.ElapsedTime(TimeManager::deltaTime());
    if (Engine::UI::Image* gauge = _coolTimeGuage.Get()) gauge->SetFillAmount(RemainCoolTimeRate());
}

float BattleUI_SwapWeapon::RemainCoolTimeRate() const {
    // Without a cool time (a missing or unreadable setting) the timer reports no progress at all;
    // taken literally that would refuse every swap for good, so no cool time means no waiting.
    if (_swapWeaponTimer.AlarmTime() <= 0.0f) return 0.0f;
    return 1.0f - _swapWeaponTimer.ElapsedRate();
}

void BattleUI_SwapWeapon::SwapWeapon() {
    if (RemainCoolTimeRate() != 0.0f) {
        Toast("TOAST_ER_COOLTIME");
        return;
    }
    if (Common::UserData::GetEquippedWeaponCount() <= 1) {
        Toast("TOAST_ER_NEED2WEAPON");
        return;
    }
    Player* player = BattleManager::Exists() ? BattleManager::Shared()->Player() : nullptr;
    if (player != nullptr) player->SwapToNextWeapon();
    if (const SO_ConfigData* config = Common::LocalDataManager::SO_Config())
        Common::SoundManager::Shared()->PlaySfx(config->SFX_ChangeWeapon, 1.0f, 1.0f);
    _swapWeaponTimer.ReStartTimer();
}

}  // namespace Dunvarra::Battle
