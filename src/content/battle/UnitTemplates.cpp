/*
 * Turns unit looks into object trees that can be created on demand. Registration stores one
 * factory per look; a factory picks the unit and AI types from the look's rank, then assembles the
 * root, its colliders, the skin and the two markers, and ties them together through BindParts
 * calls. The second player skin takes a shorter path: its factory makes a bound skin with no unit
 * around it. Animator controllers have to be registered before a factory runs, since building a
 * skin relies on them.
 */
#include "content/battle/UnitTemplates.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "content/battle/BattleTemplates.h"
#include "content/battle/MarkerLooks.h"
#include "content/battle/UnitAnimations.h"
#include "content/battle/UnitLooks.h"
#include "dunvarra/battle/ai/AI_BasicAlly.h"
#include "dunvarra/battle/ai/AI_BasicEnemy.h"
#include "dunvarra/battle/ai/AI_Player.h"
#include "dunvarra/battle/marker/BattleUnitAtkRangeManager.h"
#include "dunvarra/battle/marker/BattleUnitShadowManager.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Enemy.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/Summon.h"
#include "dunvarra/battle/unit/UnitAnimEventCatcher.h"
#include "dunvarra/battle/unit/UnitBasicCompos.h"
#include "dunvarra/battle/unit/UnitStat.h"
#include "dunvarra/battle/weapon/SkillObjectFactory.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/SummonInfo.h"
#include "kelvaro/statics/UnitInfo.h"

