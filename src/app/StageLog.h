#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "engine/Event.h"

namespace App {

class BattleWatch;
class SimulationPolicy;

/// Writes a CSV row whenever the farthest stage of the save grows (the first at the first battle):
/// the game time it was first reached, level, gold, the five stat levels, deaths and time-outs so
/// far, kills, gold earned, total power, cards drawn and the best rarity equipped. Keeps the longest wait
/// between two new stages for the closing summary.
class StageLog {
public:
    /// `seconds` says how much game time has passed; `battle` counts the defeats.
    StageLog(std::ostream& csv, const double& seconds, const BattleWatch& battle);
    ~StageLog();
    StageLog(const StageLog&) = delete;
    StageLog& operator=(const StageLog&) = delete;

    static const char* Header();
    /// The draws column reads `policy` from now on (0 without one).
    void CountDrawsOf(const SimulationPolicy* policy) { _policy = policy; }

    int FarthestStage() const { return _farthest; }
    /// Game time at which `stage` was first reached; negative when it was not.
    double ReachedAt(int stage) const;
    /// The longest game time spent before a new stage, counting stages up to `lastStage`, and
    /// the stage it was spent waiting for.
    double LongestWait(int lastStage, int& stage) const;

private:
    void AfterUpdate();

    std::ostream& _csv;
    const double& _seconds;
    const BattleWatch& _battle;
    const SimulationPolicy* _policy = nullptr;
    Engine::ListenerId _afterUpdate = 0;
    int _farthest = 0;
    std::vector<double> _reachedAt;  // index: stage - 1
};

}  // namespace App
