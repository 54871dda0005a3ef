// `--scene drops-flying`: the game scene where, once the fight starts, a ring of gold coins and
// three weapon cards (the two starters and an epic one) pop out around the player, lie on the
// floor, and then fly to the player under the slow motion of a stage win. `--scene drops-lying`
// leaves them lying long enough to fade away before they are called in.
#include <cmath>

#include "content/BattleScene.h"
#include "content/menus/OnBoardingView.h"
#include "content/scenarios/Scenarios.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/BehaviourBase.h"
#include "engine/BigInt.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Content {

namespace {

namespace Game = Dunvarra::Battle;
using Engine::Vector3;

constexpr int CoinCount = 24;
constexpr float LieSeconds = 2.4f;  // the spreading is over: the drops could be touched now
// Past the spreading, the wait before a lying drop fades and the fade itself.
constexpr float LongLieSeconds = 10.0f;
constexpr float SlowScale = 0.12f;

class DropsShowcase final : public Dunvarra::Common::BehaviourBase {
public:
    explicit DropsShowcase(float lieSeconds) : _lieSeconds(lieSeconds) {}

    void LateUpdate() override {
        if (!Game::BattleManager::Exists()) return;
        Game::BattleManager& manager = *Game::BattleManager::Shared();
        Game::Player* player = manager.Player();
        if (player == nullptr || !manager.IsBattlePhase()) return;
        if (!_dropped) Drop(manager, *player);
        _lying += Engine::Time::DeltaTime();
        if (!_sent && _lying >= _lieSeconds) {
            _sent = true;
            Game::TimeManager::StartSlowMotion(5.0f, SlowScale);
            manager.UnregistAndEatDropItems();
        }
    }

private:
    void Drop(Game::BattleManager& manager, Game::Player& player) {
        _dropped = true;
        Content::Menus::OnBoardingView::MarkAllDone();  // no first-run hint over the drops
        if (Game::BattleEnemySummonManager* waves = manager.SummonManager()) waves->StopEnemySummoning();
        if (player.AI() != nullptr) player.AI()->RestAI(99999.0f);
        const Vector3 at = player.GetTransform().Position();
        // Ahead of the player, where the camera looks, at two distances.
        for (int i = 0; i < CoinCount; ++i) {
            const float angle = -1.2f + 2.4f * static_cast<float>(i) / static_cast<float>(CoinCount - 1);
            const float distance = i % 2 == 0 ? 5.0f : 8.0f;
            manager.CreateDropGold(Engine::BigInt(10), at + Vector3(std::sin(angle) * distance, 1.1f,
                                                                    std::cos(angle) * distance));
        }
        const char* weapons[] = {"W_L_DB", "W_R_RV", "W_E_MG"};
        for (int i = 0; i < 3; ++i)
            manager.CreateDropWeapon(weapons[i],
                                     at + Vector3(-3.0f + 3.0f * static_cast<float>(i), 1.1f, 6.5f));
    }

    float _lieSeconds;
    bool _dropped = false;
    bool _sent = false;
    float _lying = 0.0f;
};

Engine::GameObject& BuildShowcase(float lieSeconds) {
    BuildBattleScene();
    Engine::GameObject& root = Engine::GameObject::Create("DropsShowcase");
    root.AddComponent<DropsShowcase>(lieSeconds);
    return root;
}

const Scenarios::Registrar dropsFlying{
    Scenario{"drops-flying", "gold coins and weapon cards pop out round the player, then fly to it",
             []() -> Engine::GameObject& { return BuildShowcase(LieSeconds); }, Scenario::Needs::GameData}};
const Scenarios::Registrar dropsLying{Scenario{
    "drops-lying", "gold coins and weapon cards lie round the player until they fade, then fly to it",
    []() -> Engine::GameObject& { return BuildShowcase(LongLieSeconds); }, Scenario::Needs::GameData}};

}  // namespace

}  // namespace Content
