// `--scene boss-fight`: the first boss stage, played as the game plays it, with summons at the
// player's side; `--scene normal-battle`: a later stage of plain waves, the same way.
#include <string_view>

#include "content/BattleScene.h"
#include "content/menus/OnBoardingView.h"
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
class StageSetUp final : public Dunvarra::Common::BehaviourBase {
public:
    explicit StageSetUp(int stage) : _stage(stage) {}
    void Start() override {
        Dunvarra::Battle::BattleManager::SetCurStage(_stage);
        // A seasoned player's fight: no first-run hint over it.
        Content::Menus::OnBoardingView::MarkAllDone();
        for (int i = 0; i < BossFightSummons; ++i) {
            const std::string_view id = Summons[i];
            if (!Dunvarra::Common::UserData::CheckSummonEquipped(id)) {
                Dunvarra::Common::UserData::AddSummonCard(id, 1);
                Dunvarra::Common::UserData::EquipSummonAt(i, id);
            }
        }
    }

private:
    int _stage;
};

void BuildStageWithSummons(int stage, const char* name) {
    BuildBattleScene();
    Engine::GameObject::Create(name).AddComponent<StageSetUp>(stage);
}

const Scenarios::Registrar bossFight{
    Scenario{"boss-fight",
             "the first boss stage with three summons: the boss out of the portal, its bar and time limit",
             []() -> Engine::GameObject& {
                 BuildBossFight();
                 return *Engine::GameObject::Find("BossFight");
             },
             Scenario::Needs::GameData}};

const Scenarios::Registrar normalBattle{
    Scenario{"normal-battle",
             "a stage of plain waves, about eighty enemies, with three summons: the load of a normal fight",
             []() -> Engine::GameObject& {
                 BuildNormalBattle();
                 return *Engine::GameObject::Find("NormalBattle");
             },
             Scenario::Needs::GameData}};

}  // namespace

void BuildBossFight() {
    BuildStageWithSummons(BossFightStage, "BossFight");
}

void BuildNormalBattle() {
    BuildStageWithSummons(NormalBattleStage, "NormalBattle");
}

}  // namespace Content
