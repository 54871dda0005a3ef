#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {

class Bullet;

/// Rides on the "B_LightningBall" bullet: while the ball flies it drops a "B_LightningNova" hit
/// box where it is every repeatNovaInterval seconds of battle time.
class B_LightningBall : public Common::BehaviourBase {
public:
    static constexpr float repeatNovaInterval = 0.2f;

    /// The ball this component rides on; editor-set (found on the same object when not set).
    void SetHostBullet(Bullet* hostBullet);

    void Awake() override;
    void OnEnable() override { _timer = 0.0f; }
    void Update() override;

private:
    Engine::Ref<Bullet> _hostBullet;
    float _timer = 0.0f;
};

}  // namespace Dunvarra::Battle
