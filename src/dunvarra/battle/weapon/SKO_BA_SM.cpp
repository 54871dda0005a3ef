/*
 * Fires one bullet in a randomly turned direction and moves it to the hand whose turn it is. The
 * hand flips once a bullet exists, so a failed aim or creation does not use up a turn.
 */
#include "dunvarra/battle/weapon/SKO_BA_SM.h"

#include "dunvarra/TorvinExtension_Vectors.h"
#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

SKO_BA_SM::SKO_BA_SM() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_RV) {}

void SKO_BA_SM::DoSkill(Unit* hostUnit, Unit* aimingTargetUnit) {
    if (!TakeAim(hostUnit, aimingTargetUnit)) return;
    const Engine::Vector3 look = hostUnit->LookVector();
    const Engine::Vector3 scattered =
        TorvinExtension::RotateYAxis(look, Engine::Random::Range(-Spread, Spread));
    Bullet* bullet =
        hostUnit->CreateBullet(Kelvaro::Statics::BulletInfo::B_Pistol, scattered, Engine::Vector3(0.0f));
    if (bullet == nullptr) return;
    const float turn = _isLeftTurn ? 90.0f : -90.0f;
    _isLeftTurn = !_isLeftTurn;
    // The hand offset is turned from the unscattered facing, so the random spread changes where
    // the bullet flies but not how far sideways it starts.
    const Engine::Vector3 side = TorvinExtension::RotateYAxis(look, turn) * HandOffset;
    Engine::Transform& t = bullet->GetTransform();
    t.SetLocalPosition(t.LocalPosition() + Engine::Vector3(side.x, 0.0f, side.z));
}

}  // namespace Dunvarra::Battle
