/*
 * Maps text keys to skill components through two constant tables of names and adder functions.
 * WeaponTypeCode cuts a weapon key down to the code that picks a basic attack, while active skills
 * are found by their full key. Both lookups share one scan and differ in their table and error
 * message. A new skill class can be reached from here only once it has a row.
 */
#include "dunvarra/battle/weapon/SkillObjectFactory.h"

#include <array>
#include <string>
#include <utility>

#include "dunvarra/battle/weapon/SKO_BA_DB.h"
#include "dunvarra/battle/weapon/SKO_BA_RV.h"
#include "dunvarra/battle/weapon/SKO_BA_SG.h"
#include "dunvarra/battle/weapon/SKO_BA_SM.h"
#include "dunvarra/battle/weapon/SKO_BA_Straight.h"
#include "dunvarra/battle/weapon/SKO_Barrier.h"
#include "dunvarra/battle/weapon/SKO_Blizzard.h"
#include "dunvarra/battle/weapon/SKO_Incinerate.h"
#include "dunvarra/battle/weapon/SKO_RoundFire.h"
#include "dunvarra/battle/weapon/SKO_SK_DB_1.h"
#include "dunvarra/battle/weapon/SKO_SK_DB_2.h"
#include "dunvarra/battle/weapon/SKO_SK_DB_3.h"
#include "dunvarra/battle/weapon/SKO_SK_RV_1.h"
#include "dunvarra/battle/weapon/SKO_SK_RV_2.h"
#include "dunvarra/battle/weapon/SKO_SK_RV_3.h"
#include "dunvarra/battle/weapon/SKO_SonicWave.h"
#include "engine/GameObject.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

namespace {

using Adder = BattleSkillObject* (*)(Engine::GameObject&);

// Gives each skill class a plain function of the same signature, so that differing types fit in
// one constexpr table.
template <typename T>
BattleSkillObject* Add(Engine::GameObject& model) {
    return &model.AddComponent<T>();
}

using Kelvaro::Statics::SkillInfo;

// The count must match the rows: a larger one leaves trailing entries with an empty name and a
// null function, which an empty key would match and call.
constexpr std::array<std::pair<std::string_view, Adder>, 7> BasicAttacks{{
    {"RV", Add<SKO_BA_RV>},
    {"SG", Add<SKO_BA_SG>},
    {"AR", Add<SKO_BA_AR>},
    {"SM", Add<SKO_BA_SM>},
    {"MG", Add<SKO_BA_MG>},
    {"RF", Add<SKO_BA_RF>},
    {"DB", Add<SKO_BA_DB>},
}};

constexpr std::array<std::pair<std::string_view, Adder>, 17> ActiveSkills{{
    {SkillInfo::SK_AR, Add<SKO_SK_AR>},
    {SkillInfo::SK_MG, Add<SKO_SK_MG>},
    {SkillInfo::SK_RF, Add<SKO_SK_RF>},
    {SkillInfo::SK_RV, Add<SKO_SK_RV>},
    {SkillInfo::SK_SG, Add<SKO_SK_SG>},
    {SkillInfo::SK_SM, Add<SKO_SK_SM>},
    {SkillInfo::SK_DB_4, Add<SKO_SK_DB_4>},
    {SkillInfo::SK_DB_1, Add<SKO_SK_DB_1>},
    {SkillInfo::SK_DB_2, Add<SKO_SK_DB_2>},
    {SkillInfo::SK_DB_3, Add<SKO_SK_DB_3>},
    {SkillInfo::SK_RV_1, Add<SKO_SK_RV_1>},
    {SkillInfo::SK_RV_2, Add<SKO_SK_RV_2>},
    {SkillInfo::SK_RV_3, Add<SKO_SK_RV_3>},
    {SkillInfo::SK_Barrier, Add<SKO_Barrier>},
    {SkillInfo::SK_Blizzard, Add<SKO_Blizzard>},
    {SkillInfo::SK_Incinerate, Add<SKO_Incinerate>},
    {SkillInfo::SK_SonicWave, Add<SKO_SonicWave>},
}};

// Compares from the top and stops at the first equal name, so a second row with the same key would
// never be used. Without a match nothing is added to the model.
template <typename Table>
BattleSkillObject* AddFrom(const Table& table, Engine::GameObject& model, std::string_view key) {
    for (const auto& [name, add] : table)
        if (name == key) return add(model);
    return nullptr;
}

}  // namespace

BattleSkillObject* SkillObjectFactory::AddBasicAttack(Engine::GameObject& model,
                                                      std::string_view weaponTypeCode) {
    BattleSkillObject* skill = AddFrom(BasicAttacks, model, weaponTypeCode);
    if (skill == nullptr)
        Engine::Log::Error("기본공격이 없는 무기 타입입니다 : " + std::string(weaponTypeCode));
    return skill;
}

BattleSkillObject* SkillObjectFactory::AddActiveSkill(Engine::GameObject& model, std::string_view skillKey) {
    BattleSkillObject* skill = AddFrom(ActiveSkills, model, skillKey);
    if (skill == nullptr) Engine::Log::Error("스킬 오브젝트가 없는 스킬입니다 : " + std::string(skillKey));
    return skill;
}

// The result is a view into the caller's characters and must not outlive them. A key without '_'
// comes back whole, and one ending in '_' gives an empty code.
std::string_view SkillObjectFactory::WeaponTypeCode(std::string_view weaponKey) {
    const std::size_t underscore = weaponKey.rfind('_');
    return underscore == std::string_view::npos ? weaponKey : weaponKey.substr(underscore + 1);
}

}  // namespace Dunvarra::Battle
