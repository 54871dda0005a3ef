#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

namespace Dunvarra::Battle {

class Unit;
class BattleHpBar;

/// One summoned ally's slot at the side of the screen: its face, a black cover while it is dead,
/// a cool-time fill and its own health bar, which stays inside the slot.
class BattleUI_AllyStatusSlot : public Engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIs/BattleUI_AllyStatusSlot";
    static constexpr const char* EmptyIconPath = "Textures/WeapIcons/gunIcon_NONE";

    /// The editor's fields.
    struct Bindings {
        Engine::UI::Button* _btn = nullptr;
        Engine::UI::Image* _icon = nullptr;
        Engine::UI::Image* _blackCover = nullptr;
        Engine::UI::Image* _coolTimeGuage = nullptr;
        BattleHpBar* _hpBar = nullptr;
    };

    BattleUI_AllyStatusSlot() = default;
    explicit BattleUI_AllyStatusSlot(const Bindings& bindings);

    bool IsDisable() const;
    void SetIsDisable(bool disable);
    Unit* HostAlly() const { return _hostAlly.Get(); }
    BattleHpBar* HpBar() const { return _hpBar.Get(); }

    void Init(Unit* hostAlly);
    void InitEmptySlot();
    /// The black cover follows the ally's life.
    void UpdateUI();
    void LateUpdate() override { UpdateUI(); }

private:
    Engine::Ref<Engine::UI::Button> _btn;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _blackCover;
    Engine::Ref<Engine::UI::Image> _coolTimeGuage;
    Engine::Ref<BattleHpBar> _hpBar;
    Engine::Ref<Unit> _hostAlly;
};

}  // namespace Dunvarra::Battle
