#pragma once

#include <string>
#include <vector>

#include "dunvarra/battle/unit/Unit.h"
#include "engine/Event.h"

namespace Kelvaro::Statics {
class WeaponInfo;
}

namespace Dunvarra::Battle {

class AI_Player;
class BattleWeapon;
class BattleSummonAlignManager;
class BattleLevelUpFXManager;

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
    /// The swap the user (or the automatic play) asks for: the next slot, then the Swap state.
    void SwapToNextWeapon();
    /// The length of the "Swap" clip, whose end terminates the state.
    static constexpr float SwapPoseTime = 0.4f;
    /// Uses skill `index` (0..2) of the current weapon, toward the aimed target when
    /// `lookVectorOverride` is zero. Refused (false, no state change) when dead, already in a skill,
    /// without a target, or while the skill cools down.
    bool TryDoWeaponSkill(int index, const Engine::Vector3& lookVectorOverride);
    float GetSkillCoolTime_ElapsedRate(int skillIndex) const;

    BattleSummonAlignManager* SummonAlignManager() const { return _summonAlignManager.Get(); }
    /// Editor-set: the formation of the player's summons.
    void SetSummonAlignManager(BattleSummonAlignManager* manager);
    /// The level-up show; found on the player's own object at set-up.
    BattleLevelUpFXManager* LevelUpFXManager() const { return _levelUpFXManager.Get(); }

    const std::vector<Engine::Ref<BattleWeapon>>& WeaponSlots() const { return _weaponSlots; }
    BattleWeapon* CurWeapon() const { return GetCurWeapon(); }
    int CurWeaponIndex() const { return _curWeaponIndex; }

    void Release() override {}
    void ResetUnit(const Engine::Vector3& startPos, const Engine::Vector3& lookVector) override;
    void DeadProc() override;
    BattleWeapon* GetCurWeapon() const override;

private:
    Engine::Ref<BattleSummonAlignManager> _summonAlignManager;
    Engine::Ref<BattleLevelUpFXManager> _levelUpFXManager;
    /// Builds one weapon model of `info` under `anchor`; null (logged) when it cannot.
    BattleWeapon* MakeWeaponModel(const Kelvaro::Statics::WeaponInfo& info, Engine::Transform* anchor);
    void SubscribeSkillEvents(BattleWeapon& weapon);
    void UnsubscribeSkillEvents();

    std::vector<Engine::Ref<BattleWeapon>> _weaponSlots;
    Engine::Ref<BattleWeapon> _curWeapon;
    int _curWeaponIndex = -1;
    std::vector<Engine::ListenerId> _skillEventListeners;
    Engine::ListenerId _levelListener = 0;
};

}  // namespace Dunvarra::Battle
