/*
 * Steps the host back while shots are fired by outside calls to FireSingleSkillBullet. DoSkill
 * opens the volley by setting _shotsFired to zero; each accepted call adds one, and the last ends
 * the host's state.
 */
#include "dunvarra/battle/weapon/SKO_SK_RV_1.h"

#include "dunvarra/TorvinExtension_Vectors.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

SKO_SK_RV_1::SKO_SK_RV_1() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_RV_1) {}

void SKO_SK_RV_1::DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) {
    if (!TakeAim(hostUnit, lookVector, Facing::TurnToAim)) return;
    _shotsFired = 0;
    const Engine::Vector3 destination =
        hostUnit->GetTransform().Position() - hostUnit->LookVector() * StepLength;
    StartCoroutine(CO_MoveHost(destination, StepTime));
}

void SKO_SK_RV_1::FireSingleSkillBullet(int bulletIndex) {
    Unit* host = HostUnit();
    // Once _shotsFired reaches ShotCount, further events are ignored until DoSkill resets it.
    if (bulletIndex != FireEventIndex || host == nullptr || _shotsFired >= ShotCount) return;
    const Engine::Vector3 look = host->LookVector();
    const float turn = _isLeftTurn ? 90.0f : -90.0f;
    // The flag is kept between casts; six shots are an even number, so a full volley leaves it as
    // it was.
    _isLeftTurn = !_isLeftTurn;
    const Engine::Vector3 side = TorvinExtension::RotateYAxis(look, turn) * HandOffset;
    // A host without a skin fires from its own position.
    const Engine::Vector3 muzzle =
        host->Skin() != nullptr ? host->Skin()->T_GunFire().Position() : host->GetTransform().Position();
    // Only x and z of the side offset are used, so the muzzle height stays unchanged.
    host->CreateBullet(Kelvaro::Statics::BulletInfo::B_PowerShot, look,
                       muzzle + Engine::Vector3(side.x, 0.0f, side.z));
    ++_shotsFired;
    if (_shotsFired == ShotCount) host->TerminateState();
}

}  // namespace Dunvarra::Battle
