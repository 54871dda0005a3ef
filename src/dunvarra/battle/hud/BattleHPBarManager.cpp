/*
 * Gives each unit at most one health bar and keeps the map from unit hash to bar. ShowHPGuage
 * either extends the registered bar or takes one from the pool, starts it and registers it. The
 * bar gets a callback that removes its entry, so the map shrinks as bars hide. RemoveAllHpBars
 * hides them all through that same path.
 */
#include "dunvarra/battle/hud/BattleHPBarManager.h"

#include <fmt/format.h>

#include <vector>

#include "dunvarra/battle/pool/BattleHpBar.h"
#include "dunvarra/battle/pool/BattleHpBarPool.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/UnitInfo.h"

namespace Dunvarra::Battle {

bool BattleHPBarManager::Visible() const {
    return GetGameObject().ActiveSelf();
}

void BattleHPBarManager::SetVisible(bool visible) {
    GetGameObject().SetActive(visible);
}

void BattleHPBarManager::ShowHPGuage(Unit* hostUnit, float turnOffTime) {
    if (hostUnit == nullptr) return;
    const int hash = hostUnit->Hash();
    if (BattleHpBar* shown = HpBarOf(hash)) {
        // A bar the pool took back behind the registry's back (a stage's release) no longer shows
        // this unit: forget it and take a fresh one rather than extend a bar that is not there.
        if (shown->GetGameObject().ActiveSelf() && shown->HostUnitHash() == hash) {
            shown->RefreshTurnOffTime(turnOffTime);
            return;
        }
        _hpBars.erase(hash);
    }
    BattleHpBar* bar = BattleHpBarPool::GetHpBarObj(hostUnit);
    if (bar == nullptr) return;
    Engine::Transform& t = bar->GetTransform();
    // Resets the whole local transform, so nothing from the bar's earlier use shifts, turns or
    // scales it here.
    t.SetParent(&GetTransform(), false);
    t.SetLocalPosition(Engine::Vector3(0.0f));
    t.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(Engine::Vector3(1.0f));
    // A unit without info passes -1 as its width.
    const int width = hostUnit->Info() != nullptr ? hostUnit->Info()->HpBarSize : -1;
    // The callback uses the quiet removal, because the entry may already be gone. It captures this
    // manager, which must still exist when the callback runs.
    bar->StartShow(hash, width, turnOffTime, [this](int unitHash) { TryUnRegistHPGuage(unitHash); });
    RegistHPGuage(hash, bar);
}

void BattleHPBarManager::RegistHPGuage(int unitHash, BattleHpBar* hpBar) {
    if (hpBar == nullptr) {
        Engine::Log::Error("Null 인 BattleHpBar 를 Regist 하려 합니다!!");
        return;
    }
    // The first bar registered for a unit stays; a second one is logged and left out, so an old
    // entry has to be erased before a replacement is registered.
    if (_hpBars.find(unitHash) != _hpBars.end()) {
        Engine::Log::Error("이미 등록된 BattleHpBar 를 또 Regist 하려 합니다!!");
        return;
    }
    _hpBars.emplace(unitHash, hpBar);
}

bool BattleHPBarManager::TryUnRegistHPGuage(int unitHash) {
    return _hpBars.erase(unitHash) > 0;
}

void BattleHPBarManager::UnRegistHPGuage(int unitHash) {
    if (!TryUnRegistHPGuage(unitHash))
        Engine::Log::Error(fmt::format("등록되지 않은 hpBar 를 제거하려 합니다!! : unitHash={0}", unitHash));
}

void BattleHPBarManager::RemoveAllHpBars() {
    // A copy: each bar's hide callback takes its own entry out of the map.
    std::vector<BattleHpBar*> bars;
    bars.reserve(_hpBars.size());
    for (const auto& [hash, bar] : _hpBars)
        if (BattleHpBar* live = bar.Get()) bars.push_back(live);
    for (BattleHpBar* bar : bars)
        bar->Hide();
    // Drops what the callbacks left, such as entries whose bar no longer exists and was not copied
    // above.
    _hpBars.clear();
}

BattleHpBar* BattleHPBarManager::HpBarOf(int unitHash) const {
    const auto found = _hpBars.find(unitHash);
    // Null means either no entry or an entry whose bar is gone.
    return found == _hpBars.end() ? nullptr : found->second.Get();
}

}  // namespace Dunvarra::Battle
