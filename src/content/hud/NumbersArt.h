#pragma once

#include <string_view>
#include <vector>

#include "dunvarra/battle/pool/BattleHpBar.h"
#include "engine/Color.h"
#include "engine/ui/Bitmap.h"

namespace Engine {
class Transform;
}

namespace Content::Hud {

/// The pictures and templates of the damage numbers and the health bars: a bar's trough and fill,
/// the burst behind a critical number, the six pooled templates and the numbers' animations.
class NumbersArt {
public:
    static constexpr std::string_view HpBarBack = "Sprites/UI/HpBar_Back";
    static constexpr std::string_view HpBarFill = "Sprites/UI/HpBar_Fill";
    static constexpr std::string_view CritBurst = "Sprites/UI/DmgFont_CritBurst";
    /// The numbers' controller: states "Left" and "Right", one pass as long as a number lives.
    static constexpr std::string_view DmgFontController = "Animations/UIs/DmgFont";

    /// Packs and registers the pictures (once per process; later calls register them again).
    static void RegisterAll();
    static std::vector<std::string_view> Paths();
    /// The three number and three bar templates under "Prefabs/UIs/", and the numbers' controller.
    static void RegisterTemplates();
    /// A health bar of `type` under `parent`, as its template builds it (the pictures registered).
    static Dunvarra::Battle::BattleHpBar& BuildHpBar(Dunvarra::Battle::BattleHpBar::E_HpBarType type,
                                                     Engine::Transform* parent);

    static Engine::UI::Bitmap PaintHpBarBack();
    static Engine::UI::Bitmap PaintHpBarFill();
    static Engine::UI::Bitmap PaintCritBurst();

    static constexpr int BarPictureWidth = 32;
    static constexpr int BarPictureHeight = 16;
    static constexpr float BarBorder = 6.0f;
    static constexpr int BurstSize = 128;

    // Looks in HUD units of the 1080 x 1920 reference.
    static constexpr float NumberFontSize = 46.0f;
    static constexpr float PlayerNumberFontSize = 42.0f;
    static constexpr float CriticalFontSize = 68.0f;
    static constexpr float BurstDiameter = 150.0f;
    static constexpr float BarHeight = 14.0f;
    /// Fill colours: the player's green, the enemies' red, the allies' blue.
    static constexpr Engine::Color PlayerFill{0.36f, 0.84f, 0.36f, 1.0f};
    static constexpr Engine::Color EnemyFill{0.90f, 0.26f, 0.24f, 1.0f};
    static constexpr Engine::Color AllyFill{0.30f, 0.64f, 0.96f, 1.0f};
    /// A critical number's colours, top to bottom (over its white text).
    static constexpr Engine::Color CriticalTop{1.0f, 0.95f, 0.35f, 1.0f};
    static constexpr Engine::Color CriticalBottom{1.0f, 0.55f, 0.10f, 1.0f};
    static constexpr Engine::Color BurstColor{1.0f, 0.45f, 0.08f, 0.85f};
};

}  // namespace Content::Hud
