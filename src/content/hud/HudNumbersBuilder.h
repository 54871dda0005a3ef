#pragma once

namespace Engine {
class Transform;
}
namespace Dunvarra::Battle {
class BattleDmgFontManager;
class BattleHPBarManager;
class BattleHpBar;
}  // namespace Dunvarra::Battle

namespace Content::Hud {

struct HudNodes;

/// The two managers of the HUD's floating pieces.
struct NumbersParts {
    Dunvarra::Battle::BattleHPBarManager* hpBarManager = nullptr;
    Dunvarra::Battle::BattleDmgFontManager* dmgFontManager = nullptr;
};

/// Puts the health-bar manager on `nodes.hpBarContainer` and the damage-number manager on
/// `nodes.dmgFontContainer` (either missing: logged, that part null).
NumbersParts BuildHudNumbers(const HudNodes& nodes);

/// An ally-coloured health bar of the default width centred in `parent`, not pooled: the bar of
/// an ally's status slot. The caller switches off its hiding and following before it shows it.
Dunvarra::Battle::BattleHpBar& BuildSlotHpBar(Engine::Transform& parent);

}  // namespace Content::Hud
