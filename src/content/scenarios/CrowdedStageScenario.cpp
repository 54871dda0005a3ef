// `--scene crowded-stage`: the crowded stage that its test and its benchmark build.
#include "content/scenarios/CrowdedStage.h"
#include "content/scenarios/Scenarios.h"
#include "engine/GameObject.h"

namespace Content {
namespace {
Engine::GameObject& Build() {
    BuildCrowdedStage();
    return *Engine::GameObject::Find("CrowdedStage");
}

const Scenarios::Registrar registrar{
    Scenario{"crowded-stage",
             "the game scene with a boss, 60 enemies that fall and come back, 6 summons, 300 bullets in "
             "flight and the drops flying in",
             Build, Scenario::Needs::GameData}};
}  // namespace
}  // namespace Content
