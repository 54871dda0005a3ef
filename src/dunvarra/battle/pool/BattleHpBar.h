#pragma once

#include <functional>
#include <string_view>

#include "dunvarra/battle/pool/IPoolObject.h"
#include "dunvarra/battle/pool/IPoolObjectWithName.h"
#include "dunvarra/common/BehaviourBase.h"
#include "dunvarra/common/GameTimer.h"
#include "engine/Object.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Dunvarra::Battle {

class Unit;

/// A pooled health bar: the fill shows its unit's health, the bar follows the unit's head on the
/// HUD, and it hides itself when its time-out (battle time) runs out or its unit dies.
class BattleHpBar : public Common::BehaviourBase,
                    public IPoolObject<BattleHpBar>,
                    public IPoolObjectWithName {
public:
    /// The value's name is the pool the bar comes from.
    enum class E_HpBarType : int { PlayerHPBar = 0, EnemyHPBar = 1, AllyHPBar = 2 };
    using HideCallback = std::function<void(int unitHash)>;

    /// Width given to a unit whose record asks for a negative one.
    static constexpr int DefaultWidth = 50;
    /// HUD units the player's bar sits lower than other units' bars.
    static constexpr float PlayerBarDrop = 5.0f;

    BattleHpBar();

    static std::string_view PoolName(E_HpBarType type);

    /// Editor-set on each template.
    void SetHpBarType(E_HpBarType type) { _hpBarType = type; }
    E_HpBarType HpBarType() const { return _hpBarType; }
    /// The template binds the fill (scaled sideways by the health rate) and the frame (sized per
    /// unit); either may be null.
    void Bind(Engine::UI::Image* hpGuage, Engine::UI::RectTransform* frame);

    /// Shows the unit `hostUnitHash`; `width` < 0 means DefaultWidth; `turnOffTime` 0 never hides
    /// by time; `onHide` (may be empty) is called once with the hash when the bar hides.
    void StartShow(int hostUnitHash, int width, float turnOffTime, HideCallback onHide);
    /// Another hit: keeps the bar at least `turnOffTime` more seconds; 0 (or a bar shown without a
    /// time-out) keeps it until its unit dies or it is removed.
    void RefreshTurnOffTime(float turnOffTime);
    /// The fill: 0 for a dead or missing unit, else its health over its maximum.
    void UpdateHpRate(Unit* host);
    /// Over the living unit's head on the HUD, when the bar follows its unit.
    void UpdatePosition(Unit* host);
    /// Stops, calls the hide callback, and goes back to its pool.
    void Hide();
    /// Advances the time-out on battle time, then follows the unit.
    void LateUpdate() override;

    int HostUnitHash() const { return _hostUnitHash; }
    /// The fill's share, 0..1.
    float HpRate() const;
    const Common::GameTimer& HideTimer() const { return _hideTimer; }

    /// Hides as soon as its unit is dead or gone.
    bool IsHideOnHostDead() const { return _isHideOnHostDead; }
    void SetIsHideOnHostDead(bool value) { _isHideOnHostDead = value; }
    /// Follows its unit on the HUD (a bar inside an ally's slot stays put).
    bool IsFollowHostPosition() const { return _isFollowHostPosition; }
    void SetIsFollowHostPosition(bool value) { _isFollowHostPosition = value; }

    PoolBase<BattleHpBar>* OwnPool() const override { return _ownPool; }
    void SetOwnPool(PoolBase<BattleHpBar>* pool) override { _ownPool = pool; }
    void OnGenerate() override {}
    void OnGet() override {}
    void OnReturn() override {}
    void OnTerminate() override {}
    std::string_view GetObjectPoolId() const override { return PoolName(_hpBarType); }

private:
    HideCallback _onHide;
    E_HpBarType _hpBarType = E_HpBarType::EnemyHPBar;
    Engine::Ref<Engine::UI::Image> _hpGuage;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    int _hostUnitHash = 0;
    Common::GameTimer _hideTimer;
    float _hpRate = 1.0f;
    bool _isHideOnHostDead = true;
    bool _isFollowHostPosition = true;
    PoolBase<BattleHpBar>* _ownPool = nullptr;
};

}  // namespace Dunvarra::Battle
