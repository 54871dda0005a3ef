// A unit's own bullets and effects, placed at the anchor their records name.
#include <string_view>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/combat/Effect.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleSpawner.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Unit.h"
#include "dunvarra/common/LocalDataManager.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/EffectInfo.h"

namespace Dunvarra::Battle {

namespace {

// Exact comparison without a tolerance: a vector of 0.0001 on one axis already counts as set.
bool IsZero(const Engine::Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

}  // namespace

// Aims from the gun muzzle to the target's hip, using the root position of either unit that has no
// skin. The look vector is the raw difference, not a unit vector: muzzle (0, 1, 0) and hip (3, 1,
// 4) give (3, 0, 4), of length 5. Without a target it stays zero. The zero position passed on lets
// the other overload pick the spawn point from the bullet's record.
Bullet* Unit::CreateBullet(std::string_view bulletId, Unit* targetUnit) {
    Engine::Vector3 look(0.0f);
    if (targetUnit != nullptr) {
        const Engine::Vector3 muzzle = _skin ? _skin->T_GunFire().Position() : GetTransform().Position();
        const Engine::Vector3 targetHip = targetUnit->Skin() ? targetUnit->Skin()->T_HipTransform().Position()
                                                             : targetUnit->GetTransform().Position();
        look = targetHip - muzzle;
    }
    return CreateBullet(bulletId, look, Engine::Vector3(0.0f));
}

// A zero forcePosition means "use the record's anchor", so a caller cannot force a bullet to the
// exact world origin. Returns null when there is no spawner or the spawner creates nothing.
Bullet* Unit::CreateBullet(std::string_view bulletId, const Engine::Vector3& lookVectorOverride,
                           const Engine::Vector3& forcePosition) {
    BattleSpawner* spawner = BattleSpawner::Shared();
    if (spawner == nullptr) return nullptr;
    const Kelvaro::Statics::BulletInfo* info = Common::LocalDataManager::GetBulletInfo(bulletId);
    Engine::Vector3 position = forcePosition;
    if (IsZero(forcePosition)) {
        // A bullet without a record, or with an anchor name not tested below, starts at the gun
        // muzzle. A unit without a skin has no anchors and uses its own position.
        const std::string_view anchor =
            info != nullptr ? std::string_view(info->AnchorPoint) : std::string_view();
        CharacterSkin* skin = _skin.Get();
        if (skin == nullptr)
            position = GetTransform().Position();
        else if (anchor == "ROOT")
            position = skin->GetTransform().Position();
        else if (anchor == "OVERHEAD")
            position = skin->T_OverHead().Position();
        else if (anchor == "HIP")
            position = skin->T_HipTransform().Position();
        else
            position = skin->T_GunFire().Position();
    }
    Bullet* bullet = spawner->CreateBullet(bulletId, this, lookVectorOverride, position);
    if (bullet == nullptr) return nullptr;
    // Crit is rolled here, once for this bullet, from the unit's crit rate at the moment of
    // firing.
    bullet->SetIsCrit(BattleManager::RateCheck(_stat.CritRate));
    // The parent is the unit's own transform, whichever skin anchor gave the position.
    if (info != nullptr && info->IsAttatch) bullet->GetTransform().SetParent(&GetTransform());
    return bullet;
}

// Unlike bullets, an effect with an unknown or missing anchor appears at the unit's position, not
// at the muzzle. The offset is added as it stands, without being turned to the unit's facing: (0,
// 0.8, 0) raises the effect by 0.8 above its anchor.
Effect* Unit::CreateEffect(std::string_view effectID, const Engine::Vector3& offset) {
    BattleSpawner* spawner = BattleSpawner::Shared();
    if (spawner == nullptr) return nullptr;
    const Kelvaro::Statics::EffectInfo* info = Common::LocalDataManager::GetEffectInfo(effectID);
    const std::string_view anchor =
        info != nullptr ? std::string_view(info->AnchorPoint) : std::string_view();
    Engine::Vector3 position = GetTransform().Position();
    if (CharacterSkin* skin = _skin.Get()) {
        if (anchor == "OVERHEAD") position = skin->T_OverHead().Position();
        if (anchor == "GUNFIRE") position = skin->T_GunFire().Position();
        if (anchor == "HIP") position = skin->T_HipTransform().Position();
    }
    Effect* effect = spawner->CreateEffect(effectID, position + offset, LookVector());
    // Attachment needs the record, so an effect without one is still spawned but stays unparented.
    if (effect != nullptr && info != nullptr && info->IsAttatch)
        effect->GetTransform().SetParent(&GetTransform());
    return effect;
}

// The unit only forwards the shot: its AI decides what is fired, and a unit without an AI fires
// nothing.
void Unit::FireSingleBasicAttackBullet() {
    if (UnitAIBase* ai = _ai.Get()) ai->FireSingleBasicAttackBullet();
}

void Unit::FireSingleSkillBullet(int bulletIndex) {
    if (UnitAIBase* ai = _ai.Get()) ai->FireSingleSkillBullet(bulletIndex);
}

}  // namespace Dunvarra::Battle
