#pragma once

#include <string_view>
#include <vector>

#include "dunvarra/battle/unit/UnitStat.h"
#include "engine/BigInt.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/EffectInfo.h"
#include "kelvaro/statics/GachaRateInfo.h"
#include "kelvaro/statics/Locale.h"
#include "kelvaro/statics/SkillInfo.h"
#include "kelvaro/statics/StageHuddleInfo.h"
#include "kelvaro/statics/StageInfo.h"
#include "kelvaro/statics/SummonInfo.h"
#include "kelvaro/statics/UnitInfo.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Dunvarra {
class SO_ConfigData;
}

namespace Dunvarra::Common {

/// The game's rules over the static tables: record lookups that log what is missing, boss stages,
/// kill targets, enemy stats per stage, stage milestones, the experience curve, the growth-graph
/// sampler, card level-up amounts and the random draws. Records come back as pointers into the
/// table store (nullptr for none). Main thread only.
class LocalDataManager {
public:
    /// Loads the config asset if it is not loaded yet.
    static void Init();
    /// The config asset "ScriptableObjects/ConfigData", loaded on first use; nullptr (logged) when
    /// the resource is missing or unreadable.
    static const SO_ConfigData* SO_Config();

    // Lookups by key; a missing record logs "검색하려는 <kind> 의 Info 가 없습니다!! : <id>".
    static const Kelvaro::Statics::UnitInfo* GetUnitInfo(std::string_view id);
    static const Kelvaro::Statics::SummonInfo* GetSummonInfo(std::string_view id);
    static const Kelvaro::Statics::WeaponInfo* GetWeaponInfo(std::string_view id);
    static const Kelvaro::Statics::BulletInfo* GetBulletInfo(std::string_view id);
    static const Kelvaro::Statics::EffectInfo* GetEffectInfo(std::string_view id);
    /// As the others; while the table store is not initialized it logs
    /// "아직 데이터베이스가 준비되지 않았어!" and finds nothing.
    static const Kelvaro::Statics::SkillInfo* GetSkillInfo(std::string_view id);

    // Every record of a table in key order.
    static std::vector<const Kelvaro::Statics::UnitInfo*> UnitInfoList();
    static std::vector<const Kelvaro::Statics::SummonInfo*> SummonInfoList();
    static std::vector<const Kelvaro::Statics::BulletInfo*> BulletInfoList();
    static std::vector<const Kelvaro::Statics::EffectInfo*> EffectInfoList();
    static std::vector<const Kelvaro::Statics::WeaponInfo*> WeaponInfoList();
    static std::vector<const Kelvaro::Statics::SkillInfo*> SkillInfoList();

    /// The StageInfo row with id `stage`.
    static const Kelvaro::Statics::StageInfo* GetStageInfo(int stage);
    /// Every StageInfo row in id order.
    static std::vector<const Kelvaro::Statics::StageInfo*> GetAllStageInfo();

    /// The Locale row of `key`; a missing one logs "찾으려는 text locale 값이 없습니다!! :<key>".
    static const Kelvaro::Statics::Locale* GetLocaleText(std::string_view key);

    /// True when the setting "Battle_BossStageCycle" (held to its range) is not 0 and `stage` is a
    /// multiple of it.
    static bool IsBossStage(int stage);
    /// The kills that clear `stage`: 1 on a boss stage, else min(stage * 50 - 48,
    /// "KillCountHuddlePerStage" held to its range).
    static int GetStageHuddle(int stage);
    /// A normal enemy's base stats at `stageNum`: health, attack and the stage's gold and experience
    /// shared out over its kill target, interpolated between StageInfo anchors. A stage below the
    /// first anchor takes the first anchor's values; one beyond the last gets the UnitStat defaults.
    static Battle::UnitStat GetEnemyStatOfStage(int stageNum);
    /// The boss of boss stage `stageNum`, taking the StageBosses slots in turn; a missing slot logs
    /// "해당 index의 보스가 없습니다!! : <index>".
    static const Kelvaro::Statics::UnitInfo* GetBossUnitInfo(int stageNum);
    /// The first milestone (id order) whose Stage is above `curStage`; nullptr when none.
    static const Kelvaro::Statics::StageHuddleInfo* GetNextHuddleStageInfo(int curStage);
    /// The last milestone in id order: the highest stage that can be reached.
    static const Kelvaro::Statics::StageHuddleInfo* GetLastHuddleStageInfo();

    /// The accumulated experience at which level `destLevel` starts; 9999999 above the experience
    /// graph's Sampling_NewTotalLv.
    static Engine::BigInt GetLevelUpRequireExp_Acc_Player(int destLevel);
    /// The experience inside level `curLevel`: requirement(curLevel + 1) - requirement(curLevel).
    static Engine::BigInt GetNextLevelUpRequireExp_Player(int curLevel);
    /// The level that `curExp_Acc` reaches, searching up from `beforeLevel`, at most the last level
    /// of the experience graph (Sampling_NewTotalLv + 1). Experience below what `beforeLevel` needs
    /// logs "에러! 경험치가 오히려 줄었습니다!!" and gives 0.
    static int GetCurrentLevelByAccExp(int beforeLevel, const Engine::BigInt& curExp_Acc);
    /// The experience inside level `beforeLevel`; the same error gives 0.
    static Engine::BigInt GetCurExpByAccExp(int beforeLevel, const Engine::BigInt& curExp_Acc);
    /// The level reached and the experience inside it; on the error, `beforeLevel` and 0.
    static void GetCurrentLevelAndExpByAccExp(int beforeLevel, const Engine::BigInt& curExp_Acc,
                                              int& curLevel, Engine::BigInt& curExp);
    /// The filled fraction of the bar of the level `curExp_Acc` lies in (1 at the last level); the
    /// same error gives 0.
    static float GetExpRateByAccExp(int beforeLevel, const Engine::BigInt& curExp_Acc);

    /// The growth graph `graphKey` at `targetLevel` (1 or more), sampled from PowSample; 0 with an
    /// error for a level below 1 or a missing graph.
    static Engine::BigInt SamplePowGraph(std::string_view graphKey, int targetLevel);

    /// Cards needed to level a card up from `curLevel`: the first LevelUpInfo_Summon row whose id is
    /// at least `curLevel`, else the last row.
    static int GetNextLevelUpRequireCardAmount(int curLevel);

    /// A rarity drawn by the rows' weights; 0 when no row is chosen.
    static int GetRandomRarity(const std::vector<const Kelvaro::Statics::GachaRateInfo*>& gachaRateInfoList);
    /// The draw probability of `rarity` (Rate / 10000); -1 with an error when it has no row.
    static float GetGachaRate(int rarity);
    /// A random summon card: a rarity by weight, then one card of it uniformly; nullptr (logged)
    /// when that rarity has no card.
    static const Kelvaro::Statics::SummonInfo* GetGachaResult_Summon();
    /// The same for weapon cards.
    static const Kelvaro::Statics::WeaponInfo* GetGachaResult_Weapon();

    /// Back to the start-up state: the config asset is loaded again on next use.
    static void Reset();
};

}  // namespace Dunvarra::Common
