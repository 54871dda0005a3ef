#pragma once

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class RectTransform;
}
namespace Dunvarra::Battle {
class BattleUIMain;
}

namespace Content::Hud {

/// The HUD's parents that the pieces built by others hang under. Every pointer is set by
/// BuildBattleHud before the pieces are built.
struct HudNodes {
    /// The HUD canvas (1080 x 1920 reference); its rectangle maps screen pixels to HUD units.
    Engine::GameObject* root = nullptr;
    /// Full screen, under everything else: the joystick's touch area.
    Engine::GameObject* joypadViewport = nullptr;
    /// Full screen: the gauges that follow units.
    Engine::GameObject* circularGuageContainer = nullptr;
    /// Full screen: the health bars and the damage numbers.
    Engine::GameObject* hpBarContainer = nullptr;
    Engine::GameObject* dmgFontContainer = nullptr;
    /// The screen's safe area (the panels' parent).
    Engine::GameObject* safeArea = nullptr;
    /// The bottom panel's right corner: the attack and skill buttons.
    Engine::GameObject* skillArea = nullptr;
    /// The weapon-swap button's object (the swap view goes on it).
    Engine::GameObject* swapWeaponButton = nullptr;
};

/// Builds the whole battle HUD (canvas, panels, curtain, controls, health bars and damage
/// numbers) and returns its root component, ready for the battle manager's bindings.
Dunvarra::Battle::BattleUIMain& BuildBattleHud();

}  // namespace Content::Hud
