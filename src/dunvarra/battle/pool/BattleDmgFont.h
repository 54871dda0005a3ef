#pragma once

#include <string_view>

#include "dunvarra/battle/pool/IPoolObject.h"
#include "dunvarra/battle/pool/IPoolObjectWithName.h"
#include "dunvarra/common/BehaviourBase.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class Text;
}

namespace Dunvarra::Battle {

class Unit;

/// A pooled damage number: pinned to the point of the hit on the HUD for half a second of engine
/// time, drifting left or right by its animation, then back to its pool.
class BattleDmgFont : public Common::BehaviourBase,
                      public IPoolObject<BattleDmgFont>,
                      public IPoolObjectWithName {
public:
    /// The value's name is the pool the number comes from.
    enum class E_DmgFontType : int { DF_Player = 0, DF_Normal = 1, DF_Critical = 2 };

    static std::string_view PoolName(E_DmgFontType type);
    static constexpr std::string_view StateLeft = "Left";
    static constexpr std::string_view StateRight = "Right";

    /// Editor-set on each template.
    void SetDmgFontType(E_DmgFontType type) { _dmgFontType = type; }
    E_DmgFontType DmgFontType() const { return _dmgFontType; }
    /// The template binds its text and its animator (states "Left" and "Right").
    void Bind(Engine::UI::Text* text, Engine::Animator* anim);

    Engine::UI::Text* TXT_Dmg() const { return _txtDmg.Get(); }
    /// Shows `text_DmgAmount` over `hitUnit`'s hip; its colour and size tell who hit whom
    /// (`hostUnit`, the attacker, may be null).
    void Show(Unit* hitUnit, std::string_view text_DmgAmount, Unit* hostUnit);
    /// Another hit added to this number: shows `text_DmgAmount` (the sum), grows a step for each of
    /// the first `merges` hits, and lives its time again from now.
    void Merge(std::string_view text_DmgAmount, int merges);
    /// Places the number over its hit point as the battle camera sees it now.
    void UpdatePosition();
    /// Back to its pool.
    void Release();

    void OnEnable() override;
    /// Counts the life on engine time after the frame's gameplay, then follows the camera.
    void LateUpdate() override;

    float PastTime() const { return _pastTime; }
    const Engine::Vector3& CreatedPos() const { return _createdPos; }

    PoolBase<BattleDmgFont>* OwnPool() const override { return _ownPool; }
    void SetOwnPool(PoolBase<BattleDmgFont>* pool) override { _ownPool = pool; }
    void OnGenerate() override {}
    void OnGet() override {}
    void OnReturn() override {}
    void OnTerminate() override {}
    std::string_view GetObjectPoolId() const override { return PoolName(_dmgFontType); }

    /// HUD units above the hit point.
    float offsetY = 20.0f;
    /// HUD units beside the hit point: -10 left of the player, +10 otherwise.
    float offsetX = 0.0f;

private:
    E_DmgFontType _dmgFontType = E_DmgFontType::DF_Normal;
    Engine::Ref<Engine::UI::Text> _txtDmg;
    float _hideTime = 0.5f;
    Engine::Ref<Engine::Animator> _anim;
    Engine::Vector3 _createdPos{0.0f};
    float _pastTime = 0.0f;
    float _baseScale = 1.0f;
    PoolBase<BattleDmgFont>* _ownPool = nullptr;
};

}  // namespace Dunvarra::Battle
