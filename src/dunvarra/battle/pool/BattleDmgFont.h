#pragma once

#include <string_view>

#include "dunvarra/battle/pool/IPoolObject.h"
#include "dunvarra/battle/pool/IPoolObjectWithName.h"
#include "dunvarra/common/BehaviourBase.h"

namespace Dunvarra::Battle {

/// A pooled damage number. For now only its pool identity: the battle interface work gives it its
/// text, motion and colour.
class BattleDmgFont : public Common::BehaviourBase,
                      public IPoolObject<BattleDmgFont>,
                      public IPoolObjectWithName {
public:
    /// The value's name is the pool the number comes from.
    enum class E_DmgFontType : int { DF_Player = 0, DF_Normal = 1, DF_Critical = 2 };

    static std::string_view PoolName(E_DmgFontType type);

    /// Editor-set on each template.
    void SetDmgFontType(E_DmgFontType type) { _dmgFontType = type; }
    E_DmgFontType DmgFontType() const { return _dmgFontType; }

    /// Back to its pool.
    void Release();

    PoolBase<BattleDmgFont>* OwnPool() const override { return _ownPool; }
    void SetOwnPool(PoolBase<BattleDmgFont>* pool) override { _ownPool = pool; }
    void OnGenerate() override {}
    void OnGet() override {}
    void OnReturn() override {}
    void OnTerminate() override {}
    std::string_view GetObjectPoolId() const override { return PoolName(_dmgFontType); }

private:
    E_DmgFontType _dmgFontType = E_DmgFontType::DF_Normal;
    PoolBase<BattleDmgFont>* _ownPool = nullptr;
};

}  // namespace Dunvarra::Battle
