/*
 * Fires a fan of pellets in one call, after a successful aim. The facing is read once before the
 * loop, so the pellets spread around the same direction.
 */
#include "dunvarra/battle/weapon/SKO_BA_SG.h"

#include "dunvarra/TorvinExtension_Vectors.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

SKO_BA_SG::SKO_BA_SG() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_RV) {}

void SKO_BA_SG::DoSkill(Unit* hostUnit, Unit* aimingTargetUnit) {
    if (!TakeAim(hostUnit, aimingTargetUnit)) return;
    const Engine::Vector3 look = hostUnit->LookVector();
    for (int i = 0; i < PelletCount; ++i) {
        // Integer division gives 7 / 2 = 3, so the angles run 3, 2, 1, 0, -1, -2, -3. An even
        // count would leave the fan lopsided.
        const float degree = static_cast<float>(PelletCount / 2 - i);
        // The middle pellet takes the host's own facing, untouched by a turn's rounding.
        const Engine::Vector3 direction =
            degree == 0.0f ? Engine::Vector3(0.0f) : TorvinExtension::RotateYAxis(look, degree);
        hostUnit->CreateBullet(Kelvaro::Statics::BulletInfo::B_ShotGun, direction, Engine::Vector3(0.0f));
    }
}

}  // namespace Dunvarra::Battle
