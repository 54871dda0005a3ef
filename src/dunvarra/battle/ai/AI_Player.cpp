/*
 * Plays the character on the player's behalf, depending on the battle phase, the joystick, skill
 * aiming and auto mode. In battle it refreshes the target, then lets SkillCheck and MoveCheck act
 * if the player is not in control, and BasicAttackCheck closes the frame. Ranges and cooldowns
 * come from the current weapon's record, with the unit's own stats as the fallback in the move and
 * attack checks. An attack comes back through DoBasicAttackAI, which starts the weapon's cooldown
 * and strikes with it.
 */
#include "dunvarra/battle/ai/AI_Player.h"

#include <algorithm>

#include "dunvarra/TorvinExtension_Vectors.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/weapon/BattleSkillPreview.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "dunvarra/battle/weapon/WeaponSwap.h"
#include "dunvarra/common/UserData.h"
#include "engine/Transform.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Dunvarra::Battle {

using TorvinExtension::MagnitudeIsShorterThan;

namespace {

// Null without a weapon or without its record; callers have to handle both cases.
const Kelvaro::Statics::WeaponInfo* WeaponRecord(const Player& player) {
    BattleWeapon* weapon = player.GetCurWeapon();
    return weapon != nullptr ? weapon->Info() : nullptr;
}

}  // namespace

// A BA_CoolTime of 1.2 with a bonus of 0.5 gives 1.2 / 1.5 = 0.8. A negative bonus counts as 0, so
// the result is never longer than the weapon's own cooldown.
float AI_Player::WeaponCoolTime(const Kelvaro::Statics::WeaponInfo& weapon, const Unit& unit) {
    // The attack-speed upgrade raises the weapon's rate by the share its slot shows.
    return weapon.BA_CoolTime / (1.0f + std::max(0.0f, unit.Stat().AtkSpdRate_Add));
}

float AI_Player::BasicAttackStateLock(float basicAttackCoolTime) {
    return std::min(std::max(0.2f, basicAttackCoolTime * 0.5f), basicAttackCoolTime);
}

void AI_Player::InitAI(Unit* unit) {
    UnitAIBase::InitAI(unit);
    // Stays null if the unit is not a Player, and UpdateAI_Alive then does nothing.
    _hostPlayer = dynamic_cast<Player*>(unit);
}

void AI_Player::UpdateAimingTarget() {
    BattleManager* manager = BattleManager::Shared();
    Unit* host = _hostUnit.Get();
    if (manager == nullptr || host == nullptr) return;
    _curAimingTarget = manager->GetNearestEnemy(host->GetTransform().Position());
}

bool AI_Player::IsJoystickHeld() const {
    const Player* player = _hostPlayer.Get();
    return player != nullptr && player->IsManualMoving();
}

void AI_Player::UpdateAI_Alive() {
    BattleManager* manager = BattleManager::Shared();
    Player* player = _hostPlayer.Get();
    if (manager == nullptr || player == nullptr) return;
    // Between waves an idle player is sent onward at double speed. With the joystick held this
    // block is passed over, and the phase check below ends the update.
    if (manager->Phase() == E_GamePhase::BATTLE_WAITING_NEXT_WAVE) {
        if (!IsJoystickHeld()) {
            if (player->IsIdle()) {
                player->DoStageSkipState();
                player->State_MoveSpeedMult = 2.0f;
            }
            return;
        }
    }
    if (manager->Phase() != E_GamePhase::BATTLE) return;
    UpdateInBattle();
}

void AI_Player::UpdateInBattle() {
    BattleManager* manager = BattleManager::Shared();
    // The base timers are advanced only here, so attack cooldowns and rests stand still outside
    // the BATTLE phase.
    UnitAIBase::UpdateAI_Alive();
    // The player aims anew each frame instead of keeping a target until the periodic search.
    UpdateAimingTarget();
    const BattleSkillPreview* preview = manager->SkillPreviewManager();
    const bool aiming = preview != nullptr && preview->IsCasting();
    if (!aiming && !IsJoystickHeld()) {
        if (manager->IsAuto()) {
            SkillCheck();
            MoveCheck();
        } else if (BattleManager::CurStage() > 1) {
            // Without auto mode the character still walks to enemies by itself, but only from
            // stage 2 on.
            MoveCheck();
        }
    }
    // Outside the condition above, so basic attacks also go on while the joystick is held or a
    // skill is being aimed.
    BasicAttackCheck();
}

