/*
 * Runs a countdown gauge on the HUD. StartGuage shows it and starts the timer, LateUpdate advances
 * the timer, copies its rate to the image and moves the gauge to its target, and the timer's alarm
 * ends in FinishGuage. Start and StartGuage share one alarm subscription, whichever comes first,
 * and OnDestroy removes it.
 */
#include "dunvarra/battle/hud/CircularGuage.h"

#include "dunvarra/battle/hud/HudProjection.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"

namespace Dunvarra::Battle {

CircularGuage::CircularGuage(Engine::UI::Image* guage) : _img_guage(guage) {}

void CircularGuage::SetFollowTarget(Engine::Transform* target) {
    _followTarget = target;
}

bool CircularGuage::Visible() const {
    return GetGameObject().ActiveSelf();
}

void CircularGuage::SetVisible(bool visible) {
    GetGameObject().SetActive(visible);
}

Engine::Color CircularGuage::Color() const {
    const Engine::UI::Image* gauge = _img_guage.Get();
    return gauge != nullptr ? gauge->GetColor() : Engine::Color::White();
}

void CircularGuage::SetColor(const Engine::Color& color) {
    if (Engine::UI::Image* gauge = _img_guage.Get()) gauge->SetColor(color);
}

void CircularGuage::Start() {
    if (_alarmListener == 0) _alarmListener = _timer.AddAlarmListener([this] { FinishGuage(); });
    // Hides an idle gauge only; one started before this point has a running timer and stays on
    // screen.
    if (_timer.TimeOver()) SetVisible(false);
}

void CircularGuage::StartGuage(float alarmTime) {
    // A gauge may be started before its first frame, when Start has not subscribed yet.
    if (_alarmListener == 0) _alarmListener = _timer.AddAlarmListener([this] { FinishGuage(); });
    SetVisible(true);
    _timer.StartTimer(alarmTime);
    if (Engine::UI::Image* gauge = _img_guage.Get()) gauge->SetFillAmount(0.0f);
    UpdatePosition();
}

void CircularGuage::StopGuage() {
    // Stopping hides the gauge without calling OnFinished from here.
    _timer.Stop();
    SetVisible(false);
}

void CircularGuage::FinishGuage() {
    // The callback runs while the gauge is still shown, and the hide after it has the last word on
    // visibility.
    if (OnFinished) OnFinished();
    SetVisible(false);
}

void CircularGuage::LateUpdate() {
    _timer.ElapsedTime(TimeManager::deltaTime());
    if (Engine::UI::Image* gauge = _img_guage.Get()) gauge->SetFillAmount(_timer.ElapsedRate());
    UpdatePosition();
}

void CircularGuage::UpdatePosition() {
    const Engine::Transform* target = _followTarget.Get();
    const Engine::Camera* camera = HudProjection::BattleCamera();
    // Without a target or a battle camera the gauge keeps its last position.
    if (target == nullptr || camera == nullptr) return;
    GetTransform().SetLocalPosition(
        HudProjection::WorldToHud(*camera, GetTransform(), target->Position(), {0.0f, _offsetY}));
}

void CircularGuage::OnDestroy() {
    _timer.RemoveAlarmListener(_alarmListener);
    // Zero marks "not subscribed", the value Start and StartGuage test.
    _alarmListener = 0;
}

}  // namespace Dunvarra::Battle
