#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "content/battle/weapons/WeaponTemplates.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/combat/Effect.h"
#include "dunvarra/battle/pool/ObjectPoolManager.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/EffectInfo.h"
#include "support/BattleFixture.h"

namespace TestSupport {

/// A pooled bullet or effect as its firer left it: where it started, which way, in which frame.
struct Fired {
    std::string id;
    Engine::Vector3 position{0.0f};
    Engine::Vector3 look{0.0f};
    std::int64_t frame = 0;
    Engine::Behaviour* source = nullptr;  // until settled
};

/// Sits on every pooled bullet and effect and notes each lending: pooled objects are reused, so
/// their pointers cannot tell one firing from the next. The pool switches an object on before its
/// firer places it, so the log is read back (settled) once the firer is done.
class FiringRecorder final : public Engine::Behaviour {
public:
    FiringRecorder(std::vector<Fired>* log, Engine::Behaviour* source) : _log(log), _source(source) {}
    void OnEnable() override { _log->push_back({{}, {}, {}, Engine::Time::FrameCount(), _source}); }

private:
    std::vector<Fired>* _log;
    Engine::Behaviour* _source;
};

/// The battle scene with the player holding a weapon from its real template, its AI asleep so
/// that only the test acts, and a log of every bullet and effect lent out.
class WeaponTestStage : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Dunvarra::Battle::Player& player = ThePlayer();
        if (player.AI() != nullptr) player.AI()->RestAI(9999.0f);
        player.MoveToDest(Engine::Vector3(0.0f));
        player.SetLookVector(Engine::Axis::Forward);
        Watch<Dunvarra::Battle::Bullet>(bullets);
        Watch<Dunvarra::Battle::Effect>(effects);
    }

    void TearDown() override {
        if (_log.CountErrors() > 0) ADD_FAILURE() << "error logged: " << _log.Errors().front();
        BattleFixture::TearDown();
    }

    /// The weapon `key` in the player's hand, ready.
    Dunvarra::Battle::BattleWeapon& Hold(std::string_view key) {
        Dunvarra::Battle::Player& player = ThePlayer();
        Engine::Transform* anchor = player.Skin() != nullptr ? player.Skin()->T_WeaponAnchor() : nullptr;
        Engine::GameObject* model =
            Engine::Templates::Instantiate(Content::Battle::WeaponTemplatePath(key), anchor);
        EXPECT_NE(model, nullptr) << key;
        auto* weapon = model->GetComponent<Dunvarra::Battle::BattleWeapon>();
        weapon->Init(key);
        weapon->EquipSetting(&player);
        return *weapon;
    }

    /// An enemy at `position` that only the test moves.
    Dunvarra::Battle::Unit& QuietEnemy(const Engine::Vector3& position) {
        Dunvarra::Battle::Unit* unit = BattleManager().CreateEnemy("E_Tanker", position, false);
        EXPECT_NE(unit, nullptr);
        if (unit->AI() != nullptr) unit->AI()->RestAI(9999.0f);
        return *unit;
    }

    /// The bullets (or effects) of `id` in the log, in firing order.
    static std::vector<Fired> Only(const std::vector<Fired>& log, std::string_view id) {
        std::vector<Fired> picked;
        for (const Fired& f : log)
            if (f.id == id) picked.push_back(f);
        return picked;
    }

    /// Degrees from +z toward -x (the way the game's Rotate turns), of a horizontal vector.
    static float Yaw(const Engine::Vector3& v) { return std::atan2(-v.x, v.z) * Engine::Rad2Deg; }

    Engine::Vector3 PlayerPos() const { return ThePlayer().GetTransform().Position(); }

    /// Runs frames one at a time, reading back what each fired before anything flies on.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrame();
            Settle();
        }
    }

    /// The log entries of this frame so far get their bullet's or effect's state.
    void Settle() {
        Settle<Dunvarra::Battle::Bullet>(bullets);
        Settle<Dunvarra::Battle::Effect>(effects);
    }

    /// Everything fired so far, settled.
    const std::vector<Fired>& Bullets() {
        Settle();
        return bullets;
    }
    const std::vector<Fired>& Effects() {
        Settle();
        return effects;
    }
    void ClearLogs() {
        Settle();
        bullets.clear();
        effects.clear();
    }

private:
    std::vector<Fired> bullets;
    std::vector<Fired> effects;

    template <typename T>
    void Watch(std::vector<Fired>& log) {
        auto* parent = Dunvarra::Battle::ObjectPoolManager<T>::PoolParent();
        ASSERT_NE(parent, nullptr);
        AddRecorders<T>(*parent, log);
    }

    template <typename T>
    static void Settle(std::vector<Fired>& log) {
        for (Fired& f : log) {
            if (f.source == nullptr) continue;
            const T* fired = static_cast<const T*>(f.source);
            f.id = fired->Info() != nullptr ? fired->Info()->key : std::string("?");
            f.position = fired->GetTransform().Position();
            f.look = fired->LookVector();
            f.source = nullptr;
        }
    }

    template <typename T>
    static void AddRecorders(Engine::Transform& node, std::vector<Fired>& log) {
        for (Engine::Transform* child : node.Children()) {
            if (child->GetGameObject().template GetComponent<T>() != nullptr)
                child->GetGameObject().template AddComponent<FiringRecorder>(
                    &log, child->GetGameObject().template GetComponent<T>());
            AddRecorders<T>(*child, log);
        }
    }
};

}  // namespace TestSupport
