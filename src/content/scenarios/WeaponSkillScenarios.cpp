// `--scene skill-round-fire`, `--scene skill-whirlwind`, `--scene skill-blizzard`, `--scene
// skill-dash-slash`: the game scene where, once the fight starts, the player holds one weapon and uses one of
// its skills on a row of enemies that stand still, again whenever it is ready.
#include <string>

#include "content/BattleScene.h"
#include "content/scenarios/Scenarios.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "dunvarra/common/BehaviourBase.h"
#include "engine/BigInt.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Content {

namespace {

namespace Game = Dunvarra::Battle;
using Engine::Vector3;

// Sets the scene up in the first battle frame, then works as a loop: each LateUpdate asks whether
// the skill is ready and, if so, aims and uses it. The waiting between uses is left to the weapon.
class SkillShowcase final : public Dunvarra::Common::BehaviourBase {
public:
    // The index is handed unchanged to both IsSkillReady and TryDoWeaponSkill, so it must be one
    // that the given weapon has.
    SkillShowcase(std::string weaponKey, int skillIndex)
        : _weaponKey(std::move(weaponKey)), _skillIndex(skillIndex) {}

    void LateUpdate() override {
        if (!Game::BattleManager::Exists()) return;
        Game::BattleManager& manager = *Game::BattleManager::Shared();
        Game::Player* player = manager.Player();
        if (player == nullptr || !manager.IsBattlePhase()) return;
        // An empty target marks a scene that isn't set up yet. SetUp fills it with the middle
        // enemy, and later frames go straight to the skill.
        if (_target == nullptr) SetUp(manager, *player);
        Game::Unit* target = _target.Get();
        Game::BattleWeapon* weapon = player->CurWeapon();
        if (target == nullptr || weapon == nullptr || !weapon->IsSkillReady(_skillIndex)) return;
        // The player's AI is put to rest in SetUp, so the target is given to it here before each
        // use.
        if (player->AI() != nullptr) player->AI()->SetCurAimingTarget(target);
        // The direction is taken from current positions at each use, because a skill may have
        // moved the player. It isn't normalised: from the starting places it is (0, 0, 5).
        player->TryDoWeaponSkill(_skillIndex,
                                 target->GetTransform().Position() - player->GetTransform().Position());
    }

private:
    void SetUp(Game::BattleManager& manager, Game::Player& player) {
        // Stopped before the row is made, so that no wave enemies join the five.
        if (Game::BattleEnemySummonManager* waves = manager.SummonManager()) waves->StopEnemySummoning();
        // A list of one, so that the current weapon is the one `_skillIndex` was chosen for.
        player.SetUpPlayerWeapons({_weaponKey});
        if (player.AI() != nullptr) player.AI()->RestAI(99999.0f);
        player.SetLookVector(Engine::Axis::Forward);
        const Vector3 at = player.GetTransform().Position();
        // Too large for any built-in integer, hence parsed from text; static, so that happens
        // once.
        static const Engine::BigInt endless = *Engine::BigInt::Parse("1000000000000000000000000000000");
        for (int i = 0; i < 5; ++i) {
            // x runs -3, -1.5, 0, 1.5, 3, while z alternates between 5 and 6: a zigzag row centred
            // ahead of the player.
            const Vector3 offset{-3.0f + 1.5f * static_cast<float>(i), 0.0f,
                                 5.0f + (i % 2 == 0 ? 0.0f : 1.0f)};
            Game::Unit* unit = manager.CreateEnemy(i % 2 == 0 ? "E_Melee" : "E_Tanker", at + offset, false);
            // An enemy that couldn't be made leaves a gap; the rest of the row is still placed.
            if (unit == nullptr) continue;
            // Maximum first, then the refill, which would otherwise fill only to the old maximum.
            unit->Stat().MaxHp = endless;
            unit->RefillFullHp();
            if (unit->AI() != nullptr) unit->AI()->RestAI(99999.0f);
            // Index 2 stands at x = 0, z = 5, straight ahead, with two enemies on either side to
            // be caught by the skill.
            if (i == 2) _target = unit;
        }
    }

    std::string _weaponKey;
    int _skillIndex;
    // Read through Get() and checked for null every frame instead of being kept as a plain
    // pointer.
    Engine::Ref<Game::Unit> _target;
};

Scenario Showcase(std::string name, std::string summary, std::string weaponKey, int skillIndex) {
    return Scenario{std::move(name), std::move(summary),
                    [key = std::move(weaponKey), skillIndex]() -> Engine::GameObject& {
                        // The component is given a copy of the key, so the closure can build the
                        // scene again.
                        BuildBattleScene();
                        Engine::GameObject& root = Engine::GameObject::Create("SkillShowcase");
                        root.AddComponent<SkillShowcase>(key, skillIndex);
                        return root;
                    },
                    Scenario::Needs::GameData};
}

const Scenarios::Registrar roundFire{
    Showcase("skill-round-fire", "the player's assault rifle rings itself with red shots", "W_N_AR", 0)};
const Scenarios::Registrar whirlwind{
    Showcase("skill-whirlwind", "the player's ancient blades spin a whirlwind among enemies", "W_A_DB", 1)};
const Scenarios::Registrar blizzard{
    Showcase("skill-blizzard", "the player's ancient sub-machine gun lays a line of lightning", "W_A_SM", 1)};
// Uses index 0; the dash follows the vector to the middle enemy that LateUpdate works out.
const Scenarios::Registrar dashSlash{
    Showcase("skill-dash-slash", "the player's blades dash through a row of enemies", "W_N_DB", 0)};

}  // namespace

}  // namespace Content
