#pragma once

#include <functional>

#include "dunvarra/common/BehaviourBase.h"
#include "dunvarra/common/GameTimer.h"
#include "engine/Color.h"
#include "engine/Object.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Image;
}

namespace Dunvarra::Battle {

/// A radial gauge that fills over a given battle time while it follows a unit on the HUD, then
/// reports the end (units show their revive countdown with it). Template "Prefabs/UIs/CircularGuage".
class CircularGuage : public Common::BehaviourBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIs/CircularGuage";

    CircularGuage() = default;
    explicit CircularGuage(Engine::UI::Image* guage);

    Common::GameTimer& Timer() { return _timer; }
    Engine::Transform* FollowTarget() const { return _followTarget.Get(); }
    void SetFollowTarget(Engine::Transform* target);
    float OffsetY() const { return _offsetY; }
    void SetOffsetY(float offset) { _offsetY = offset; }
    bool Visible() const;
    void SetVisible(bool visible);
    Engine::Color Color() const;
    void SetColor(const Engine::Color& color);
    /// Called when the gauge has filled.
    std::function<void()> OnFinished;

    /// Shows the gauge and fills it over `alarmTime` seconds of battle time.
    void StartGuage(float alarmTime);
    void StopGuage();
    /// The alarm: OnFinished, then hidden.
    void FinishGuage();
    /// Onto the followed unit's point on the HUD, OffsetY higher.
    void UpdatePosition();

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Image> _img_guage;
    Engine::Ref<Engine::Transform> _followTarget;
    Common::GameTimer _timer;
    float _offsetY = 0.0f;
    Engine::ListenerId _alarmListener = 0;
};

}  // namespace Dunvarra::Battle
