#include "dunvarra/battle/combat/B_LightningBall.h"

#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/BulletInfo.h"

namespace Dunvarra::Battle {

void B_LightningBall::SetHostBullet(Bullet* hostBullet) {
    _hostBullet = hostBullet;
}

void B_LightningBall::Awake() {
    if (!_hostBullet) _hostBullet = GetGameObject().GetComponent<Bullet>();
}

void B_LightningBall::Update() {
    Bullet* host = _hostBullet.Get();
    if (host == nullptr) {
        Engine::Log::Error("[B_LightningBall] HostBullet 이 Null 입니다!!!");
        // Said once: the component stays off until it is enabled again.
        SetEnabled(false);
        return;
    }
    _timer += TimeManager::deltaTime();
    // One nova per frame at most, even after a long frame.
    if (_timer > repeatNovaInterval) {
        _timer -= repeatNovaInterval;
        const Engine::Vector3 zero{0.0f};
        if (Bullet* nova =
                BulletPool::CreateBullet(Kelvaro::Statics::BulletInfo::B_LightningNova, host, zero, zero))
            nova->GetTransform().SetPosition(host->GetTransform().Position());
    }
}

}  // namespace Dunvarra::Battle