namespace Content::Battle {

using Dunvarra::Battle::CharacterSkin;
using Dunvarra::Battle::Unit;
using Engine::GameObject;
using Engine::Transform;

namespace {
// Hit spheres are a little wider than the body so that blows and shots that graze count.
constexpr float HitRadiusScale = 1.3f;

// Puts the event catcher and CharacterSkin on the built skin object and passes them the pieces
// BuildUnitSkin made. `build.skin` must not be null, and each build should be bound once, because
// every call adds both components again.
CharacterSkin& BindSkin(const UnitSkinBuild& build) {
    GameObject& skin = *build.skin;
    auto& catcher = skin.AddComponent<Dunvarra::Battle::UnitAnimEventCatcher>();
    auto& component = skin.AddComponent<CharacterSkin>();
    Dunvarra::Battle::CharacterSkinParts parts;
    parts.anim = build.animator;
    parts.animEventCatcher = &catcher;
    parts.bodyRenderer = build.body;
    parts.allRenderers = build.renderers;
    parts.hip = build.hip;
    parts.overHead = build.overHead;
    parts.gunFire = build.gunFire;
    parts.weaponAnchor = build.weaponAnchor;
    parts.weaponAnchorOther = build.weaponAnchorOther;
    component.BindParts(parts);
    return component;
}

// A summon's skill is the one its summon cards name (every card of a unit names the same one).
void BindSummonSkill(GameObject& root, Dunvarra::Battle::AI_BasicAlly& ai, std::string_view unitKey) {
    using Kelvaro::Statics::DataBase;
    // Cards of other units and cards without a skill are passed over. The first remaining card
    // decides.
    for (const auto* summon : DataBase::GetValues<Kelvaro::Statics::SummonInfo>(DataBase::TYPE_BY::KEY)) {
        if (summon->UnitId != unitKey || summon->SkillId.empty()) continue;
        if (auto* skill = Dunvarra::Battle::SkillObjectFactory::AddActiveSkill(root, summon->SkillId))
            ai.SetSkillObj(skill);
        // Ends the search even when the factory gave no skill object; the AI then simply gets none
        // from here.
        return;
    }
}

// Assembles one whole unit. The two type parameters fix the unit class and its AI at compile time,
// so the differences between player, enemy and summon below are settled per instantiation.
template <typename UnitType, typename AiType>
GameObject& BuildUnit(const UnitLook& look, Transform* parent) {
    GameObject& root = GameObject::Create(std::string(look.key), parent);
    Transform& t = root.GetTransform();
    auto& unit = root.AddComponent<UnitType>();
    auto& compos = root.AddComponent<Dunvarra::Battle::UnitBasicCompos>();
    auto& rigid = root.AddComponent<Engine::Rigidbody>();
    rigid.SetIsKinematic(true);
    rigid.SetUseGravity(false);
    rigid.SetFreezeRotation(true);
    auto& push = root.AddComponent<Engine::SphereCollider>();
    push.SetRadius(look.bodyRadius);
    // Raised by its own radius so the sphere rests on the root's ground level: radius 0.4 spans
    // heights 0 to 0.8.
    push.SetCenter({0.0f, look.bodyRadius, 0.0f});
    // Comes before the hit sphere, whose centre depends on the finished skin's height.
    const UnitSkinBuild skin = BuildUnitSkin(look, &t);
    auto& hit = root.AddComponent<Engine::SphereCollider>();
    hit.SetIsTrigger(true);
    hit.SetRadius(look.bodyRadius * HitRadiusScale);
    // Sits a little below mid-body, but never so low that the sphere dips under the root. With
    // body radius 0.4 the hit radius is 0.52: a height of 2.0 puts the centre at 0.9, while a
    // height of 1.0 would give 0.45, so 0.52 is used.
    hit.SetCenter({0.0f, std::max(look.bodyRadius * HitRadiusScale, skin.height * 0.45f), 0.0f});
    auto& ai = root.AddComponent<AiType>();
    // Discarded at compile time for the player, so AI_Player needs no such setter.
    if constexpr (!std::is_same_v<AiType, Dunvarra::Battle::AI_Player>)
        ai.SetAtkBulletID(std::string(look.atkBulletID));
    if constexpr (std::is_same_v<AiType, Dunvarra::Battle::AI_BasicAlly>) BindSummonSkill(root, ai, look.key);

    // Slightly wider than the push sphere and narrower than the hit sphere: 0.44 against 0.4 and
    // 0.52 for a body radius of 0.4.
    const ShadowLook shadow = BuildShadowLook(t, look.bodyRadius * 1.1f);
    auto& shadowManager = shadow.marker->AddComponent<Dunvarra::Battle::BattleUnitShadowManager>();
    shadowManager.SetShadow(shadow.shadow);
    // The flag is true for enemies and false for both the player and summons.
    const RangeRingLook ring = BuildRangeRingLook(t, std::is_same_v<UnitType, Dunvarra::Battle::Enemy>);
    auto& rangeManager = ring.marker->AddComponent<Dunvarra::Battle::BattleUnitAtkRangeManager>();
    rangeManager.SetAtkRangeFxAnchor(&ring.anchor->GetTransform());
    rangeManager.SetAtkRangeFx(ring.ring);
    compos.Bind(&shadowManager, &rangeManager);

    // The skin's components are added here, while the argument list is being filled.
    unit.BindParts({&compos, &BindSkin(skin), &push, &hit, &rigid, &ai});
    // The template's stat is what the editor copied from the unit sheet; the AI reads its attack
    // speed and battle range before the first reset.
    if (const auto* info = Kelvaro::Statics::DataBase::Get<Kelvaro::Statics::UnitInfo>(look.key))
        unit.SetStat(Dunvarra::Battle::UnitStat(*info));
    return root;
}

// Normal, Elite and Boss all end up as enemies through the default; a newly added rank would too
// unless it gets its own case.
GameObject& BuildUnitOfLook(const UnitLook& look, Transform* parent) {
    switch (look.rank) {
        case UnitRank::Player:
            return BuildUnit<Dunvarra::Battle::Player, Dunvarra::Battle::AI_Player>(look, parent);
        case UnitRank::Summon:
            return BuildUnit<Dunvarra::Battle::Summon, Dunvarra::Battle::AI_BasicAlly>(look, parent);
        default:
            break;
    }
    return BuildUnit<Dunvarra::Battle::Enemy, Dunvarra::Battle::AI_BasicEnemy>(look, parent);
}

// The second player skin: the hero's body in crimson and gold.
constexpr UnitLook SecondPlayerSkin{"Skin_Player_2",
                                    UnitBuild::Hero,
                                    UnitRank::Player,
                                    AttackStyle::Shoot,
                                    {0.72f, 0.12f, 0.16f, 1.0f},
                                    {0.30f, 0.08f, 0.10f, 1.0f},
                                    {0.98f, 0.78f, 0.20f, 1.0f},
                                    1.0f,
                                    1.0f,
                                    1.0f,
                                    0.4f,
                                    ""};
}  // namespace

void RegisterUnitTemplates() {
    RegisterUnitControllers();
    // Registered by hand under the skin's own key, since its look is defined here.
    Engine::RuntimeAnimatorController::Register(
        UnitControllerPath(SecondPlayerSkin.key),
        MakeUnitController(SecondPlayerSkin.attack, SecondPlayerSkin.tempo));
    // The factory keeps a reference to the look rather than a copy, so the storage behind
    // UnitLooks() must stay alive and in place as long as the templates are used.
    for (const UnitLook& look : UnitLooks())
        Engine::Templates::Register(UnitTemplatePath(look.key), [&look](Transform* parent) -> GameObject& {
            return BuildUnitOfLook(look, parent);
        });
    Engine::Templates::Register(std::string(SecondPlayerSkinPath), [](Transform* parent) -> GameObject& {
        const UnitSkinBuild skin = BuildUnitSkin(SecondPlayerSkin, parent, "Skin_Player_2");
        BindSkin(skin);
        return *skin.skin;
    });
}

}  // namespace Content::Battle
