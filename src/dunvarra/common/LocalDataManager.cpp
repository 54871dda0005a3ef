/*
 * Turns the static tables into the numbers the game plays with: records by key, enemy strength and
 * kill targets by stage, levels from total experience, graph prices and gacha draws. The level
 * functions share one requirement function, which samples the experience graph and switches to a
 * constant past its end. Enemy strength comes from anchor rows, blended between them and extended
 * beyond the last. Several walks take the first row that fits, so they depend on the order in
 * which the database hands out its rows. The only state kept here is the config asset, loaded on
 * first use and dropped by the reset.
 */
#include "dunvarra/common/LocalDataManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "engine/FacadeReset.h"
#include "engine/Random.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/LevelUpInfo_Summon.h"
#include "kelvaro/statics/PowGraphInfo.h"
#include "kelvaro/statics/PowSample.h"
#include "kelvaro/statics/RemoteConfig.h"
#include "kelvaro/statics/StageBosses.h"

namespace Dunvarra::Common {

namespace {

using Engine::BigInt;
using Kelvaro::Statics::DataBase;
using Kelvaro::Statics::RemoteConfig;
using TYPE_BY = DataBase::TYPE_BY;
namespace Statics = Kelvaro::Statics;

// Requirement of the levels beyond the experience graph.
const BigInt BeyondLastLevelExp = 9999999;
// Cards asked for when there is no level-up table: a level-up that can never happen.
constexpr int NoLevelUpCardAmount = 9999999;

// Tells a config nobody has asked for yet from one that could not be loaded: the optional is empty
// in both cases, but only the first leads to a load, so a missing asset is logged once and not on
// each call.
struct ConfigState {
    bool attempted = false;
    std::optional<SO_ConfigData> _so_Config;
};

ConfigState& ConfigAsset() {
    static ConfigState state;
    return state;
}

const Engine::FacadeReset::Registrar localDataManagerReset{"LocalDataManager", Engine::FacadeReset::GameOrder,
                                                           [] { LocalDataManager::Reset(); }};

// Logs a miss and still returns the null, so callers have to check the result.
template <typename T>
const T* Find(std::string_view id, std::string_view kind) {
    const T* record = DataBase::Get<T>(id);
    if (record == nullptr)
        Engine::Log::Error(fmt::format("검색하려는 {} 의 Info 가 없습니다!! : {}", kind, id));
    return record;
}

template <typename T>
std::vector<const T*> InKeyOrder() {
    return DataBase::GetValuesToList<T>(TYPE_BY::KEY);
}

const Statics::PowGraphInfo* ExperienceGraph() {
    return DataBase::Get<Statics::PowGraphInfo>(Statics::PowGraphInfo::PG_LEVELUP_ACCEXP);
}

// The highest level the experience curve reaches; without the graph no level is reached by experience.
std::int64_t LastPlayerLevel() {
    const Statics::PowGraphInfo* graph = ExperienceGraph();
    // One above the graph's step count, because the level after the last sampled one is still
    // reached, through the constant requirement: 100 steps give 101.
    return graph ? static_cast<std::int64_t>(graph->Sampling_NewTotalLv) + 1 : 0;
}

bool ExperienceWentDown(int beforeLevel, const BigInt& curExp_Acc) {
    // A total exactly equal to the level's requirement still counts as being at that level.
    if (LocalDataManager::GetLevelUpRequireExp_Acc_Player(beforeLevel) <= curExp_Acc) return false;
    Engine::Log::Error("에러! 경험치가 오히려 줄었습니다!!");
    return true;
}

// The level search without the error check. It stops at the curve's last level: past it every
// requirement is the same constant, which a high-level player's experience can exceed.
int SearchLevel(int beforeLevel, const BigInt& curExp_Acc) {
    const std::int64_t last = LastPlayerLevel();
    // The answer is the level below the first one whose requirement is not under the total. If
    // level 2 needs 100 and level 3 needs 300, a total of 100 gives level 1 and 101 gives level 2.
    for (std::int64_t level = static_cast<std::int64_t>(beforeLevel) + 1; level <= last; ++level)
        if (LocalDataManager::GetLevelUpRequireExp_Acc_Player(static_cast<int>(level)) >= curExp_Acc)
            return static_cast<int>(level - 1);
    // A level already above the end of the curve is kept, not pulled down to it; without a graph
    // the last level is 0 and the old level stays.
    return static_cast<int>(std::max<std::int64_t>(beforeLevel, last));
}

BigInt Sample(int index) {
    const Statics::PowSample* sample = DataBase::Get<Statics::PowSample>(index);
    // After the log a missing sample counts as 0, and the graph formula carries on with that.
    if (sample == nullptr) {
        Engine::Log::Error(fmt::format("SamplePowGraph: PowSample {} is missing", index));
        return 0;
    }
    return TorvinExtension::ToBigInt(sample->Value);
}

// The stage values of one StageInfo row, shared out over the kill target where they are totals.
void TakeStageValues(Battle::UnitStat& stat, const BigInt& hp, const BigInt& attack, const BigInt& gold,
                     const BigInt& exp, float share) {
    stat.MaxHp = hp;
    stat.Attack = attack;
    stat.DropGold = TorvinExtension::EstimateMultiply(gold, share);
    stat.DropExp = TorvinExtension::EstimateMultiply(exp, share);
}

// `value` grown as it grew from `from` to `to` over `span` stages, for `steps` more stages: past
// the tables' last anchor the stages go on getting harder at the pace of the last span.
// log10 of a positive number, from its digits.
double Log10Of(const BigInt& value) {
    const std::string digits = value.ToString();
    // A double holds about fifteen decimal digits, so more would add nothing, and a number too
    // large for a double would make stod throw.
    constexpr std::size_t Head = 15;
    const double head = std::stod(digits.substr(0, std::min(Head, digits.size())));
    // Each digit left out of the head is one power of ten: a 20-digit value gives the logarithm of
    // its first 15 digits plus 5.
    return std::log10(head) + static_cast<double>(digits.size() - std::min(Head, digits.size()));
}

// Growth is by a constant factor per stage, not a constant amount: from 100 to 400 over 2 stages
// is a doubling each stage, so 3 more stages give about 3200. Values that did not grow, or that
// started at zero or below, stay at `to`.
BigInt Extrapolated(const BigInt& from, const BigInt& to, int span, std::int64_t steps) {
    if (from.Sign() <= 0 || to <= from || span <= 0) return to;
    const double perStage = (Log10Of(to) - Log10Of(from)) / span * std::log(10.0);  // natural log
    // Two large values that differ only after their fifteenth digit have equal logarithms here, so
    // the pace can be 0 although `to` is greater.
    if (!(perStage > 0.0)) return to;
    BigInt value = to;
    // In factors the four-decimal multiply keeps exact: at most 10000 each.
    double remaining = static_cast<double>(steps) * perStage;
    const double chunk = std::log(10000.0);
    // A remaining 20 takes two factors of 10000, about 9.21 each in natural logarithm, and leaves
    // about 1.58 for the last multiply, a factor near 4.9.
    for (; remaining > chunk; remaining -= chunk)
        value *= 10000;
    return TorvinExtension::EstimateMultiply(value, static_cast<float>(std::exp(remaining)));
}

// Rolls the rarity first and then picks among the records of that rarity. Adding a record
// therefore thins the odds of its neighbours in the same rarity but leaves the odds of the rarity
// itself alone.
template <typename T>
const T* Draw(std::string_view kindMessage) {
    const int rarity =
        LocalDataManager::GetRandomRarity(DataBase::GetValuesToList<Statics::GachaRateInfo>(TYPE_BY::ID));
    std::vector<const T*> candidates = InKeyOrder<T>();
    std::erase_if(candidates, [rarity](const T* record) { return record->Rarity != rarity; });
    if (candidates.empty()) {
        // The message is a parameter, so fmt cannot check it at compile time; its placeholder must
        // fit the single rarity argument or formatting throws.
        Engine::Log::Error(fmt::format(fmt::runtime(kindMessage), rarity));
        return nullptr;
    }
    return candidates[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

void LocalDataManager::Init() {
    SO_Config();
}

const SO_ConfigData* LocalDataManager::SO_Config() {
    ConfigState& state = ConfigAsset();
    if (!state.attempted) {
        state.attempted = true;
        const std::optional<std::string> text = Engine::Resources::LoadText(SO_ConfigData::ResourcePath);
        if (!text)
            Engine::Log::Error(
                fmt::format("LocalDataManager: the config asset {} is missing", SO_ConfigData::ResourcePath));
        else
            state._so_Config = SO_ConfigData::Read(*text);
    }
    // Points into the kept state, so a pointer taken before Reset must not be used after it.
    return state._so_Config ? &*state._so_Config : nullptr;
}

const Statics::UnitInfo* LocalDataManager::GetUnitInfo(std::string_view id) {
    return Find<Statics::UnitInfo>(id, "Unit");
}

const Statics::SummonInfo* LocalDataManager::GetSummonInfo(std::string_view id) {
    return Find<Statics::SummonInfo>(id, "Summon");
}

const Statics::WeaponInfo* LocalDataManager::GetWeaponInfo(std::string_view id) {
    return Find<Statics::WeaponInfo>(id, "Weapon");
}

const Statics::BulletInfo* LocalDataManager::GetBulletInfo(std::string_view id) {
    return Find<Statics::BulletInfo>(id, "Bullet");
}

const Statics::EffectInfo* LocalDataManager::GetEffectInfo(std::string_view id) {
    return Find<Statics::EffectInfo>(id, "Effect");
}

const Statics::SkillInfo* LocalDataManager::GetSkillInfo(std::string_view id) {
    // Asking before the tables are loaded gets its own message, so it is not mistaken for a skill
    // missing from the table.
    if (!DataBase::Initialized()) {
        Engine::Log::Error("아직 데이터베이스가 준비되지 않았어!");
        return nullptr;
    }
    return Find<Statics::SkillInfo>(id, "Skill");
}

std::vector<const Statics::UnitInfo*> LocalDataManager::UnitInfoList() {
    return InKeyOrder<Statics::UnitInfo>();
}

std::vector<const Statics::SummonInfo*> LocalDataManager::SummonInfoList() {
    return InKeyOrder<Statics::SummonInfo>();
}

std::vector<const Statics::BulletInfo*> LocalDataManager::BulletInfoList() {
    return InKeyOrder<Statics::BulletInfo>();
}

std::vector<const Statics::EffectInfo*> LocalDataManager::EffectInfoList() {
    return InKeyOrder<Statics::EffectInfo>();
}

std::vector<const Statics::WeaponInfo*> LocalDataManager::WeaponInfoList() {
    return InKeyOrder<Statics::WeaponInfo>();
}

std::vector<const Statics::SkillInfo*> LocalDataManager::SkillInfoList() {
    return InKeyOrder<Statics::SkillInfo>();
}

const Statics::StageInfo* LocalDataManager::GetStageInfo(int stage) {
    // Nothing is logged here on a miss, since a stage between two anchors has no row of its own;
    // GetEnemyStatOfStage works out the numbers for those.
    return DataBase::Get<Statics::StageInfo>(stage);
}

std::vector<const Statics::StageInfo*> LocalDataManager::GetAllStageInfo() {
    return DataBase::GetValuesToList<Statics::StageInfo>(TYPE_BY::ID);
}

const Statics::Locale* LocalDataManager::GetLocaleText(std::string_view key) {
    const Statics::Locale* text = DataBase::Get<Statics::Locale>(key);
    if (text == nullptr) Engine::Log::Error("찾으려는 text locale 값이 없습니다!! :" + std::string(key));
    return text;
}

bool LocalDataManager::IsBossStage(int stage) {
    const int cycle = RemoteConfig::GetIntInRange(RemoteConfig::Battle_BossStageCycle);
    // A cycle of 0 means no boss stages and must be tested before the division. With a cycle of 5,
    // stages 5, 10 and 15 are boss stages.
    return cycle != 0 && static_cast<std::int64_t>(stage) % cycle == 0;
}

int LocalDataManager::GetStageHuddle(int stage) {
    if (IsBossStage(stage)) return 1;
    // Gives 2, 52 and 102 kills for stages 1, 2 and 3 until the configured limit takes over: with
    // a limit of 100, stage 3 asks for 100. The 64-bit product keeps very high stages from
    // overflowing.
    const std::int64_t ramp = static_cast<std::int64_t>(stage) * 50 - 48;
    return static_cast<int>(
        std::min<std::int64_t>(ramp, RemoteConfig::GetIntInRange(RemoteConfig::KillCountHuddlePerStage)));
}

// A stage takes its own row, the first row if it lies below it, a blend of its two neighbours, or
// growth past the last row. The walk needs the rows in rising stage order, since only then is
// `previous` the nearest lower anchor. An empty table leaves the stat at its defaults.
Battle::UnitStat LocalDataManager::GetEnemyStatOfStage(int stageNum) {
    // A target below 1 is a data error; sharing over 1 keeps the drops finite.
    const float share = 1.0f / static_cast<float>(std::max(1, GetStageHuddle(stageNum)));
    Battle::UnitStat stat;
    const Statics::StageInfo* previous = nullptr;
    bool reached = false;
    for (const Statics::StageInfo* row : GetAllStageInfo()) {
        const auto value = [](const std::string& text) { return TorvinExtension::ToBigInt(text); };
        // A stage below the first anchor has nothing to interpolate from and takes the first anchor.
        if (row->Stage == stageNum || (row->Stage > stageNum && previous == nullptr)) {
            TakeStageValues(stat, value(row->EnemyHp), value(row->EnemyAtk), value(row->TotalDropGold),
                            value(row->TotalDropEXP), share);
            reached = true;
            break;
        }
        if (row->Stage > stageNum) {
            // Stage 13 between anchors 10 and 20 gives 0.3, so health of 1000 and 2000 blends to
            // about 1300. The divisor cannot be 0: `previous` lies below the stage and `row` above
            // it.
            const float t = static_cast<float>(stageNum - previous->Stage) /
                            static_cast<float>(row->Stage - previous->Stage);
            const auto blend = [&](const std::string& from, const std::string& to) {
                const BigInt start = value(from);
                return start + TorvinExtension::EstimateMultiply(value(to) - start, t);
            };
            TakeStageValues(stat, blend(previous->EnemyHp, row->EnemyHp),
                            blend(previous->EnemyAtk, row->EnemyAtk),
                            blend(previous->TotalDropGold, row->TotalDropGold),
                            blend(previous->TotalDropEXP, row->TotalDropEXP), share);
            reached = true;
            break;
        }
        previous = row;
    }
    // Past the last anchor the stages keep growing as the last span did; play goes on, never
    // replaying the last stage's numbers.
    if (!reached && previous != nullptr) {
        const auto all = GetAllStageInfo();
        const Statics::StageInfo* before = all.size() >= 2 ? all[all.size() - 2] : nullptr;
        if (before != nullptr) {
            const auto value = [](const std::string& text) { return TorvinExtension::ToBigInt(text); };
            // With last anchors at 90 and 100 the span is 10, and stage 103 lies 3 steps beyond.
            const int span = previous->Stage - before->Stage;
            const std::int64_t steps = static_cast<std::int64_t>(stageNum) - previous->Stage;
            const auto grow = [&](const std::string& from, const std::string& to) {
                return Extrapolated(value(from), value(to), span, steps);
            };
            TakeStageValues(stat, grow(before->EnemyHp, previous->EnemyHp),
                            grow(before->EnemyAtk, previous->EnemyAtk),
                            grow(before->TotalDropGold, previous->TotalDropGold),
                            grow(before->TotalDropEXP, previous->TotalDropEXP), share);
            reached = true;
        }
    }
    if (reached) {
        // Sharing a small total over many kills can come out as 0; a kill then still pays 1.
        if (stat.DropGold.IsZero()) stat.DropGold = 1;
        if (stat.DropExp.IsZero()) stat.DropExp = 1;
    }
    return stat;
}

const Statics::UnitInfo* LocalDataManager::GetBossUnitInfo(int stageNum) {
    const int cycle = RemoteConfig::GetIntInRange(RemoteConfig::Battle_BossStageCycle);
    const int slots = DataBase::GetCount<Statics::StageBosses>();
    int index = 0;
    const Statics::StageBosses* boss = nullptr;
    if (cycle != 0 && slots > 0) {
        // A negative cycle counts the slots backwards instead of leaving the table.
        const std::int64_t ordinal = static_cast<std::int64_t>(stageNum) / cycle;
        // With a cycle of 5 and 3 slots, stages 5, 10 and 15 have ordinals 1, 2 and 3 and take
        // indexes 1, 2 and 0. The lookup adds 1, so the boss rows must be numbered from 1 without
        // gaps.
        index = static_cast<int>(((ordinal % slots) + slots) % slots);
        boss = DataBase::Get<Statics::StageBosses>(index + 1);
    }
    if (boss == nullptr) {
        Engine::Log::Error(fmt::format("해당 index의 보스가 없습니다!! : {0}", index));
        return nullptr;
    }
    return GetUnitInfo(boss->UnitId);
}

const Statics::StageHuddleInfo* LocalDataManager::GetNextHuddleStageInfo(int curStage) {
    // Takes the first row above the stage, which is the nearest one only while stages rise along
    // the list; past the last row the answer is null.
    for (const Statics::StageHuddleInfo* row : DataBase::GetValues<Statics::StageHuddleInfo>(TYPE_BY::ID))
        if (row->Stage > curStage) return row;
    return nullptr;
}

const Statics::StageHuddleInfo* LocalDataManager::GetLastHuddleStageInfo() {
    const std::vector<const Statics::StageHuddleInfo*> rows =
        DataBase::GetValues<Statics::StageHuddleInfo>(TYPE_BY::ID);
    return rows.empty() ? nullptr : rows.back();
}

BigInt LocalDataManager::GetLevelUpRequireExp_Acc_Player(int destLevel) {
    const Statics::PowGraphInfo* graph = ExperienceGraph();
    // Without a graph this test is passed over, and SamplePowGraph logs the missing graph and
    // returns 0.
    if (graph != nullptr && destLevel > graph->Sampling_NewTotalLv) return BeyondLastLevelExp;
    return SamplePowGraph(Statics::PowGraphInfo::PG_LEVELUP_ACCEXP, destLevel);
}

BigInt LocalDataManager::GetNextLevelUpRequireExp_Player(int curLevel) {
    // Requirements are running totals, so one level's need is the difference of two. Beyond the
    // graph both totals are the same constant and the difference is 0.
    return GetLevelUpRequireExp_Acc_Player(curLevel + 1) - GetLevelUpRequireExp_Acc_Player(curLevel);
}

int LocalDataManager::GetCurrentLevelByAccExp(int beforeLevel, const BigInt& curExp_Acc) {
    // Here 0 marks the failure and is not a level; GetCurrentLevelAndExpByAccExp keeps
    // `beforeLevel` in the same case.
    if (ExperienceWentDown(beforeLevel, curExp_Acc)) return 0;
    return SearchLevel(beforeLevel, curExp_Acc);
}

BigInt LocalDataManager::GetCurExpByAccExp(int beforeLevel, const BigInt& curExp_Acc) {
    if (ExperienceWentDown(beforeLevel, curExp_Acc)) return 0;
    // Counts from `beforeLevel` without searching for the level reached, so a total that has
    // passed further levels gives more than one level's worth.
    return curExp_Acc - GetLevelUpRequireExp_Acc_Player(beforeLevel);
}

void LocalDataManager::GetCurrentLevelAndExpByAccExp(int beforeLevel, const BigInt& curExp_Acc, int& curLevel,
                                                     BigInt& curExp) {
    if (ExperienceWentDown(beforeLevel, curExp_Acc)) {
        curLevel = beforeLevel;
        curExp = 0;
        return;
    }
    curLevel = SearchLevel(beforeLevel, curExp_Acc);
    // Counts from the level just found, so the pair fits together even when several levels were
    // gained at once.
    curExp = curExp_Acc - GetLevelUpRequireExp_Acc_Player(curLevel);
}

// Finds the first level whose requirement the total does not exceed and measures the way to it
// from the highest requirement passed. With 100 for the old level, 300 for the next and a total of
// 150, the bar is at 50 of 200, or 0.25.
float LocalDataManager::GetExpRateByAccExp(int beforeLevel, const BigInt& curExp_Acc) {
    if (ExperienceWentDown(beforeLevel, curExp_Acc)) return 0.0f;
    BigInt low = GetLevelUpRequireExp_Acc_Player(beforeLevel);
    const std::int64_t last = LastPlayerLevel();
    for (std::int64_t level = static_cast<std::int64_t>(beforeLevel) + 1; level <= last; ++level) {
        const BigInt required = GetLevelUpRequireExp_Acc_Player(static_cast<int>(level));
        if (required >= curExp_Acc) {
            // A level that needs no experience at all shows a full bar.
            if (required == low) return 1.0f;
            return TorvinExtension::EstimateRate(curExp_Acc - low, required - low);
        }
        // Keeps the highest requirement so far, so a dip in the curve cannot move the start of the
        // bar back.
        low = std::max(low, required);
    }
    return 1.0f;  // the last level has no bar to fill
}

// Spreads the graph's levels over a range of the shared sample table, then adds `Add` and
// multiplies by `TotalMult`, in that order. With samples 1 to 101 over 40 steps, level 2 lands at
// 3.5, halfway between samples 3 and 4; if those are 10 and 20, the value is 15, and an `Add` of 5
// with a `TotalMult` of 2 makes it 40. Levels above the step count are not held back and run past
// `Sampling_EndLv`.
BigInt LocalDataManager::SamplePowGraph(std::string_view graphKey, int targetLevel) {
    if (targetLevel <= 0) {
        Engine::Log::Error(fmt::format("targetLevel은 1 이상이어야 합니다!! : targetLevel={0}", targetLevel));
        return 0;
    }
    const Statics::PowGraphInfo* graph = DataBase::Get<Statics::PowGraphInfo>(graphKey);
    if (graph == nullptr) {
        Engine::Log::Error("찾으려는 그래프가 없습니다. : " + std::string(graphKey));
        return 0;
    }
    // A graph of no level steps maps every level to its first sample.
    float x = static_cast<float>(graph->Sampling_StartLv);
    if (graph->Sampling_NewTotalLv > 0)
        x = static_cast<float>(targetLevel - 1) / static_cast<float>(graph->Sampling_NewTotalLv) *
                static_cast<float>(graph->Sampling_EndLv - graph->Sampling_StartLv) +
            static_cast<float>(graph->Sampling_StartLv);
    // Converting a float outside the int range is undefined. The upper bound is the largest float
    // below 2 to the 31st, which also leaves room for `index + 1`.
    x = std::clamp(x, static_cast<float>(std::numeric_limits<int>::min()), 2147483520.0f);
    const int index = static_cast<int>(x);
    BigInt value = Sample(index);
    const float fraction = x - static_cast<float>(index);
    // From the configured highest sample on there is no next one to blend with, and a whole
    // position needs none.
    if (index < RemoteConfig::GetInt(RemoteConfig::System_SamplingPowMaxLevel) && fraction != 0.0f)
        value += TorvinExtension::EstimateMultiply(Sample(index + 1) - value, fraction);
    return TorvinExtension::EstimateMultiply(value + graph->Add, graph->TotalMult);
}

int LocalDataManager::GetNextLevelUpRequireCardAmount(int curLevel) {
    const std::vector<const Statics::LevelUpInfo_Summon*> rows =
        DataBase::GetValues<Statics::LevelUpInfo_Summon>(TYPE_BY::ID);
    if (rows.empty()) {
        Engine::Log::Error("GetNextLevelUpRequireCardAmount: the LevelUpInfo_Summon table is empty");
        return NoLevelUpCardAmount;
    }
    // Takes the first row not below the level, so a gap is filled from above: with ids 1, 2 and 5,
    // level 3 uses row 5. Levels past the last row go on paying its amount.
    for (const Statics::LevelUpInfo_Summon* row : rows)
        if (row->id >= curLevel) return row->RequireCardAmount;
    return rows.back()->RequireCardAmount;
}

int LocalDataManager::GetRandomRarity(const std::vector<const Statics::GachaRateInfo*>& gachaRateInfoList) {
    std::int64_t total = 0;
    for (const Statics::GachaRateInfo* row : gachaRateInfoList)
        total += row->Rate;
    // The rates are summed in 64 bits and held to the int range that the random call takes.
    const int top = static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
    std::int64_t pick = Engine::Random::Range(0, top);
    for (const Statics::GachaRateInfo* row : gachaRateInfoList) {
        // Each row owns a stretch as long as its rate. With rates 7000, 2500 and 500, a pick of
        // 8200 drops to 1200 after the first row and to -1300 after the second, which wins.
        pick -= row->Rate;
        if (pick < 0) return row->id;
    }
    // An empty list ends here, with the number of the Normal rarity.
    return 0;
}

float LocalDataManager::GetGachaRate(int rarity) {
    const Statics::GachaRateInfo* row = DataBase::Get<Statics::GachaRateInfo>(rarity);
    if (row == nullptr) {
        Engine::Log::Error(
            fmt::format("[GetGachaRate_Summon] 존재하지 않는 레이도 값을 사용했습니다!! {0}", rarity));
        return -1.0f;
    }
    // Rates count in ten-thousandths, so 250 is 0.025. GetRandomRarity divides by the actual sum
    // instead, so the two agree only while the rates add up to 10000.
    return static_cast<float>(row->Rate) / 10000.0f;
}

const Statics::SummonInfo* LocalDataManager::GetGachaResult_Summon() {
    return Draw<Statics::SummonInfo>(
        "에러!! 선택된 레어도에 해당하는 소환수 데이터가 하나도 없습니다!!! : {0}");
}

const Statics::WeaponInfo* LocalDataManager::GetGachaResult_Weapon() {
    return Draw<Statics::WeaponInfo>(
        "에러!! 선택된 레어도에 해당하는 무기 데이터가 하나도 없습니다!!! : {0}");
}

void LocalDataManager::Reset() {
    // Clears the attempt mark along with the config, so the next SO_Config call loads the asset
    // again.
    ConfigAsset() = {};
}

}  // namespace Dunvarra::Common
