/*
 * Builds the battle templates from the shipped data tables and checks that each has the components
 * the battle code looks up. The fixture loads the tables and then registers the templates; the
 * tests walk the unit, bullet and effect records, instantiate each record's PoolPath and inspect
 * the resulting object. That ties the tables to the templates: a record whose path has no template
 * fails. A log capture in the record tests also turns any error logged while building into a
 * failure. One test skips the templates and compares unit skins built directly from their looks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/battle/BattleTemplates.h"
#include "content/battle/UnitAnimations.h"
#include "content/battle/UnitLooks.h"
#include "dunvarra/battle/ai/AI_BasicAlly.h"
#include "dunvarra/battle/ai/AI_BasicEnemy.h"
#include "dunvarra/battle/ai/AI_Player.h"
#include "dunvarra/battle/combat/B_LightningBall.h"
#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/combat/Effect.h"
#include "dunvarra/battle/drops/DropItem_Gold.h"
#include "dunvarra/battle/drops/DropItem_Weapon.h"
#include "dunvarra/battle/drops/FX_DeadBone.h"
#include "dunvarra/battle/marker/BattleUnitAtkRangeManager.h"
#include "dunvarra/battle/marker/BattleUnitShadowManager.h"
#include "dunvarra/battle/summon/AllySummonSpot.h"
#include "dunvarra/battle/summon/EnemySummonSpot.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Enemy.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/Summon.h"
#include "dunvarra/battle/unit/UnitAnimEventCatcher.h"
#include "dunvarra/battle/unit/UnitBasicCompos.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/EffectInfo.h"
#include "kelvaro/statics/Helper.h"
#include "kelvaro/statics/Parser.h"
#include "kelvaro/statics/SummonInfo.h"
#include "kelvaro/statics/UnitInfo.h"
#include "support/LogCapture.h"
#include "support/ShippedTablesCopy.h"

using namespace Dunvarra::Battle;
using Engine::GameObject;
using Kelvaro::Statics::DataBase;

namespace {

class BattleTemplatesTest : public testing::Test {
protected:
    // The order matters: the resource root comes first because the tables are read from it, and
    // the parser must be in place before Load runs.
    void SetUp() override {
        Engine::Resources::SetRoot(TestSupport::ShippedTablesCopy::ShippedRoot().string());
        Kelvaro::Statics::Helper::Init(std::make_unique<Kelvaro::Statics::Parser>());
        Kelvaro::Statics::Helper::Load([](bool loaded) {
            if (loaded) DataBase::SetInitialized();
        });
        // The keys are read straight after Load, so the tables have to be filled by the time it
        // returns. A failure here ends the set-up, and the test body does not run.
        ASSERT_FALSE(DataBase::GetKeys<Kelvaro::Statics::UnitInfo>().empty());
        Content::Battle::RegisterBattleTemplates();
    }

    /// The template at `path` built into the scene, or a test failure.
    GameObject* Build(const std::string& path) {
        // The ASSERT macros need a function returning void, so a missing path is only recorded
        // here and the build is still tried. Callers check the pointer themselves.
        EXPECT_TRUE(Engine::Templates::Exists(path)) << path;
        return Engine::Templates::Instantiate(path);
    }
};

// Ids of the units that summon records name. Several records may name one unit; the set keeps it
// once.
std::set<std::string> SummonUnitIds() {
    std::set<std::string> ids;
    for (const auto* summon : DataBase::GetValues<Kelvaro::Statics::SummonInfo>(DataBase::TYPE_BY::KEY))
        ids.insert(summon->UnitId);
    return ids;
}

// The ASSERT in here leaves only this helper, not the calling test, so one bad controller does not
// stop the remaining records from being checked.
void ExpectControllerPlaysEveryState(const Engine::Animator& animator, const std::string& key) {
    for (const std::string_view state : Content::Battle::UnitStateNames())
        EXPECT_TRUE(animator.HasState(Unit::ANIM_LAYER_STATE, Engine::Animator::StringToHash(state)))
            << key << " lacks state " << state;
    EXPECT_TRUE(animator.HasState(Unit::ANIM_LAYER_MOVE, Unit::HASH_Idle)) << key;
    EXPECT_TRUE(animator.HasState(Unit::ANIM_LAYER_MOVE, Unit::HASH_Move)) << key;
    const auto& definition = animator.Controller()->Definition();
    // Looked up by hash, like the states, so the parameter's name must hash to the same value as
    // the constant in Unit.
    EXPECT_NE(definition.FindParameter(Unit::HASH_MoveSpeed), nullptr) << key;
    // The timed states leave through the clip's own TerminateState; a dying unit must not.
    for (const char* clipName :
         {"Attack", "Attack2", "Attack3", "Skill1", "Skill2", "Skill3", "Skill4", "Swap", "Die"}) {
        const Engine::AnimationClip* clip = animator.Controller()->FindClip(clipName);
        ASSERT_NE(clip, nullptr) << key << " " << clipName;
        const bool ends = std::any_of(clip->events.begin(), clip->events.end(), [](const auto& event) {
            return event.functionName == "TerminateState";
        });
        // Both directions are checked: the other eight clips must carry the event and Die must
        // not. The string_view makes this a comparison of text; two plain char pointers would
        // compare addresses.
        EXPECT_EQ(ends, std::string_view(clipName) != "Die") << key << " " << clipName;
    }
}

TEST_F(BattleTemplatesTest, EveryUnitRecordBuildsAUnitWithSkinAnchorsCollidersMarkersAndAnimator) {
    TestSupport::LogCapture log;
    const std::set<std::string> summons = SummonUnitIds();
    const auto bullets = DataBase::GetKeys<Kelvaro::Statics::BulletInfo>();
    const auto units = DataBase::GetValues<Kelvaro::Statics::UnitInfo>(DataBase::TYPE_BY::KEY);
    ASSERT_FALSE(units.empty());
    for (const auto* info : units) {
        // Adds the record's key to each failure message in this pass, since the checks below don't
        // name it.
        SCOPED_TRACE(info->key);
        // The path comes from the record itself, so renaming a template without its table entry,
        // or the reverse, shows up here.
        GameObject* root = Build(info->PoolPath);
        ASSERT_NE(root, nullptr);
        Unit* unit = root->GetComponent<Unit>();
        ASSERT_NE(unit, nullptr);
        // The kind of unit and AI follow from who uses the record.
        if (info->key == "Player") {
            EXPECT_NE(root->GetComponent<Player>(), nullptr);
            EXPECT_NE(root->GetComponent<AI_Player>(), nullptr);
        } else if (summons.contains(info->key)) {
            EXPECT_NE(root->GetComponent<Summon>(), nullptr);
            const auto* ai = root->GetComponent<AI_BasicAlly>();
            ASSERT_NE(ai, nullptr);
            EXPECT_NE(ai->SkillObj(), nullptr) << "the skill its summon cards name";
        } else {
            // Whatever is neither the player nor named by a summon record counts as an enemy. A
            // new allied unit therefore needs its summon record to pass.
            EXPECT_NE(root->GetComponent<Enemy>(), nullptr);
            EXPECT_NE(root->GetComponent<AI_BasicEnemy>(), nullptr);
        }
        // The lookup by base class finds whichever AI sits on the root, and the unit must hold
        // that same component, not merely one of the right type.
        EXPECT_EQ(unit->AI(), root->GetComponent<UnitAIBase>());

        const Content::Battle::UnitLook* look = Content::Battle::FindUnitLook(info->key);
        ASSERT_NE(look, nullptr);
        // The player is exempt; any other look must name a bullet that exists in the bullet table.
        if (info->key != "Player") {
            EXPECT_NE(std::find(bullets.begin(), bullets.end(), look->atkBulletID), bullets.end())
                << "basic bullet " << look->atkBulletID;
        }

        CharacterSkin* skin = unit->Skin();
        ASSERT_NE(skin, nullptr);
        ASSERT_NE(skin->Anim(), nullptr);
        EXPECT_EQ(&skin->Anim()->GetGameObject(), &skin->GetGameObject()) << "events reach the catcher";
        EXPECT_NE(skin->GetGameObject().GetComponent<UnitAnimEventCatcher>(), nullptr);
        ExpectControllerPlaysEveryState(*skin->Anim(), info->key);
        // The anchors come back as references, so there is no null to test for. Comparing
        // addresses finds an anchor that is just the skin's own transform.
        for (Engine::Transform* anchor : {&skin->T_HipTransform(), &skin->T_OverHead(), &skin->T_GunFire()})
            EXPECT_NE(anchor, &skin->GetTransform()) << "every anchor is its own node";
        EXPECT_GT(skin->T_OverHead().Position().y, skin->T_HipTransform().Position().y);
        EXPECT_NE(skin->T_WeaponAnchor(), nullptr);
        EXPECT_NE(skin->BodyRenderer(), nullptr);

        ASSERT_NE(unit->ColPush(), nullptr);
        ASSERT_NE(unit->ColHit(), nullptr);
        // The push sphere is solid, while the hit sphere is a trigger that reports overlaps
        // without blocking. The hit radius may equal the push radius but not fall below it.
        EXPECT_FALSE(unit->ColPush()->IsTrigger());
        EXPECT_TRUE(unit->ColHit()->IsTrigger());
        EXPECT_GE(unit->ColHit()->Radius(), unit->ColPush()->Radius());
        EXPECT_EQ(&unit->ColHit()->GetGameObject(), root)
            << "a bullet finds the unit on the collider's object";

        ASSERT_NE(unit->ShadowManager(), nullptr);
        ASSERT_NE(unit->AtkRangeManager(), nullptr);
        // Nothing after the build sets the unit up, so the template alone must have brought the
        // record's attack speed into its stats.
        EXPECT_FLOAT_EQ(unit->Stat().AtkSpd, info->AtkSpd);
    }
    // The second player skin is built by its own path, apart from the loop over the unit records,
    // so it gets its controller check here.
    GameObject* secondSkin = Build(std::string(Content::Battle::SecondPlayerSkinPath));
    ASSERT_NE(secondSkin, nullptr);
    ASSERT_NE(secondSkin->GetComponent<CharacterSkin>(), nullptr);
    ASSERT_NE(secondSkin->GetComponent<CharacterSkin>()->Anim(), nullptr);
    ExpectControllerPlaysEveryState(*secondSkin->GetComponent<CharacterSkin>()->Anim(), "Skin_Player_2");
    // Covers every build above, including faults that were logged but left all the pointers set.
    EXPECT_EQ(log.CountErrors(), 0);
}

// A kind's draw scale sizes its picture only: every shape of the model, glowing marks included,
// draws at that scale about the feet, while the anchors that shots, bars and hits use stay where
// the same kind drawn at scale 1 has them.
TEST_F(BattleTemplatesTest, AKindsDrawScaleSizesItsPictureAndNoAnchor) {
    int scaled = 0;
    for (const Content::Battle::UnitLook& look : Content::Battle::UnitLooks()) {
        if (look.drawScale == 1.0f) continue;
        SCOPED_TRACE(look.key);
        ++scaled;
        // The reference differs from the real look in its draw scale alone, so any other
        // difference between the two skins comes from that scale.
        Content::Battle::UnitLook plain = look;
        plain.drawScale = 1.0f;
        const Content::Battle::UnitSkinBuild drawn = Content::Battle::BuildUnitSkin(look, nullptr);
        const Content::Battle::UnitSkinBuild same = Content::Battle::BuildUnitSkin(plain, nullptr);
        EXPECT_EQ(drawn.height, same.height);
        // These are pointers to members: each pass reads the same anchor from both builds. The
        // positions must match exactly, since the scale must not enter into them at all.
        for (auto anchor :
             {&Content::Battle::UnitSkinBuild::hip, &Content::Battle::UnitSkinBuild::overHead,
              &Content::Battle::UnitSkinBuild::gunFire, &Content::Battle::UnitSkinBuild::weaponAnchor})
            EXPECT_EQ((drawn.*anchor)->Position(), (same.*anchor)->Position());
        for (const Engine::ShapeRenderer* shape :
             drawn.skin->GetComponentsInChildren<Engine::ShapeRenderer>(true))
            EXPECT_EQ(shape->DrawScale(), look.drawScale) << shape->GetGameObject().Name();
        // Column 0 of the matrix is where the x unit axis ends up, so its length is the drawn
        // width whatever the rotation. With a scale of 1.5, a body 0.4 wide is drawn 0.6 wide, and
        // 0.6 / 0.4 gives the 1.5 back.
        const float width = glm::length(Engine::Vector3(drawn.body->DrawMatrix()[0]));
        const float plainWidth = glm::length(Engine::Vector3(same.body->DrawMatrix()[0]));
        EXPECT_NEAR(width / plainWidth, look.drawScale, 1e-4f);
    }
    // Keeps the test from passing on nothing if the looks with a scale of their own were to
    // disappear.
    EXPECT_GE(scaled, 2) << "the small and the big kinds";
}

// Counts shape renderers in the whole hierarchy; the tests below take at least one as the sign
// that something can be seen.
int ShapeCount(const GameObject& root) {
    return static_cast<int>(root.GetComponentsInChildren<Engine::ShapeRenderer>(true).size());
}

TEST_F(BattleTemplatesTest, EveryBulletRecordBuildsAVisibleBulletWithATriggerOnItsRoot) {
    TestSupport::LogCapture log;
    const auto bullets = DataBase::GetValues<Kelvaro::Statics::BulletInfo>(DataBase::TYPE_BY::KEY);
    ASSERT_FALSE(bullets.empty());
    for (const auto* info : bullets) {
        SCOPED_TRACE(info->key);
        GameObject* root = Build(info->PoolPath);
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->GetComponent<Bullet>(), nullptr);
        // Looked up by the base class, so any collider shape will do, but it has to sit on the
        // root beside the Bullet component.
        const Engine::Collider* trigger = root->GetComponent<Engine::Collider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->IsTrigger());
        EXPECT_GE(ShapeCount(*root), 1);
        // Comparing two truth values checks both ways: the lightning ball must have its component
        // and every other bullet must lack it.
        EXPECT_EQ(root->GetComponent<B_LightningBall>() != nullptr, info->key == "B_LightningBall");
    }
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(BattleTemplatesTest, EveryEffectRecordBuildsAVisibleEffectWithTheRoleTheBattleLooksFor) {
    TestSupport::LogCapture log;
    struct Role {
        const char* key;
        // The component type is a template argument and cannot be stored in a table, so each row
        // wraps its lookup in a lambda without captures, which converts to this plain pointer.
        bool (*has)(const GameObject&);
    };
    const Role roles[] = {
        {"FX_EnemySummonSpot",
         [](const GameObject& o) { return o.GetComponent<EnemySummonSpot>() != nullptr; }},
        {"FX_AllySummonSpot",
         [](const GameObject& o) { return o.GetComponent<AllySummonSpot>() != nullptr; }},
        {"FX_DeadGold", [](const GameObject& o) { return o.GetComponent<DropItem_Gold>() != nullptr; }},
        {"DropItem_Weapon", [](const GameObject& o) { return o.GetComponent<DropItem_Weapon>() != nullptr; }},
        {"FX_DeadBone", [](const GameObject& o) { return o.GetComponent<FX_DeadBone>() != nullptr; }},
    };
    const auto effects = DataBase::GetValues<Kelvaro::Statics::EffectInfo>(DataBase::TYPE_BY::KEY);
    ASSERT_FALSE(effects.empty());
    for (const auto* info : effects) {
        SCOPED_TRACE(info->key);
        GameObject* root = Build(info->PoolPath);
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->GetComponent<Effect>(), nullptr);
        EXPECT_GE(ShapeCount(*root), 1);
        // An effect without a row here needs only the Effect component and a shape.
        for (const Role& role : roles)
            if (info->key == role.key) {
                EXPECT_TRUE(role.has(*root)) << "role component";
            }
    }
    // These paths are written out here instead of being read from the effect records, and are only
    // required to build without a logged error.
    for (const char* path : {"Prefabs/Effects/FX_Stun", "Prefabs/UIs/DmgFont_Player", "Prefabs/UIs/DmgFont",
                             "Prefabs/UIs/DmgFont_Critical", "Prefabs/UIs/PlayerHPBar",
                             "Prefabs/UIs/EnemyHPBar", "Prefabs/UIs/AllyHPBar"})
        EXPECT_NE(Build(path), nullptr) << path;
    EXPECT_EQ(log.CountErrors(), 0);
}

}  // namespace
