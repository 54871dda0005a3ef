#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace Dunvarra::Tools {

/// The numbers the game derives from the static tables, as CSV for designers, computed by the
/// game's own rules over the tables in the store. Two sections, each with its own header line and
/// a blank line between them:
/// - stages: stage, boss_stage (1 or 0), kill_target, enemy_hp, enemy_attack, gold_per_enemy,
///   exp_per_enemy, boss_unit, boss_hp, boss_attack (the last three empty on normal stages; the
///   boss's numbers are the enemy's times "Stage_BossHPMultiplyThenNormalEnemy");
/// - graphs: graph, level, value, one row per level of each PowGraphInfo graph in key order; the
///   value is the accumulated experience at which the level starts for the experience graph and
///   the gold price of that upgrade level for the others.
/// Big numbers are written in full decimal digits.
class BalanceSheet {
public:
    struct Range {
        int firstStage = 1;
        int lastStage = 1000;
        int levels = 1000;  // graph levels 1 .. levels
    };

    /// Why `range` cannot be written; nullopt when it can (stages 1 <= first <= last, 1 level or more).
    static std::optional<std::string> Refusal(const Range& range);

    /// Writes the sheet of `range` to `out`; nothing when the range is refused.
    static void Write(std::ostream& out, const Range& range);
    static void WriteStages(std::ostream& out, int firstStage, int lastStage);
    static void WriteGraphs(std::ostream& out, int levels);
};

}  // namespace Dunvarra::Tools
