#include "dunvarra/battle/weapon/WeaponSwap.h"

#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/SoundManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/GameObject.h"
#include "kelvaro/statics/RemoteConfig.h"

namespace Dunvarra::Battle {

WeaponSwap* WeaponSwap::Of(const Player* player) {
    return player != nullptr ? player->GetGameObject().GetComponent<WeaponSwap>() : nullptr;
}

void WeaponSwap::Start() {
    _swapWeaponTimer.SetRepeat(false);
    _swapWeaponTimer.SetAlarmTime(
        Kelvaro::Statics::RemoteConfig::GetFloat(Kelvaro::Statics::RemoteConfig::WeaponSwapCoolTime));
}

void WeaponSwap::Update() {
    _swapWeaponTimer.ElapsedTime(TimeManager::deltaTime());
}

float WeaponSwap::RemainCoolTimeRate() const {
    // Without a cool time (a missing or unreadable setting) the timer reports no progress at all;
    // taken literally that would refuse every swap for good, so no cool time means no waiting.
    if (_swapWeaponTimer.AlarmTime() <= 0.0f) return 0.0f;
    return 1.0f - _swapWeaponTimer.ElapsedRate();
}

WeaponSwap::Result WeaponSwap::TrySwap() {
    if (!IsReady()) return Result::CoolingDown;
    if (Common::UserData::GetEquippedWeaponCount() <= 1) return Result::NeedTwoWeapons;
    if (Player* player = GetGameObject().GetComponent<Player>()) player->SwapToNextWeapon();
    if (const SO_ConfigData* config = Common::LocalDataManager::SO_Config())
        Common::SoundManager::Shared()->PlaySfx(config->SFX_ChangeWeapon, 1.0f, 1.0f);
    _swapWeaponTimer.ReStartTimer();
    return Result::Swapped;
}

}  // namespace Dunvarra::Battle
