/*
 * Fires one shot at the target, then shifts the new bullet sideways to the hand whose turn it is.
 * A failed aim or a null bullet returns before the flip, so the same hand is still due next time.
 */
#include "dunvarra/battle/weapon/SKO_BA_RV.h"

#include "dunvarra/TorvinExtension_Vectors.h"
#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/EffectInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

using Kelvaro::Statics::BulletInfo;
using Kelvaro::Statics::EffectInfo;

SKO_BA_RV::SKO_BA_RV() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_RV) {}

void SKO_BA_RV::DoSkill(Unit* hostUnit, Unit* aimingTargetUnit) {
    if (!TakeAim(hostUnit, aimingTargetUnit)) return;
    Bullet* bullet = hostUnit->CreateBullet(BulletInfo::B_Pistol, aimingTargetUnit);
    if (bullet == nullptr) return;
    const float turn = _isLeftTurn ? 90.0f : -90.0f;
    _isLeftTurn = !_isLeftTurn;
    // A quarter turn of the facing gives the sideways direction, scaled to 0.2 units. Just x and z
    // are applied, so the bullet keeps its height.
    const Engine::Vector3 side = TorvinExtension::RotateYAxis(hostUnit->LookVector(), turn) * HandOffset;
    Engine::Transform& t = bullet->GetTransform();
    t.SetPosition(t.Position() + Engine::Vector3(side.x, 0.0f, side.z));
    bullet->CreateEffect(EffectInfo::FX_PistolMuzzle, Engine::Vector3(0.0f), Engine::Vector3(0.0f));
}

}  // namespace Dunvarra::Battle
