#include "dunvarra/common/AwayReward.h"

#include <algorithm>

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/common/AwayClock.h"
#include "dunvarra/common/EconomySettings.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/FacadeReset.h"

namespace Dunvarra::Common {

namespace {
using Engine::BigInt;

struct State {
    std::int64_t pausedAt = 0;
    AwayReward::Reward last;
    bool lastShown = false;
};

State& S() {
    static State state;
    return state;
}

std::int64_t& PausedAt() {
    return S().pausedAt;
}

const Engine::FacadeReset::Registrar awayRewardReset{"AwayReward", Engine::FacadeReset::GameOrder,
                                                     [] { S() = State{}; }};

// What `seconds` of auto battle at `stage` earn of a per-stage amount: the tables pace auto battle
// at about a stage a minute where the player meets its match, so a minute earns a stage's worth.
BigInt Share(const BigInt& perStage, std::int64_t seconds) {
    const BigInt perMinute = TorvinExtension::EstimateMultiply(perStage, EconomySettings::AwayRewardShare());
    return perMinute * BigInt(static_cast<long long>(seconds)) / 60;
}

AwayReward::Reward Since(std::int64_t since) {
    S().lastShown = false;
    // A save that never noted the time has nothing to pay for.
    S().last = since <= 0 ? AwayReward::Reward{} : AwayReward::Credit(AwayClock::Now() - since);
    return S().last;
}
}  // namespace

AwayReward::Reward AwayReward::For(std::int64_t secondsAway, int stage) {
    Reward reward;
    reward.secondsAway = secondsAway;
    if (secondsAway < MinimumSeconds) return reward;
    reward.secondsPaid = std::min(secondsAway, CapSeconds);
    const Battle::UnitStat enemy = LocalDataManager::GetEnemyStatOfStage(stage);
    const int kills = LocalDataManager::GetStageHuddle(stage);
    reward.gold = Share(enemy.DropGold * BigInt(kills), reward.secondsPaid);
    reward.exp = Share(enemy.DropExp * BigInt(kills), reward.secondsPaid);
    if (reward.gold.Sign() <= 0 && reward.exp.Sign() <= 0) reward.secondsPaid = 0;
    return reward;
}

AwayReward::Reward AwayReward::Credit(std::int64_t secondsAway) {
    Reward reward = For(secondsAway, UserData::Battle().Stage());
    if (reward.gold.Sign() > 0) UserData::AddGold(reward.gold, false);
    if (reward.exp.Sign() > 0) UserData::AddExp(reward.exp);
    if (reward.Shown()) UserData::Save(UserData::E_UserDataType::Currency);
    return reward;
}

AwayReward::Reward AwayReward::ClaimAtStart() {
    Reward reward = Since(UserData::LastSeenAtLoad());
    // Claimed once: a second claim in the same run pays nothing more.
    UserData::ForgetLastSeenAtLoad();
    UserData::Save(UserData::E_UserDataType::Battle);
    return reward;
}

const AwayReward::Reward& AwayReward::LastClaim() {
    return S().last;
}

bool AwayReward::LastClaimShown() {
    return S().lastShown;
}

void AwayReward::MarkLastClaimShown() {
    S().lastShown = true;
}

void AwayReward::NotePause() {
    PausedAt() = AwayClock::Now();
}

AwayReward::Reward AwayReward::ClaimOnResume() {
    const std::int64_t since = PausedAt();
    PausedAt() = 0;
    return Since(since);
}

}  // namespace Dunvarra::Common
