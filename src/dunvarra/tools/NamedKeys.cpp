/*
 * Lists, table by table, the row keys that game code names, and pairs each list with a function
 * that tells whether the store holds a row under a key. The lists are compile-time arrays of
 * string views, built from the constants of the record types. AllNamedKeys joins them into one
 * fixed array and hands out a view of it. The lookup runs when a caller uses the function pointer,
 * so the tables must be in DataBase by then; building the lists touches no table.
 */
#include "dunvarra/tools/NamedKeys.h"

#include <array>

#include "dunvarra/common/EconomySettings.h"

#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/EffectInfo.h"
#include "kelvaro/statics/Locale.h"
#include "kelvaro/statics/LocaleKey.h"
#include "kelvaro/statics/PowGraphInfo.h"
#include "kelvaro/statics/RemoteConfig.h"
#include "kelvaro/statics/SkillInfo.h"
#include "kelvaro/statics/SummonInfo.h"
#include "kelvaro/statics/UnitInfo.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Dunvarra::Tools {

namespace {

namespace Statics = Kelvaro::Statics;

// The entries go through the constants and not through copied texts, so a changed constant text is
// followed here without an edit. A new constant is not picked up by itself: until it is added to
// the list, a missing row for it goes unreported by the named-key check.
constexpr std::array BulletInfoKeys{Statics::BulletInfo::B_Pistol,
                                    Statics::BulletInfo::B_Pistol_Red,
                                    Statics::BulletInfo::B_ShotGun,
                                    Statics::BulletInfo::B_Rifle,
                                    Statics::BulletInfo::B_Pistol_E,
                                    Statics::BulletInfo::B_MeleeAtk_Blank,
                                    Statics::BulletInfo::B_MeleeAtk_Blank_Push,
                                    Statics::BulletInfo::B_BigShot_HitBox,
                                    Statics::BulletInfo::B_Lightning,
                                    Statics::BulletInfo::B_SonicWave,
                                    Statics::BulletInfo::B_Incinerate,
                                    Statics::BulletInfo::B_Blade_HitBox,
                                    Statics::BulletInfo::B_DashSlash_HitBox,
                                    Statics::BulletInfo::B_SwordWave,
                                    Statics::BulletInfo::B_Whirlwind_HitBox,
                                    Statics::BulletInfo::B_LevelUp_HitBox,
                                    Statics::BulletInfo::B_PowerShot,
                                    Statics::BulletInfo::B_Nuke_Missile,
                                    Statics::BulletInfo::B_Nuke_HitBox,
                                    Statics::BulletInfo::B_Pistol_Fire,
                                    Statics::BulletInfo::B_LightningBall,
                                    Statics::BulletInfo::B_LightningNova};

// Rows that only other tables refer to need no entry here. TableChecker::CheckBulletChains
// resolves the HitFx and StartFx columns against this table by itself, so the list is for keys
// that code spells out.
constexpr std::array EffectInfoKeys{
    Statics::EffectInfo::FX_Hit_Pistol,      Statics::EffectInfo::FX_hit_10,
    Statics::EffectInfo::FX_Hit_PowerShot,   Statics::EffectInfo::FX_Hit_Pistol_Fire,
    Statics::EffectInfo::FX_BigShotCasting,  Statics::EffectInfo::FX_CoverExplosion,
    Statics::EffectInfo::FX_EnemySummonSpot, Statics::EffectInfo::FX_EnemyTeleport,
    Statics::EffectInfo::FX_AllySummonSpot,  Statics::EffectInfo::FX_AllyTeleport,
    Statics::EffectInfo::FX_Bash_L,          Statics::EffectInfo::FX_Bash_R,
    Statics::EffectInfo::FX_FireShield,      Statics::EffectInfo::FX_DashSlash,
    Statics::EffectInfo::FX_Hit_Slash,       Statics::EffectInfo::FX_DeadBone,
    Statics::EffectInfo::FX_DeadGold,        Statics::EffectInfo::FX_DeadBlood,
    Statics::EffectInfo::FX_LevelUp,         Statics::EffectInfo::FX_LevelUp_Small,
    Statics::EffectInfo::FX_PowerShot,       Statics::EffectInfo::FX_Targetted,
    Statics::EffectInfo::FX_PistolMuzzle,    Statics::EffectInfo::FX_Nuke,
    Statics::EffectInfo::FX_Whirlwind,       Statics::EffectInfo::DropItem_Weapon,
    Statics::EffectInfo::FX_AcquireWeapon};

// TableChecker::CheckGraphs goes over the graph rows that are in the store, so a graph that is
// absent altogether shows up only through this list.
constexpr std::array PowGraphInfoKeys{
    Statics::PowGraphInfo::PG_LEVELUP_ACCEXP, Statics::PowGraphInfo::PG_UPG_ATK,
    Statics::PowGraphInfo::PG_UPG_HP,         Statics::PowGraphInfo::PG_UPG_ATKSPD,
    Statics::PowGraphInfo::PG_UPG_CRITRATE,   Statics::PowGraphInfo::PG_UPG_CRITDMG};

// The last three constants come from EconomySettings, but their rows lie in the same RemoteConfig
// table and are looked up the same way. TableChecker skips a setting without a row in its range
// checks and in the PowSample comparison, relying on this list to report it. A setting that gets a
// range therefore needs its key here too, or its absence stays silent.
constexpr std::array RemoteConfigKeys{Statics::RemoteConfig::Battle_BossStageCycle,
                                      Statics::RemoteConfig::KillCountHuddlePerStage,
                                      Statics::RemoteConfig::AllyComeBackDistanceToPlayer,
                                      Statics::RemoteConfig::WeaponSkillCount,
                                      Statics::RemoteConfig::SummonEquipMaxCount,
                                      Statics::RemoteConfig::WeaponEquipMaxCount,
                                      Statics::RemoteConfig::Battle_BossClearLimitTimeSec,
                                      Statics::RemoteConfig::Battle_BossFail_DecreaseStage,
                                      Statics::RemoteConfig::Stage_BossHPMultiplyThenNormalEnemy,
                                      Statics::RemoteConfig::System_SamplingPowMaxLevel,
                                      Statics::RemoteConfig::Stat_PerLv_Atk,
                                      Statics::RemoteConfig::Stat_PerLv_MaxHp,
                                      Statics::RemoteConfig::Stat_PerUpg_Atk,
                                      Statics::RemoteConfig::Stat_PerUpg_MaxHp,
                                      Statics::RemoteConfig::Stat_PerUpg_AtkSpd,
                                      Statics::RemoteConfig::Stat_PerUpg_CritRate,
                                      Statics::RemoteConfig::Stat_PerUpg_CritDmg,
                                      Statics::RemoteConfig::WeaponSwapCoolTime,
                                      Common::EconomySettings::Stat_AtkSpdRate_Max,
                                      Common::EconomySettings::Card_LevelGrowth,
                                      Common::EconomySettings::Away_RewardShare};

// Skills that only a weapon or summon row refers to are resolved by
// TableChecker::CheckCardReferences. What is listed here must exist even when no row refers to it.
constexpr std::array SkillInfoKeys{
    Statics::SkillInfo::SK_RV,       Statics::SkillInfo::SK_SG,      Statics::SkillInfo::SK_AR,
    Statics::SkillInfo::SK_SM,       Statics::SkillInfo::SK_MG,      Statics::SkillInfo::SK_RF,
    Statics::SkillInfo::SK_DB,       Statics::SkillInfo::SK_DB_1,    Statics::SkillInfo::SK_DB_2,
    Statics::SkillInfo::SK_DB_3,     Statics::SkillInfo::SK_DB_4,    Statics::SkillInfo::SK_SonicWave,
    Statics::SkillInfo::SK_Blizzard, Statics::SkillInfo::SK_Barrier, Statics::SkillInfo::SK_Incinerate,
    Statics::SkillInfo::SK_RV_1,     Statics::SkillInfo::SK_RV_2,    Statics::SkillInfo::SK_RV_3};

// The list is a full grid: seven prefixes, N, S, M, R, L, E and A, each with the same five
// suffixes in the same order, which makes 35 keys. A new suffix needs seven entries and a new
// prefix five; keeping the order makes a hole easy to see.
constexpr std::array SummonInfoKeys{Statics::SummonInfo::A_N_IceMage,   Statics::SummonInfo::A_N_Nightmare,
                                    Statics::SummonInfo::A_N_Death,     Statics::SummonInfo::A_N_Icicle,
                                    Statics::SummonInfo::A_N_AngelMage, Statics::SummonInfo::A_S_IceMage,
                                    Statics::SummonInfo::A_S_Nightmare, Statics::SummonInfo::A_S_Death,
                                    Statics::SummonInfo::A_S_Icicle,    Statics::SummonInfo::A_S_AngelMage,
                                    Statics::SummonInfo::A_M_IceMage,   Statics::SummonInfo::A_M_Nightmare,
                                    Statics::SummonInfo::A_M_Death,     Statics::SummonInfo::A_M_Icicle,
                                    Statics::SummonInfo::A_M_AngelMage, Statics::SummonInfo::A_R_IceMage,
                                    Statics::SummonInfo::A_R_Nightmare, Statics::SummonInfo::A_R_Death,
                                    Statics::SummonInfo::A_R_Icicle,    Statics::SummonInfo::A_R_AngelMage,
                                    Statics::SummonInfo::A_L_IceMage,   Statics::SummonInfo::A_L_Nightmare,
                                    Statics::SummonInfo::A_L_Death,     Statics::SummonInfo::A_L_Icicle,
                                    Statics::SummonInfo::A_L_AngelMage, Statics::SummonInfo::A_E_IceMage,
                                    Statics::SummonInfo::A_E_Nightmare, Statics::SummonInfo::A_E_Death,
                                    Statics::SummonInfo::A_E_Icicle,    Statics::SummonInfo::A_E_AngelMage,
                                    Statics::SummonInfo::A_A_IceMage,   Statics::SummonInfo::A_A_Nightmare,
                                    Statics::SummonInfo::A_A_Death,     Statics::SummonInfo::A_A_Icicle,
                                    Statics::SummonInfo::A_A_AngelMage};

// The five names at the end carry the same suffixes as the summon keys above, but without the
// middle letter, so seven summon keys share each suffix. Whether a summon's UnitId really leads to
// a unit row is checked separately, from the summon's own column.
constexpr std::array UnitInfoKeys{
    Statics::UnitInfo::Player,        Statics::UnitInfo::E_Tanker_Boss,   Statics::UnitInfo::E_Melee_Boss,
    Statics::UnitInfo::E_Ranged_Boss, Statics::UnitInfo::E_Tanker_Elite,  Statics::UnitInfo::E_Ranged_Elite,
    Statics::UnitInfo::E_Ranged,      Statics::UnitInfo::E_Ranged_Tanker, Statics::UnitInfo::E_Melee,
    Statics::UnitInfo::E_Tanker,      Statics::UnitInfo::A_IceMage,       Statics::UnitInfo::A_Nightmare,
    Statics::UnitInfo::A_Death,       Statics::UnitInfo::A_Icicle,        Statics::UnitInfo::A_AngelMage};

// This is a full grid as well: the seven prefixes of the summon list, each with the seven endings
// RV, SG, AR, SM, MG, RF and DB, which makes 49 keys. The rows wrap after three entries, so a
// prefix does not start on a new line; count in sevens when adding or removing one.
constexpr std::array WeaponInfoKeys{
    Statics::WeaponInfo::W_N_RV, Statics::WeaponInfo::W_N_SG, Statics::WeaponInfo::W_N_AR,
    Statics::WeaponInfo::W_N_SM, Statics::WeaponInfo::W_N_MG, Statics::WeaponInfo::W_N_RF,
    Statics::WeaponInfo::W_N_DB, Statics::WeaponInfo::W_S_RV, Statics::WeaponInfo::W_S_SG,
    Statics::WeaponInfo::W_S_AR, Statics::WeaponInfo::W_S_SM, Statics::WeaponInfo::W_S_MG,
    Statics::WeaponInfo::W_S_RF, Statics::WeaponInfo::W_S_DB, Statics::WeaponInfo::W_M_RV,
    Statics::WeaponInfo::W_M_SG, Statics::WeaponInfo::W_M_AR, Statics::WeaponInfo::W_M_SM,
    Statics::WeaponInfo::W_M_MG, Statics::WeaponInfo::W_M_RF, Statics::WeaponInfo::W_M_DB,
    Statics::WeaponInfo::W_R_RV, Statics::WeaponInfo::W_R_SG, Statics::WeaponInfo::W_R_AR,
    Statics::WeaponInfo::W_R_SM, Statics::WeaponInfo::W_R_MG, Statics::WeaponInfo::W_R_RF,
    Statics::WeaponInfo::W_R_DB, Statics::WeaponInfo::W_L_RV, Statics::WeaponInfo::W_L_SG,
    Statics::WeaponInfo::W_L_AR, Statics::WeaponInfo::W_L_SM, Statics::WeaponInfo::W_L_MG,
    Statics::WeaponInfo::W_L_RF, Statics::WeaponInfo::W_L_DB, Statics::WeaponInfo::W_E_RV,
    Statics::WeaponInfo::W_E_SG, Statics::WeaponInfo::W_E_AR, Statics::WeaponInfo::W_E_SM,
    Statics::WeaponInfo::W_E_MG, Statics::WeaponInfo::W_E_RF, Statics::WeaponInfo::W_E_DB,
    Statics::WeaponInfo::W_A_RV, Statics::WeaponInfo::W_A_SG, Statics::WeaponInfo::W_A_AR,
    Statics::WeaponInfo::W_A_SM, Statics::WeaponInfo::W_A_MG, Statics::WeaponInfo::W_A_RF,
    Statics::WeaponInfo::W_A_DB};

// The array type is deduced from the entries, which must all have one type. That is why the last
// entry is wrapped in std::string_view: a bare string literal beside the constants would not
// compile. The constants belong to LocaleKey, while the rows they name belong to Locale, so the
// list is paired with Present<Statics::Locale> below.
constexpr std::array LocaleKeyKeys{
    Statics::LocaleKey::ALPHABET, Statics::LocaleKey::ALPHABET_UPPER, Statics::LocaleKey::ETC_STRINGS,
    Statics::LocaleKey::MENU_UPGRADES, Statics::LocaleKey::MENU_WEAPONS, Statics::LocaleKey::MENU_SUMMONS,
    Statics::LocaleKey::MENU_DUNGEONS, Statics::LocaleKey::MENU_SHOP, Statics::LocaleKey::GET,
    Statics::LocaleKey::CANCEL, Statics::LocaleKey::ATTACK, Statics::LocaleKey::HP_REGEN,
    Statics::LocaleKey::DEFENCE, Statics::LocaleKey::CRITICAL, Statics::LocaleKey::RATE,
    Statics::LocaleKey::DAMAGE, Statics::LocaleKey::SKILL_DAMAGE, Statics::LocaleKey::LEVELUP,
    Statics::LocaleKey::ATKSPD_SEC, Statics::LocaleKey::PERKS, Statics::LocaleKey::LEVELUP_AT_ONCE,
    Statics::LocaleKey::EQUIP, Statics::LocaleKey::EQUIPPED, Statics::LocaleKey::UNEQUIP,
    Statics::LocaleKey::INFORCE, Statics::LocaleKey::PASSIVE, Statics::LocaleKey::NORMAL,
    Statics::LocaleKey::RARITY_NORMAL, Statics::LocaleKey::RARITY_SUPERIOR, Statics::LocaleKey::RARITY_MAGIC,
    Statics::LocaleKey::RARITY_RARE, Statics::LocaleKey::RARITY_LEGEND, Statics::LocaleKey::RARITY_EPIC,
    Statics::LocaleKey::RARITY_ANCIENT, Statics::LocaleKey::NAME, Statics::LocaleKey::DESC,
    Statics::LocaleKey::GACHA, Statics::LocaleKey::NOT_ENOUGH_GOLD, Statics::LocaleKey::NOT_ENOUGH_GEM,
    Statics::LocaleKey::UNABLE_SUMMON_LEVELUP, Statics::LocaleKey::EQUIP_EFFECT,
    Statics::LocaleKey::TOAST_BOSS_FAILED, Statics::LocaleKey::TOAST_DEFEAT,
    Statics::LocaleKey::TOAST_ER_LAST_UNEQUIP, Statics::LocaleKey::TOAST_ER_COOLTIME,
    Statics::LocaleKey::TOAST_ER_NEED2WEAPON, Statics::LocaleKey::UPG_TITLE_ATK,
    Statics::LocaleKey::UPG_TITLE_ATKSPD, Statics::LocaleKey::UPG_TITLE_MAXHP,
    Statics::LocaleKey::UPG_TITLE_CRITRATE, Statics::LocaleKey::UPG_TITLE_CRITDMG,
    Statics::LocaleKey::UPG_FX_PREFIX_ATK, Statics::LocaleKey::UPG_FX_PREFIX_ATKSPD,
    Statics::LocaleKey::UPG_FX_PREFIX_MAXHP, Statics::LocaleKey::UPG_FX_PREFIX_CRITRATE,
    Statics::LocaleKey::UPG_FX_PREFIX_CRITDMG,
    // Looked up by its text: it has no constant.
    std::string_view("UNABLE_WEAPON_LEVELUP")};

// Each record type gets its own instance of this template, and all instances share the signature
// bool(std::string_view). That lets a plain function pointer in NamedKeys stand for a lookup in a
// table whose type the caller does not know.
template <typename T>
bool Present(std::string_view key) {
    // The store is asked anew on each call and nothing is remembered, so the answer follows the
    // tables loaded at that moment. Before a load, a key counts as missing.
    return Kelvaro::Statics::DataBase::Get<T>(key) != nullptr;
}

}  // namespace

