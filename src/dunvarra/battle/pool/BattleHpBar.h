#pragma once

#include <string_view>

#include "dunvarra/battle/pool/IPoolObject.h"
#include "dunvarra/battle/pool/IPoolObjectWithName.h"
#include "dunvarra/common/BehaviourBase.h"

namespace Dunvarra::Battle {

/// A pooled health bar. For now only its pool identity: the battle interface work gives it its gauge
/// and the following of its unit.
class BattleHpBar : public Common::BehaviourBase,
                    public IPoolObject<BattleHpBar>,
                    public IPoolObjectWithName {
public:
    /// The value's name is the pool the bar comes from.
    enum class E_HpBarType : int { PlayerHPBar = 0, EnemyHPBar = 1, AllyHPBar = 2 };

    static std::string_view PoolName(E_HpBarType type);

    /// Editor-set on each template.
    void SetHpBarType(E_HpBarType type) { _hpBarType = type; }
    E_HpBarType HpBarType() const { return _hpBarType; }

    /// Back to its pool.
    void Release();

    PoolBase<BattleHpBar>* OwnPool() const override { return _ownPool; }
    void SetOwnPool(PoolBase<BattleHpBar>* pool) override { _ownPool = pool; }
    void OnGenerate() override {}
    void OnGet() override {}
    void OnReturn() override {}
    void OnTerminate() override {}
    std::string_view GetObjectPoolId() const override { return PoolName(_hpBarType); }

private:
    E_HpBarType _hpBarType = E_HpBarType::EnemyHPBar;
    PoolBase<BattleHpBar>* _ownPool = nullptr;
};

}  // namespace Dunvarra::Battle
