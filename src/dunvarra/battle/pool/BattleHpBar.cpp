/*
 * Runs one pooled health bar from StartShow to Hide. The bar keeps its unit's hash rather than a
 * pointer, and LateUpdate looks the unit up again before it updates the fill and the position. The
 * time-out, the unit's death and a direct call all end in Hide, which stops the timer, switches
 * the object off, runs the callback and returns the bar to its pool, in that order.
 */
#include "dunvarra/battle/pool/BattleHpBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/hud/HudProjection.h"
#include "dunvarra/battle/pool/PoolBase.h"
#include "dunvarra/battle/stage/BattleRegistry.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Dunvarra::Battle {

BattleHpBar::BattleHpBar() {
    _hideTimer.SetRepeat(false);
    // The listener holds this bar's address, so the bar must stay where it was built for as long
    // as its timer can ring.
    _hideTimer.AddAlarmListener([this] { Hide(); });
}

std::string_view BattleHpBar::PoolName(E_HpBarType type) {
    switch (type) {
        case E_HpBarType::PlayerHPBar:
            return "PlayerHPBar";
        case E_HpBarType::AllyHPBar:
            return "AllyHPBar";
        case E_HpBarType::EnemyHPBar:
            break;
    }
    return "EnemyHPBar";
}

void BattleHpBar::Bind(Engine::UI::Image* hpGuage, Engine::UI::RectTransform* frame) {
    _hpGuage = hpGuage;
    _rectTransform = frame;
}

float BattleHpBar::HpRate() const {
    return _hpRate;
}

namespace {
void SetFill(Engine::UI::Image* fill, float rate) {
    if (fill == nullptr) return;
    Engine::Transform& t = fill->GetTransform();
    Engine::Vector3 scale = t.LocalScale();
    scale.x = rate;
    t.SetLocalScale(scale);
}
}  // namespace

void BattleHpBar::StartShow(int hostUnitHash, int width, float turnOffTime, HideCallback onHide) {
    _hostUnitHash = hostUnitHash;
    _hpRate = 1.0f;
    SetFill(_hpGuage.Get(), _hpRate);
    GetGameObject().SetActive(true);
    if (Engine::UI::RectTransform* frame = _rectTransform.Get())
        frame->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal,
                                         static_cast<float>(width < 0 ? DefaultWidth : width));
    // Stored even when it is 0: RefreshTurnOffTime reads an alarm time of 0 as a bar without a
    // time-out, and a reused bar must not keep the previous unit's value.
    _hideTimer.SetAlarmTime(turnOffTime);
    if (turnOffTime > 0.0f) _hideTimer.StartTimer(turnOffTime);
    if (onHide) _onHide = std::move(onHide);
}

void BattleHpBar::RefreshTurnOffTime(float turnOffTime) {
    if (turnOffTime == 0.0f || _hideTimer.AlarmTime() == 0.0f) {
        _hideTimer.Stop();
        return;
    }
    // A hit can lengthen the time left but not shorten it: with 2 s left a refresh of 1.5 keeps 2,
    // with 0.5 s left it gives 1.5.
    _hideTimer.StartTimer(std::max(_hideTimer.RemainTime(), turnOffTime));
}

void BattleHpBar::UpdateHpRate(Unit* host) {
    // A unit with 150 of 200 health fills 0.75 of the bar. NaN has to be tested first below, since
    // comparisons with it are false and std::min(NaN, 1) would hand NaN on to the scale.
    const float rate = host == nullptr || !host->IsAlive()
                           ? 0.0f
                           : TorvinExtension::EstimateRate(host->Hp(), host->Stat().MaxHp);
    // A unit without maximum health rates NaN, one above it -1 (logged there): an empty and a
    // full bar rather than a vanished or mirrored fill.
    _hpRate = std::isnan(rate) ? 0.0f : rate < 0.0f ? 1.0f : std::min(rate, 1.0f);
    SetFill(_hpGuage.Get(), _hpRate);
}

void BattleHpBar::UpdatePosition(Unit* host) {
    if (!_isFollowHostPosition || host == nullptr || !host->IsAlive()) return;
    const Engine::Camera* camera = HudProjection::BattleCamera();
    if (camera == nullptr) return;
    const bool isPlayer = BattleRegistry::Shared()->PlayerHash() == _hostUnitHash;
    GetTransform().SetLocalPosition(HudProjection::WorldToHud(
        *camera, GetTransform(), host->T_OverHead()->Position(), {0.0f, isPlayer ? -PlayerBarDrop : 0.0f}));
}

void BattleHpBar::Hide() {
    _hideTimer.Stop();
    GetGameObject().SetActive(false);
    if (_onHide) {
        // Taken out before the call: the bar is called back once, even if the callback hides it.
        HideCallback onHide = std::move(_onHide);
        _onHide = nullptr;
        // Runs before the bar goes back to its pool, while the stored hash still names the unit
        // that was shown.
        onHide(_hostUnitHash);
    }
    if (_ownPool != nullptr) _ownPool->Return(*this);
}

void BattleHpBar::LateUpdate() {
    // Can run the constructor's listener, and with it Hide, before it returns; hence the check on
    // the next line.
    _hideTimer.ElapsedTime(TimeManager::deltaTime());
    if (!GetGameObject().ActiveSelf()) return;  // the time-out hid it
    BattleRegistry* registry = BattleRegistry::SharedOrNull();
    Unit* host = registry != nullptr ? registry->GetUnitByHash(_hostUnitHash) : nullptr;
    // With the flag off, a bar whose unit is dead or gone stays up: its fill drops to 0 and its
    // position no longer changes.
    if (_isHideOnHostDead && (host == nullptr || !host->IsAlive())) {
        Hide();
        return;
    }
    UpdateHpRate(host);
    UpdatePosition(host);
}

}  // namespace Dunvarra::Battle