// The span and the key lists behind it refer to objects with static storage, so callers may keep
// them for the rest of the program and must not free anything. The order of the entries is the
// order in which TableChecker::CheckNamedKeys reports missing keys.
std::span<const NamedKeys> AllNamedKeys() {
    // Built once, on the first call; the language makes that initialisation safe when several
    // threads arrive together. The size is written out: a tenth row without raising the 9 fails to
    // compile, while removing a row without lowering it leaves a last entry with an empty table
    // name, no keys and a null function pointer. Each row must name the same record type in its
    // table name and in Present, since the compiler accepts a mixed pair and the check would then
    // search the wrong table.
    static const std::array<NamedKeys, 9> all{{
        {Statics::BulletInfo::TypeName, BulletInfoKeys, &Present<Statics::BulletInfo>},
        {Statics::EffectInfo::TypeName, EffectInfoKeys, &Present<Statics::EffectInfo>},
        {Statics::Locale::TypeName, LocaleKeyKeys, &Present<Statics::Locale>},
        {Statics::PowGraphInfo::TypeName, PowGraphInfoKeys, &Present<Statics::PowGraphInfo>},
        {Statics::RemoteConfig::TypeName, RemoteConfigKeys, &Present<Statics::RemoteConfig>},
        {Statics::SkillInfo::TypeName, SkillInfoKeys, &Present<Statics::SkillInfo>},
        {Statics::SummonInfo::TypeName, SummonInfoKeys, &Present<Statics::SummonInfo>},
        {Statics::UnitInfo::TypeName, UnitInfoKeys, &Present<Statics::UnitInfo>},
        {Statics::WeaponInfo::TypeName, WeaponInfoKeys, &Present<Statics::WeaponInfo>},
    }};
    // The array converts to a span without copying. This is sound only because the array is
    // static; a local one would be gone when the caller reads it.
    return all;
}

}  // namespace Dunvarra::Tools
