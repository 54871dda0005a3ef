/*
 * Builds weapon models from simple shapes and registers a template for each combination of rarity
 * letter and type code. The weapon key drives everything: its type code picks the silhouette and
 * the basic attack, its third character picks the trim colour, and the whole key finds the record
 * that names the active skills. BuildWeaponLook makes the model alone, while a registered template
 * also adds the weapon component and its skills to the same object.
 */
#include "content/battle/weapons/WeaponTemplates.h"

#include <array>

#include "content/battle/ShapeParts.h"
#include "content/battle/weapons/WeaponAnimations.h"
#include "dunvarra/Config.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/weapon/BattleSkillObject.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "dunvarra/battle/weapon/SkillObjectFactory.h"
#include "dunvarra/common/LocalDataManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Content::Battle {

namespace {

using Dunvarra::Battle::BattleSkillObject;
using Dunvarra::Battle::BattleWeapon;
using Dunvarra::Battle::SkillObjectFactory;
using Engine::ShapeKind;
using Engine::Vector3;

// The position of a letter is its rarity number, later cast to E_Rarity, so the order must match
// that enum. Reordering the letters would recolour weapons.
constexpr std::array<std::string_view, 7> RarityLetters{"N", "S", "M", "R", "L", "E", "A"};
constexpr std::array<std::string_view, 7> TypeCodes{"RV", "SG", "AR", "SM", "MG", "RF", "DB"};

// A part names a role instead of a colour; BuildLook turns the role into a material, so one
// silhouette serves all rarities.
enum class Paint { Metal, Trim, Grip };

// The rotation comes last with a zero default, so upright parts can leave it out of their lists.
struct Part {
    ShapeKind kind;
    Vector3 position;
    Vector3 size;
    Paint paint;
    Vector3 euler{};
};

// Each silhouette points along +z from the hand; a glance tells the seven apart by length and bulk.
std::vector<Part> PartsOf(std::string_view type) {
    // The drum's 90 degrees about z lay its axis across the gun, while the tilted grip leans about
    // x.
    if (type == "RV")  // short barrel over a round drum
        return {{ShapeKind::Box, {0, 0.05f, 0.18f}, {0.06f, 0.07f, 0.28f}, Paint::Metal},
                {ShapeKind::Cylinder, {0, 0.04f, 0.02f}, {0.12f, 0.05f, 0.12f}, Paint::Trim, {0, 0, 90}},
                {ShapeKind::Box, {0, -0.07f, -0.04f}, {0.05f, 0.16f, 0.07f}, Paint::Grip, {-15, 0, 0}}};
    // Barrels are cylinders long in y, turned 90 degrees about x to lie along z. The two here sit
    // 0.03 to either side of the centre line.
    if (type == "SG")  // thick double barrel, pump and stock
        return {{ShapeKind::Cylinder, {-0.03f, 0.05f, 0.3f}, {0.05f, 0.25f, 0.05f}, Paint::Metal, {90, 0, 0}},
                {ShapeKind::Cylinder, {0.03f, 0.05f, 0.3f}, {0.05f, 0.25f, 0.05f}, Paint::Metal, {90, 0, 0}},
                {ShapeKind::Box, {0, 0.0f, 0.28f}, {0.09f, 0.05f, 0.16f}, Paint::Trim},
                {ShapeKind::Box, {0, 0.02f, -0.15f}, {0.07f, 0.1f, 0.3f}, Paint::Grip}};
    if (type == "AR")  // medium body, curved magazine, stock
        return {{ShapeKind::Box, {0, 0.05f, 0.12f}, {0.07f, 0.09f, 0.45f}, Paint::Metal},
                {ShapeKind::Cylinder, {0, 0.06f, 0.42f}, {0.03f, 0.12f, 0.03f}, Paint::Metal, {90, 0, 0}},
                {ShapeKind::Box, {0, -0.07f, 0.15f}, {0.05f, 0.16f, 0.07f}, Paint::Trim, {15, 0, 0}},
                {ShapeKind::Box, {0, 0.02f, -0.2f}, {0.06f, 0.09f, 0.2f}, Paint::Grip}};
    if (type == "SM")  // stubby body, long straight magazine
        return {{ShapeKind::Box, {0, 0.05f, 0.1f}, {0.07f, 0.09f, 0.26f}, Paint::Metal},
                {ShapeKind::Box, {0, -0.1f, 0.12f}, {0.04f, 0.22f, 0.05f}, Paint::Trim},
                {ShapeKind::Box, {0, -0.06f, -0.01f}, {0.05f, 0.12f, 0.06f}, Paint::Grip}};
    if (type == "MG")  // bulky body, long barrel, drum box, bipod
        return {{ShapeKind::Box, {0, 0.05f, 0.1f}, {0.12f, 0.13f, 0.45f}, Paint::Metal},
                {ShapeKind::Cylinder, {0, 0.07f, 0.5f}, {0.04f, 0.2f, 0.04f}, Paint::Metal, {90, 0, 0}},
                {ShapeKind::Box, {0.1f, 0.02f, 0.12f}, {0.1f, 0.12f, 0.14f}, Paint::Trim},
                {ShapeKind::Box, {0, -0.08f, 0.45f}, {0.14f, 0.02f, 0.02f}, Paint::Grip},
                {ShapeKind::Box, {0, 0.03f, -0.22f}, {0.08f, 0.1f, 0.18f}, Paint::Grip}};
    if (type == "RF")  // very long thin barrel under a scope
        return {{ShapeKind::Cylinder, {0, 0.05f, 0.45f}, {0.03f, 0.35f, 0.03f}, Paint::Metal, {90, 0, 0}},
                {ShapeKind::Box, {0, 0.04f, 0.05f}, {0.06f, 0.08f, 0.3f}, Paint::Metal},
                {ShapeKind::Cylinder, {0, 0.13f, 0.08f}, {0.05f, 0.12f, 0.05f}, Paint::Trim, {90, 0, 0}},
                {ShapeKind::Box, {0, 0.01f, -0.22f}, {0.06f, 0.1f, 0.22f}, Paint::Grip}};
    // DB: a long blade with a cross guard over the handle
    return {{ShapeKind::Box, {0, 0.0f, 0.38f}, {0.02f, 0.07f, 0.6f}, Paint::Trim},
            {ShapeKind::Box, {0, 0.0f, 0.06f}, {0.05f, 0.2f, 0.04f}, Paint::Metal},
            {ShapeKind::Cylinder, {0, 0.0f, -0.04f}, {0.035f, 0.08f, 0.035f}, Paint::Grip, {90, 0, 0}}};
}

// The configuration gives the colour as hex text, which is parsed on each call; BuildLook calls
// this once per model.
Engine::Color RarityColor(int rarity) {
    return Dunvarra::TorvinExtension::ParseColor_Hex(
        Dunvarra::Config::GetRarityColor(static_cast<Dunvarra::Common::E_Rarity>(rarity)));
}

// "N" gives 0 and "R" gives 3. An unknown letter also gives 0, so it looks the same as "N".
int RarityOfLetter(std::string_view letter) {
    for (std::size_t i = 0; i < RarityLetters.size(); ++i)
        if (RarityLetters[i] == letter) return static_cast<int>(i);
    return 0;
}

// The three materials are made once per model and shared by its parts. Parts are placed in the
// silhouette's own space under a "Look" node, so a single rotation there turns the whole weapon.
void BuildLook(Engine::Transform& root, std::string_view type, int rarity) {
    const Engine::Color trim = RarityColor(rarity);
    // Blades take the rarity on the whole blade; guns on their trim, over dark metal.
    const auto metal = MakeMaterial("WeaponMetal", Engine::Color{0.22f, 0.23f, 0.26f, 1.0f});
    const auto trimMaterial = MakeMaterial("WeaponTrim", trim);
    const auto grip = MakeMaterial("WeaponGrip", Engine::Color{0.32f, 0.2f, 0.12f, 1.0f});
    // The hand's anchor points along its own -y: the look's +z is turned onto it.
    Engine::Transform& look = AddNode("Look", root).GetTransform();
    // A quarter turn about x carries +z to -y: the RV barrel's end at z 0.32 comes to lie at y
    // -0.32 under the root.
    look.SetLocalRotation(Engine::EulerToQuaternion({90.0f, 0.0f, 0.0f}));
    int index = 0;
    // The loop keeps the returned vector alive until it ends. The running index gives the parts
    // distinct names: Part0, Part1 and so on.
    for (const Part& part : PartsOf(type)) {
        const auto& material = part.paint == Paint::Metal  ? metal
                               : part.paint == Paint::Trim ? trimMaterial
                                                           : grip;
        AddShape("Part" + std::to_string(index++), look, part.kind, part.position, part.size, material,
                 part.euler);
    }
}

// The basic attack needs only the type code, so it is set before the record is looked up. A key
// without a record therefore still gets a basic attack, but no controller override and no active
// skills.
void BindSkills(Engine::GameObject& model, BattleWeapon& weapon, std::string_view key) {
    weapon.SetBasicAttackSkill(
        SkillObjectFactory::AddBasicAttack(model, SkillObjectFactory::WeaponTypeCode(key)));
    const Kelvaro::Statics::WeaponInfo* info = Dunvarra::Common::LocalDataManager::GetWeaponInfo(key);
    if (info == nullptr) return;
    // This passes on null when the player's controller is not registered, so that controller has
    // to be in place before weapons are built.
    weapon.SetControllerOverride(WeaponAnimationSet(*info));
    std::vector<Engine::Ref<BattleSkillObject>> skills;
    // Empty ids and skills that could not be created are left out, not stored as null. The list
    // keeps the order of the rest, so its positions match the record's slots only when no earlier
    // slot was skipped.
    for (const std::string* id : {&info->Sk1_Id, &info->Sk2_Id, &info->Sk3_Id}) {
        if (id->empty()) continue;
        if (BattleSkillObject* skill = SkillObjectFactory::AddActiveSkill(model, *id))
            skills.emplace_back(skill);
    }
    weapon.SetActiveSkills(std::move(skills));
}

// The BattleWeapon is added while the arguments of BindSkills are evaluated, so it is on the model
// before any skill object is.
Engine::GameObject& BuildWeapon(Engine::Transform* parent, const std::string& key) {
    Engine::GameObject& model = Engine::GameObject::Create(key, parent);
    BuildWeaponLook(model.GetTransform(), key);
    BindSkills(model, model.AddComponent<BattleWeapon>(), key);
    return model;
}

}  // namespace

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays valid. Seven letters times seven codes give 49 keys, with the code changing
// fastest: W_N_RV, W_N_SG and so on up to W_A_DB.
const std::vector<std::string>& WeaponTemplateKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (std::string_view letter : RarityLetters)
            for (std::string_view code : TypeCodes)
                all.push_back("W_" + std::string(letter) + "_" + std::string(code));
        return all;
    }();
    return keys;
}

std::string WeaponTemplatePath(std::string_view weaponKey) {
    return "Prefabs/Weapons/" + std::string(weaponKey);
}

// In "W_R_SG" the character at position 2 is "R", giving rarity 3. The size check keeps substr
// from throwing on very short keys, which fall back to rarity 0. A type code that PartsOf does not
// list gets the blade silhouette.
void BuildWeaponLook(Engine::Transform& root, std::string_view weaponKey) {
    BuildLook(root, SkillObjectFactory::WeaponTypeCode(weaponKey),
              weaponKey.size() > 2 ? RarityOfLetter(weaponKey.substr(2, 1)) : 0);
}

// Each lambda holds its own copy of the key, so a template can be built long after this loop has
// finished. Nothing is modelled until then.
void RegisterWeaponTemplates() {
    for (const std::string& key : WeaponTemplateKeys())
        Engine::Templates::Register(
            WeaponTemplatePath(key),
            [key](Engine::Transform* parent) -> Engine::GameObject& { return BuildWeapon(parent, key); });
}

}  // namespace Content::Battle
