#pragma once
// A stage for bullets and effects without units: the shipped bullet and effect tables, plain
// templates at their PoolPaths (a trigger sphere and a Bullet; an empty root for effects), the
// bullet layers and the two pools, on the fixed-step clock.

#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include "dunvarra/battle/combat/B_LightningBall.h"
#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/combat/Effect.h"
#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/pool/EffectPool.h"
#include "dunvarra/battle/unit/UnitStat.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/EffectInfo.h"
#include "support/FrameFixture.h"
#include "support/LogCapture.h"

namespace CombatTest {

inline std::string ShippedTable(const std::string& name) {
    std::ifstream file(fmt::format("{}/data/text/statics/{}_1.json", DUNVARRA_SOURCE_DIR, name));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void RegisterBulletTemplate(const std::string& path, bool lightningBall) {
    Engine::Templates::Register(path, [lightningBall](Engine::Transform* parent) -> Engine::GameObject& {
        Engine::GameObject& root = Engine::GameObject::Create("Bullet", parent);
        Engine::SphereCollider& trigger = root.AddComponent<Engine::SphereCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetRadius(0.3f);
        root.AddComponent<Dunvarra::Battle::Bullet>();
        if (lightningBall) root.AddComponent<Dunvarra::Battle::B_LightningBall>();
        return root;
    });
}

inline void RegisterEffectTemplate(const std::string& path) {
    Engine::Templates::Register(path, [](Engine::Transform* parent) -> Engine::GameObject& {
        return Engine::GameObject::Create("Effect", parent);
    });
}

// The flight tests step a quarter second per frame unless they choose otherwise.
class CombatStage : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        _clock.SetStep(0.25);
        Engine::Physics::SetLayerName(11, "AllyBullet");
        Engine::Physics::SetLayerName(12, "EnemyBullet");
        using Kelvaro::Statics::DataBase;
        DataBase::Parse<Kelvaro::Statics::BulletInfo>(BulletTable());
        DataBase::Parse<Kelvaro::Statics::EffectInfo>(ShippedTable("EffectInfo"));
        EditTables();
        for (const auto* info : DataBase::GetValues<Kelvaro::Statics::BulletInfo>(DataBase::TYPE_BY::KEY))
            if (Registers(info->PoolPath))
                RegisterBulletTemplate(info->PoolPath,
                                       info->key == Kelvaro::Statics::BulletInfo::B_LightningBall);
        for (const auto* info : DataBase::GetValues<Kelvaro::Statics::EffectInfo>(DataBase::TYPE_BY::KEY))
            RegisterEffectTemplate(info->PoolPath);
        EditTemplates();
        Dunvarra::Battle::EffectPool::InitObjectPool();
        Dunvarra::Battle::BulletPool::InitObjectPool();
    }

    // A quiet stage logs no error unless a test breaks it on purpose.
    void TearDown() override {
        if (ExpectsQuiet() && stageLog.CountErrors() > 0)
            ADD_FAILURE() << "error logged: " << stageLog.Errors().front();
    }
    virtual bool ExpectsQuiet() const { return true; }

    // Hooks for tests that break or extend the tables and templates before the pools fill.
    virtual std::string BulletTable() { return ShippedTable("BulletInfo"); }
    virtual void EditTables() {}
    virtual void EditTemplates() {}
    virtual bool Registers(const std::string& /*templatePath*/) { return true; }

    // Fires `bulletId` for a shooter of hash 7 whose attack is `attack`, at the other side.
    Dunvarra::Battle::Bullet* Fire(std::string_view bulletId, const Engine::Vector3& startPos,
                                   const Engine::Vector3& look, Dunvarra::Battle::E_Camp targetCamp,
                                   int attack = 100) {
        Dunvarra::Battle::Bullet* bullet =
            Dunvarra::Battle::ObjectPoolManager<Dunvarra::Battle::Bullet>::Get(bulletId);
        if (bullet == nullptr) return nullptr;
        Dunvarra::Battle::UnitStat stat;
        stat.Attack = attack;
        bullet->ResetBullet(ShooterHash, stat, targetCamp, startPos, look);
        return bullet;
    }

    static int ActiveOf(std::string_view poolName) {
        if (auto* pool = Dunvarra::Battle::ObjectPoolManager<Dunvarra::Battle::Bullet>::FindPool(poolName))
            return pool->ActiveCount();
        if (auto* pool = Dunvarra::Battle::ObjectPoolManager<Dunvarra::Battle::Effect>::FindPool(poolName))
            return pool->ActiveCount();
        return -1;
    }

    static constexpr int ShooterHash = 7;
    TestSupport::LogCapture stageLog;
};

}  // namespace CombatTest
