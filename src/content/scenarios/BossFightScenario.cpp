// `--scene boss-fight`: the first boss stage, played as the game plays it, with summons at the
// player's side.
#include <string_view>

#include "content/BattleScene.h"
#include "content/scenarios/BossFight.h"
#include "content/scenarios/Scenarios.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/common/BehaviourBase.h"
#include "dunvarra/common/UserData.h"
#include "engine/GameObject.h"

namespace Content {

namespace {

constexpr std::string_view Summons[BossFightSummons] = {"A_N_IceMage", "A_N_Nightmare", "A_N_AngelMage"};

// Runs after the battle manager's start-up, which has loaded the save and begun the first stage:
// the stage is chosen before its battle begins, the summons before they are placed.
class BossFightSetUp final : public Dunvarra::Common::BehaviourBase {
public:
    void Start() override {
        Dunvarra::Battle::BattleManager::SetCurStage(BossFightStage);
        for (int i = 0; i < BossFightSummons; ++i) {
            const std::string_view id = Summons[i];
            if (!Dunvarra::Common::UserData::CheckSummonEquipped(id)) {
                Dunvarra::Common::UserData::AddSummonCard(id, 1);
                Dunvarra::Common::UserData::EquipSummonAt(i, id);
            }
        }
    }
};

Engine::GameObject& Build() {
    BuildBossFight();
    return *Engine::GameObject::Find("BossFight");
}

const Scenarios::Registrar registrar{
    Scenario{"boss-fight",
             "the first boss stage with three summons: the boss out of the portal, its bar and time limit",
             Build, Scenario::Needs::GameData}};

}  // namespace

void BuildBossFight() {
    BuildBattleScene();
    Engine::GameObject::Create("BossFight").AddComponent<BossFightSetUp>();
}

}  // namespace Content
