/*
 * Supplies the table that DataBase::Parse uses to decode rows into BulletInfo records.
 * RecordFields puts id and key in front of the entries listed here.
 */
#include "kelvaro/statics/BulletInfo.h"

namespace Kelvaro::Statics {

const Util::FieldTable<BulletInfo>& BulletInfo::Fields() {
    // Built on the first call and shared by later ones. A new member of the class needs an entry
    // here as well, or decoding a row will not fill it.
    static const Util::FieldTable<BulletInfo> table = RecordFields<BulletInfo>({
        {"AnchorPoint", &BulletInfo::AnchorPoint},
        {"DamageMult", &BulletInfo::DamageMult},
        {"HitBullet", &BulletInfo::HitBullet},
        {"HitFx", &BulletInfo::HitFx},
        {"IsAttatch", &BulletInfo::IsAttatch},
        {"IsCircularKnockBack", &BulletInfo::IsCircularKnockBack},
        {"KnockBack", &BulletInfo::KnockBack},
        {"KnockBackJumpAdd", &BulletInfo::KnockBackJumpAdd},
        {"LifeTime", &BulletInfo::LifeTime},
        {"LifeTimeDeadBullet", &BulletInfo::LifeTimeDeadBullet},
        {"Penetration", &BulletInfo::Penetration},
        {"PoolCapacity", &BulletInfo::PoolCapacity},
        {"PoolPath", &BulletInfo::PoolPath},
        {"Speed", &BulletInfo::Speed},
        {"StartFx", &BulletInfo::StartFx},
        {"Stun", &BulletInfo::Stun},
    });
    return table;
}

}  // namespace Kelvaro::Statics
