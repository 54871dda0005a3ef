#include "dunvarra/tools/BalanceSheet.h"

#include <string_view>

#include "dunvarra/common/LocalDataManager.h"
#include "engine/io/PrintableText.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/PowGraphInfo.h"
#include "kelvaro/statics/RemoteConfig.h"

namespace Dunvarra::Tools {

namespace {

using Common::LocalDataManager;
using Engine::BigInt;
namespace Statics = Kelvaro::Statics;

// Keys are designers' text: a comma or a quote must not shift the columns, and a control byte must
// not reach the terminal.
std::string Cell(std::string_view key) {
    const std::string text = Engine::PrintableText(key);
    if (text.find_first_of(",\"") == std::string_view::npos) return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

BigInt GraphValue(const Statics::PowGraphInfo& graph, int level) {
    // The experience curve answers a constant above its last level; the rule owns that.
    if (graph.key == Statics::PowGraphInfo::PG_LEVELUP_ACCEXP)
        return LocalDataManager::GetLevelUpRequireExp_Acc_Player(level);
    return LocalDataManager::SamplePowGraph(graph.key, level);
}

}  // namespace

std::optional<std::string> BalanceSheet::Refusal(const Range& range) {
    if (range.firstStage < 1) return "the first stage must be 1 or more";
    if (range.lastStage < range.firstStage) return "the last stage must not lie below the first";
    if (range.levels < 1) return "the graphs need 1 level or more";
    return std::nullopt;
}

void BalanceSheet::Write(std::ostream& out, const Range& range) {
    if (Refusal(range)) return;
    WriteStages(out, range.firstStage, range.lastStage);
    out << '\n';
    WriteGraphs(out, range.levels);
}

void BalanceSheet::WriteStages(std::ostream& out, int firstStage, int lastStage) {
    out << "stage,boss_stage,kill_target,enemy_hp,enemy_attack,gold_per_enemy,exp_per_enemy,boss_unit,boss_"
           "hp,"
           "boss_attack\n";
    // The battle makes the boss from the stage's enemy numbers times this factor.
    const int bossFactor =
        Statics::RemoteConfig::GetInt(Statics::RemoteConfig::Stage_BossHPMultiplyThenNormalEnemy);
    for (int stage = firstStage; stage <= lastStage; ++stage) {
        const bool boss = LocalDataManager::IsBossStage(stage);
        const Battle::UnitStat enemy = LocalDataManager::GetEnemyStatOfStage(stage);
        out << stage << ',' << (boss ? 1 : 0) << ',' << LocalDataManager::GetStageHuddle(stage) << ','
            << enemy.MaxHp.ToString() << ',' << enemy.Attack.ToString() << ',' << enemy.DropGold.ToString()
            << ',' << enemy.DropExp.ToString() << ',';
        if (boss) {
            const Statics::UnitInfo* unit = LocalDataManager::GetBossUnitInfo(stage);
            out << Cell(unit != nullptr ? std::string_view(unit->key) : std::string_view()) << ','
                << (enemy.MaxHp * bossFactor).ToString() << ',' << (enemy.Attack * bossFactor).ToString();
        } else {
            out << ",,";
        }
        out << '\n';
        if (stage == lastStage) break;  // before ++ can overflow at the largest int
    }
}

void BalanceSheet::WriteGraphs(std::ostream& out, int levels) {
    out << "graph,level,value\n";
    for (const Statics::PowGraphInfo* graph :
         Statics::DataBase::GetValues<Statics::PowGraphInfo>(Statics::DataBase::TYPE_BY::KEY)) {
        const std::string name = Cell(graph->key);
        for (int level = 1; level <= levels; ++level) {
            out << name << ',' << level << ',' << GraphValue(*graph, level).ToString() << '\n';
            if (level == levels) break;  // before ++ can overflow at the largest int
        }
    }
}

}  // namespace Dunvarra::Tools
