/*
 * Attaches the health-bar and damage-number managers to two container nodes that must already be
 * set in HudNodes, and builds a stand-alone ally bar with the NumbersArt builder.
 */
#include "content/hud/HudNumbersBuilder.h"

#include "content/hud/BattleHudBuilder.h"
#include "content/hud/NumbersArt.h"
#include "dunvarra/battle/hud/BattleDmgFontManager.h"
#include "dunvarra/battle/hud/BattleHPBarManager.h"
#include "dunvarra/battle/pool/BattleHpBar.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"

namespace Content::Hud {

NumbersParts BuildHudNumbers(const HudNodes& nodes) {
    NumbersParts parts;
    // The two containers are checked separately, so one missing node costs only its own manager
    // and the function still returns. Callers have to test each pointer of the result before using
    // it.
    if (nodes.hpBarContainer != nullptr)
        parts.hpBarManager = &nodes.hpBarContainer->AddComponent<Dunvarra::Battle::BattleHPBarManager>();
    else
        Engine::Log::Error("The HUD has no container for the health bars");
    if (nodes.dmgFontContainer != nullptr)
        parts.dmgFontManager =
            &nodes.dmgFontContainer->AddComponent<Dunvarra::Battle::BattleDmgFontManager>();
    else
        Engine::Log::Error("The HUD has no container for the damage numbers");
    return parts;
}

// The pooled ally bar's look, but no pool owns it, so it never goes back to one.
Dunvarra::Battle::BattleHpBar& BuildSlotHpBar(Engine::Transform& parent) {
    return NumbersArt::BuildHpBar(Dunvarra::Battle::BattleHpBar::E_HpBarType::AllyHPBar, &parent);
}

}  // namespace Content::Hud
