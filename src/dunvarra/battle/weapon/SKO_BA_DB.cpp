/*
 * Plays a melee swing: aim, lunge unless the host is being moved by hand, then hit box, bash
 * effect and sound. Lunge runs before the hit box is made and limits the step by the weapon's
 * BattleRange. The swing side is kept between uses and flips after the effect is chosen, so the
 * first swing uses FX_Bash_R.
 */
#include "dunvarra/battle/weapon/SKO_BA_DB.h"

#include <glm/geometric.hpp>

#include "dunvarra/battle/unit/Unit.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/EffectInfo.h"
#include "kelvaro/statics/SkillInfo.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Dunvarra::Battle {

using Kelvaro::Statics::EffectInfo;

namespace {

// Vectors this close count as equal: a step toward a target exactly ahead, up to rounding.
bool NearlyEqual(const Engine::Vector3& a, const Engine::Vector3& b) {
    const Engine::Vector3 d = a - b;
    // Compares squared lengths, so the vectors may differ by up to about 0.00001 units.
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

SKO_BA_DB::SKO_BA_DB() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_RV) {}

void SKO_BA_DB::DoSkill(Unit* hostUnit, Unit* aimingTargetUnit) {
    if (!TakeAim(hostUnit, aimingTargetUnit)) return;
    if (!hostUnit->IsManualMoving()) Lunge(*hostUnit, aimingTargetUnit);
    hostUnit->CreateBullet(Kelvaro::Statics::BulletInfo::B_Blade_HitBox, hostUnit->LookVector(),
                           Engine::Vector3(0.0f));
    hostUnit->CreateEffect(_isLeftTurn ? EffectInfo::FX_Bash_L : EffectInfo::FX_Bash_R,
                           Engine::Vector3(0.0f));
    _isLeftTurn = !_isLeftTurn;
    PlaySfx("Sounds/SFX/Sword Swing 3_1", 1.0f, Engine::Random::Range(0.8f, 1.2f));
}

void SKO_BA_DB::Lunge(Unit& host, const Unit* target) const {
    const Engine::Vector3 position = host.GetTransform().Position();
    const Engine::Vector3 look = host.LookVector();
    if (target == nullptr) {
        host.MoveToDest(position + look * StepWithoutTarget);
        return;
    }
    const BattleWeapon* weapon = Weapon();
    const float battleRange =
        weapon != nullptr && weapon->Info() != nullptr ? weapon->Info()->BattleRange : 0.0f;
    // With BattleRange 1 and a target 5 units ahead, reach is 4 units away and the 1.5-unit lunge
    // wins; with the target 2 units ahead, the host stops at reach, 1 unit on.
    const Engine::Vector3 near = position + look * LungeLength;
    Engine::Vector3 reach = target->GetTransform().Position() - look * battleRange;
    reach.y = position.y;
    if (glm::length(near - position) <= glm::length(reach - position)) {
        host.MoveToDest(near);
        return;
    }
    const Engine::Vector3 step = reach - position;
    // A target already inside the range puts reach behind the host, so the direction check fails
    // and the host stays put. The length test comes first because a zero step cannot be
    // normalized.
    if (glm::dot(step, step) > 0.0f && NearlyEqual(glm::normalize(step), look)) host.MoveToDest(reach);
}

}  // namespace Dunvarra::Battle
