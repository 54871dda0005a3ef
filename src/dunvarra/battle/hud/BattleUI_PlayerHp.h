#pragma once

#include "engine/SystemLanguage.h"

#include <string>

#include "dunvarra/common/BehaviourBase.h"
#include "engine/BigInt.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::Battle {

/// The hero's health in the HUD, where it can be read at a glance (the bar over his head is
/// small and often covered): a bar filled to the share of his maximum health and "HP cur/max" in
/// letter units. Follows the battle manager's player after every frame's gameplay.
class BattleUI_PlayerHp : public Common::BehaviourBase {
public:
    /// `fill` is scaled sideways from its left edge by the share.
    BattleUI_PlayerHp(Engine::UI::Image* fill, Engine::UI::Text* text);

    float Rate() const { return _rate; }
    const Engine::UI::Text* Text() const { return _text; }

    void LateUpdate() override;

private:
    Engine::UI::Image* _fill = nullptr;
    Engine::UI::Text* _text = nullptr;
    float _rate = -1.0f;
    // The figures last written, so the text is only put again when they change.
    Engine::BigInt _shownHp{-1};
    Engine::BigInt _shownMaxHp{-1};
    Engine::SystemLanguage _shownLanguage = Engine::SystemLanguage::Unknown;
    std::string _line;
};

}  // namespace Dunvarra::Battle
