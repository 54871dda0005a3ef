#pragma once

#include <string>
#include <vector>

#include "dunvarra/battle/unit/PlayerBasicWeapon.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Event.h"

namespace Dunvarra::Battle {

class AI_Player;
class BattleSummonAlignManager;

/// The user's character: placed in the scene (not pooled), stats from the user data, the user's
/// equipped weapons, death ends the stage.
class Player : public Unit {
public:
    ~Player() override;

    /// Once, when the scene starts: the "Player" record, default properties, weapons, level-ups.
    void InitPlayerInfo();
    void SetDefaultPlayerProperties();
    /// Wears `newSkin` (hiding the old one) under the player at 1.2 times its size.
    void ChangeSkin(CharacterSkin* newSkin);
    /// The stat becomes the user data's current player stat.
    void ReApplyStat();
    void LevelUpProc(int level);
    void RefreshEquippedWeapon();
    void SetUpPlayerWeapons(const std::vector<std::string>& weaponIds);
    /// Fails when not state-changeable and not forced, or for a slot that does not exist.
    bool SwapWeapon(int weapIndex, bool force);
    void SwapToNextWeapon();
    /// Weapon skills come with the full weapon; until then this refuses every skill.
    bool TryDoWeaponSkill(int index, const Engine::Vector3& lookVectorOverride);
    float GetSkillCoolTime_ElapsedRate(int skillIndex) const;

    BattleSummonAlignManager* SummonAlignManager() const { return _summonAlignManager.Get(); }
    /// Editor-set: the formation of the player's summons.
    void SetSummonAlignManager(BattleSummonAlignManager* manager);

    const std::vector<PlayerBasicWeapon>& WeaponSlots() const { return _weaponSlots; }
    const PlayerBasicWeapon* CurWeapon() const;
    int CurWeaponIndex() const { return _curWeaponIndex; }

    void Release() override {}
    void ResetUnit(const Engine::Vector3& startPos, const Engine::Vector3& lookVector) override;
    void DeadProc() override;
    const PlayerBasicWeapon* GetCurWeapon() const override;

private:
    Engine::Ref<BattleSummonAlignManager> _summonAlignManager;
    std::vector<PlayerBasicWeapon> _weaponSlots;
    int _curWeaponIndex = -1;
    Engine::ListenerId _levelListener = 0;
};

}  // namespace Dunvarra::Battle
