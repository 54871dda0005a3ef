// `--scene hud-stage` and `--scene hud-boss-stage`: the HUD's pictures and render tests.
#include "content/scenarios/HudShowcase.h"
#include "content/scenarios/Scenarios.h"
#include "engine/GameObject.h"

namespace Content {
namespace {
// Building returns nothing, so the root is fetched by the name BuildHudShowcase gives its object;
// the two strings have to change together, because the result of Find is dereferenced unchecked.
Engine::GameObject& BuildNormal() {
    BuildHudShowcase(HudShowcaseStage);
    return *Engine::GameObject::Find("HudShowcase");
}

// Differs from BuildNormal in its stage alone: with stage 5 the showcase component stops before it
// brings summons or the level-up label.
Engine::GameObject& BuildBoss() {
    BuildHudShowcase(HudShowcaseBossStage);
    return *Engine::GameObject::Find("HudShowcase");
}

const Scenarios::Registrar normal{
    Scenario{"hud-stage",
             "the game scene at stage 2 with the whole HUD: three summons in their slots, a level-up label",
             BuildNormal, Scenario::Needs::GameData}};
const Scenarios::Registrar boss{Scenario{"hud-boss-stage", "the game scene at boss stage 5 with the boss bar",
                                         BuildBoss, Scenario::Needs::GameData}};
}  // namespace
}  // namespace Content
