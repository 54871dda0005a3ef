#pragma once

#include "engine/Object.h"
#include "kelvaro/ui/UIBase.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::Battle {

class BattleWeapon;
class Player;

/// The widgets both kinds of skill button show: the icon, the cool-down gauge over it (a radial
/// fill of the remaining share) and the seconds left; while the seconds are shown the button
/// counts as cooling. Also what both kinds share: the background that shows the state, the
/// interactable switch and the weapon shown.
class BattleUI_SkillBtn_Base : public Kelvaro::UI::UIBase {
public:
    Engine::UI::Image* IMG_SkillIcon = nullptr;
    Engine::UI::Image* IMG_CoolTimeGuage = nullptr;
    Engine::UI::Text* TMP_CoolTime = nullptr;

    /// The button's background (editor-set).
    void SetBtnBg(Engine::UI::Image* background);
    Engine::UI::Image* BtnBg() const { return _btn_bg.Get(); }

    /// Cooling while the seconds text is shown.
    bool IsInCoolTime() const;
    bool Interactable() const { return _interactable; }
    /// The resting background, greyed to half when false.
    void SetInteractable(bool value);
    /// Gauge fill := rate; the seconds (rounded up) shown while cooling or while the player is in
    /// a skill, hidden otherwise.
    void SetCoolRateUI(float rate, float remainCoolTime);
    BattleWeapon* HostBattleWeapon() const { return _hostBattleWeapon.Get(); }

protected:
    /// The battle's player, or null outside a battle.
    static Player* BattlePlayer();
    static bool PlayerIsInSkill();
    /// The config asset's resting or pressed button picture on the background.
    void ShowPressed(bool pressed);

    Engine::Ref<Engine::UI::Image> _btn_bg;
    bool _interactable = true;
    Engine::Ref<BattleWeapon> _hostBattleWeapon;
    int _shownSeconds = -1;
};

}  // namespace Dunvarra::Battle
