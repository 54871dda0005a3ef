/*
 * Turns growth of the save's farthest stage into CSV rows and a table of arrival times. After each
 * frame's update the save's value is compared with the last one logged; a rise stores the time and
 * writes one row, and ReachedAt and LongestWait read the table afterwards. The stream, the game
 * time and the battle counts are held by reference, so they must outlive this object.
 */
#include "app/StageLog.h"

#include <ostream>

#include <fmt/format.h>

#include "app/BattleWatch.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/FrameLoop.h"

namespace App {

using Dunvarra::Common::E_UpgradeCategory;
using Dunvarra::Common::UserData;

StageLog::StageLog(std::ostream& csv, const double& seconds, const BattleWatch& battle)
    : _csv(csv), _seconds(seconds), _battle(battle) {
    _afterUpdate = Engine::FrameLoop::OnAfterUpdate().AddListener([this] { AfterUpdate(); });
}

StageLog::~StageLog() {
    Engine::FrameLoop::OnAfterUpdate().RemoveListener(_afterUpdate);
}

// The columns stand in the order of the arguments in AfterUpdate's format call; change the two
// together.
const char* StageLog::Header() {
    return "stage,seconds,level,gold,atk,atkspd,hp,critrate,critdmg,deaths,timeouts";
}

void StageLog::AfterUpdate() {
    using Dunvarra::Battle::BattleManager;
    if (!UserData::Initialized() || !BattleManager::Exists() || !BattleManager::Shared()->HasStarted())
        return;
    const int farthest = UserData::Battle().Stage_Farthest();
    if (farthest <= _farthest) return;
    // A defeat can move the stage back but never the farthest one, so every row is a new stage.
    _farthest = farthest;
    // Only the new entries take the current time. A jump from stage 3 to 5 at 120 s stores 120 for
    // both 4 and 5, which makes the wait between them zero.
    _reachedAt.resize(static_cast<std::size_t>(farthest), _seconds);
    _csv << fmt::format(
        "{},{:.2f},{},{},{},{},{},{},{},{},{}\n", farthest, _seconds, UserData::Currency().Level(),
        UserData::Currency().Gold().ToString(), UserData::GetCurLevel(E_UpgradeCategory::Atk),
        UserData::GetCurLevel(E_UpgradeCategory::AtkSpd), UserData::GetCurLevel(E_UpgradeCategory::Hp),
        UserData::GetCurLevel(E_UpgradeCategory::CritRate), UserData::GetCurLevel(E_UpgradeCategory::CritDmg),
        _battle.Deaths(), _battle.TimeOuts());
    // Rows are rare (a few a game minute): a reader following the file sees each as it comes.
    _csv.flush();
}

double StageLog::ReachedAt(int stage) const {
    if (stage < 1 || stage > static_cast<int>(_reachedAt.size())) return -1.0;
    return _reachedAt[static_cast<std::size_t>(stage - 1)];
}

// With stages 1 to 3 reached at 10, 25 and 60 s the waits are 15 and 35, so 35 is returned. Both
// outputs stay 0 when fewer than two stages were reached.
double StageLog::LongestWait(int lastStage, int& stage) const {
    double longest = 0.0;
    stage = 0;
    for (int s = 2; s <= lastStage && s <= static_cast<int>(_reachedAt.size()); ++s) {
        const double wait = ReachedAt(s) - ReachedAt(s - 1);
        if (wait > longest) {
            longest = wait;
            stage = s - 1;
        }
    }
    return longest;
}

}  // namespace App
