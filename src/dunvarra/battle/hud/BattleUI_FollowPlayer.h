#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "engine/MathTypes.h"

namespace Engine::UI {
class RectTransform;
}

namespace Dunvarra::Battle {

/// A label that hovers over the player character (its current level, or the level-up label):
/// placed at the projection of the player's over-head point every frame, hidden when the player
/// is gone or dead, and after HideTime seconds of battle time when HideTime is above 0.
class BattleUI_FollowPlayer : public Common::BehaviourBase {
public:
    BattleUI_FollowPlayer() = default;
    /// `hudRoot` is the rectangle whose size maps screen pixels to HUD units.
    explicit BattleUI_FollowPlayer(Engine::UI::RectTransform* hudRoot);

    /// Replays the label from its start and places it.
    void Show();
    /// Over the player's head, or hidden without a living player.
    void UpdatePosition();

    void OnEnable() override;
    void LateUpdate() override;

    /// The HUD-local point of a screen point (pixels from the bottom-left), lifted by `offsetY`.
    static Engine::Vector3 ScreenToHud(Engine::Vector2 screenPoint, Engine::Vector2 cameraPixels,
                                       Engine::Vector2 hudSize, float offsetY);

    float HideTime = 2.0f;

private:
    Engine::UI::RectTransform* HudRoot() const;

    float _timer = 0.0f;
    Engine::Ref<Engine::UI::RectTransform> _hudRoot;
};

}  // namespace Dunvarra::Battle
