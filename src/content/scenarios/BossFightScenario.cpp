// `--scene boss-fight`: the first boss stage, played as the game plays it, with summons at the
// player's side; `--scene normal-battle`: a later stage of plain waves, the same way.
#include <string_view>
#include <utility>

#include "content/BattleScene.h"
#include "content/menus/OnBoardingView.h"
#include "content/scenarios/BossFight.h"
#include "content/scenarios/Scenarios.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/common/BehaviourBase.h"
#include "dunvarra/common/E_UpgradeCategory.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Upgrade.h"
#include "engine/GameObject.h"

namespace Content {

namespace {

// A player's levels on arrival: the player level and the stat page's levels.
struct PlayerBuild {
    int level = 1, attack = 1, attackSpeed = 1, health = 1, critRate = 1, critDamage = 1;
};
constexpr PlayerBuild NormalBattleBuild{601, 59, 60, 10, 70, 24};

constexpr std::string_view Summons[BossFightSummons] = {"A_N_IceMage", "A_N_Nightmare", "A_N_AngelMage"};

// Runs after the battle manager's start-up, which has loaded the save and begun the first stage:
// the stage is chosen before its battle begins, the summons before they are placed.
class StageSetUp final : public Dunvarra::Common::BehaviourBase {
public:
    StageSetUp(int stage, const PlayerBuild& build) : _stage(stage), _build(build) {}
    void Start() override {
        Dunvarra::Battle::BattleManager::SetCurStage(_stage);
        Bring(_build);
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
    // The levels are given, not bought: the gold shown stays what the save holds, and the stat
    // levels are written once rather than two sections per level.
    static void Bring(const PlayerBuild& build) {
        using Dunvarra::Common::E_UpgradeCategory;
        using Dunvarra::Common::UserData;
        if (build.level > 1) UserData::LevelUp(build.level - 1);
        const std::pair<E_UpgradeCategory, int> levels[] = {{E_UpgradeCategory::Atk, build.attack},
                                                            {E_UpgradeCategory::AtkSpd, build.attackSpeed},
                                                            {E_UpgradeCategory::Hp, build.health},
                                                            {E_UpgradeCategory::CritRate, build.critRate},
                                                            {E_UpgradeCategory::CritDmg, build.critDamage}};
        bool changed = false;
        for (const auto& [category, level] : levels) {
            if (UserData::GetCurLevel(category) >= level) continue;
            UserData::Upgrade().SetLevel(category, level);
            changed = true;
        }
        if (!changed) return;
        UserData::UpdateTotalPower();
        UserData::Save(UserData::E_UserDataType::Upgrade);
    }

    int _stage;
    PlayerBuild _build;
};

void BuildStageWithSummons(int stage, const char* name, const PlayerBuild& build) {
    BuildBattleScene();
    Engine::GameObject::Create(name).AddComponent<StageSetUp>(stage, build);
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
    BuildStageWithSummons(BossFightStage, "BossFight", PlayerBuild{});
}

void BuildNormalBattle() {
    // The load of a normal fight is its crowd: a fresh player fell here within five seconds and
    // the rest was the fall back. This one has about what the engaged simulated player has on
    // reaching the stage (docs/pacing-runs/).
    BuildStageWithSummons(NormalBattleStage, "NormalBattle", NormalBattleBuild);
}

}  // namespace Content