void AI_Player::SkillCheck() {
    Player* player = _hostPlayer.Get();
    Unit* target = _curAimingTarget.Get();
    BattleWeapon* weapon = player->GetCurWeapon();
    if (target == nullptr || weapon == nullptr || weapon->Info() == nullptr) return;
    const Kelvaro::Statics::WeaponInfo& info = *weapon->Info();
    // Out of the weapon's attack range neither a skill nor the weapon swap below is tried.
    if (!MagnitudeIsShorterThan(target->GetTransform().Position() - player->GetTransform().Position(),
                                info.AtkRange))
        return;
    const std::string* ids[] = {&info.Sk1_Id, &info.Sk2_Id, &info.Sk3_Id};
    for (int i = 0; i < 3; ++i) {
        // Slots are tried in order and the first ready one wins: with slot 0 cooling down and
        // slots 1 and 2 ready, slot 1 is used. Slots without an id are skipped.
        if (ids[i]->empty() || weapon->GetSkillRemainCoolTime(i) != 0.0f) continue;
        player->TryDoWeaponSkill(i, Engine::Vector3(0.0f));
        // One attempt per frame, whether or not the skill was carried out.
        return;
    }
    // With no skill ready the auto mode swaps weapons, paced by the player's swap cool-down (the
    // same one the HUD's swap button asks), so it swaps alike with or without a HUD.
    WeaponSwap* swap = WeaponSwap::Of(player);
    // A swap needs a second equipped weapon and must not cut into a skill that is still running.
    if (swap == nullptr || player->IsSkillState() || Common::UserData::GetEquippedWeaponCount() < 2 ||
        !swap->IsReady())
        return;
    swap->TrySwap();
}

void AI_Player::MoveCheck() {
    Player* player = _hostPlayer.Get();
    if (IsResting() || IsJoystickHeld()) return;
    Unit* target = _curAimingTarget.Get();
    if (target == nullptr) {
        // The last enemy may vanish in mid-walk; without this the player would stay in the moving
        // state.
        if (player->IsMoving()) {
            player->SetIsMoving(false);
            player->DoIdle();
        }
        return;
    }
    // A multiplier of 0 holds the player in place, so the movement state is left untouched.
    if (player->State_MoveSpeedMult == 0.0f) return;
    const Kelvaro::Statics::WeaponInfo* record = WeaponRecord(*player);
    const float battleRange = record != nullptr ? record->BattleRange : player->Stat().BattleRange;
    Engine::Vector3 d = target->GetTransform().Position() - player->GetTransform().Position();
    d.y = 0.0f;
    if (!MagnitudeIsShorterThan(d, battleRange)) {
        player->SetIsMoving(player->TryMoveToTargetWithMoveSpeed(target->GetTransform(), -999.9f));
    } else {
        player->SetIsMoving(false);
        player->DoIdle();
    }
}

void AI_Player::BasicAttackCheck() {
    Player* player = _hostPlayer.Get();
    Unit* target = _curAimingTarget.Get();
    // Being idle is required, so an attack does not interrupt a walk, a skill or another attack.
    if (!IsBasicAttackReady() || !player->IsIdle() || target == nullptr) return;
    const Kelvaro::Statics::WeaponInfo* record = WeaponRecord(*player);
    const float atkRange = record != nullptr ? record->AtkRange : player->Stat().AtkRange;
    // Unlike in MoveCheck, the height difference counts in this distance.
    if (!MagnitudeIsShorterThan(target->GetTransform().Position() - player->GetTransform().Position(),
                                atkRange))
        return;
    const float coolTime =
        record != nullptr ? WeaponCoolTime(*record, *player) : player->BasicAttackCoolTime();
    // The lock is worked out from the shortened cooldown, so attack-speed bonuses shorten it as
    // well, down to its lower limit.
    player->TryDoBasicAttack(BasicAttackStateLock(coolTime));
}

void AI_Player::DoBasicAttackAI() {
    // The base starts the unit's own cooldown first, and the weapon's replaces it below. Without a
    // weapon record the base cooldown stands and no weapon attack is made.
    UnitAIBase::DoBasicAttackAI();
    Player* player = _hostPlayer.Get();
    if (player == nullptr) return;
    BattleWeapon* weapon = player->GetCurWeapon();
    if (weapon == nullptr || weapon->Info() == nullptr) return;
    // A cool-down of no length would leave the timer without an alarm, never ready again.
    if (weapon->Info()->BA_CoolTime > 0.0f)
        _basicAttackTimer.StartTimer(WeaponCoolTime(*weapon->Info(), *player));
    else
        _basicAttackTimer.Stop();
    // The target is read at the moment of the strike and may be null by then.
    weapon->DoBasicAttack(player, _curAimingTarget.Get());
}

}  // namespace Dunvarra::Battle
