/*
 * Writes the player's balances and announces each accepted value through static UserData events
 * once it is stored, so a listener that reads the section back sees the new value. Accumulated
 * experience drives the level: SetExp_Acc is the one caller of SetLevel, and the experience inside
 * the level is worked out on demand from the two stored values.
 */
#include "dunvarra/common/UserData_Currency.h"

#include <fmt/format.h>

#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/io/Log.h"

namespace Dunvarra::Common {

namespace {
Engine::BigInt NotNegative(Engine::BigInt value) {
    return value.Sign() < 0 ? Engine::BigInt() : std::move(value);
}
}  // namespace

void UserData_Currency::SetGem(Engine::BigInt value) {
    _gem = NotNegative(std::move(value));
    UserData::OnChangedGemEvent().Invoke(_gem);
}

void UserData_Currency::SetGold(Engine::BigInt value) {
    _gold = NotNegative(std::move(value));
    UserData::OnChangedGoldEvent().Invoke(_gold);
}

void UserData_Currency::SetExp_Acc(Engine::BigInt value) {
    if (value < _exp_Acc)
        Engine::Log::Error(
            fmt::format("!! 새로 적용하려는 exp가 기존 exp 보다 작습니다!! : {0} 대입", value));
    _exp_Acc = std::move(value);
    UserData::OnChangedExpEvent().Invoke(_exp_Acc);
    // Experience listeners have already run here, and they saw the old level.
    const int level = LocalDataManager::GetCurrentLevelByAccExp(_level, _exp_Acc);
    if (level != _level) SetLevel(level);
}

void UserData_Currency::SetLevel(int value) {
    if (value < _level) {
        Engine::Log::Error(
            fmt::format("에러!! 새로 적용하려는 level가 기존 level 보다 작습니다!! : {0} 대입", value));
        // The lower experience total stays stored while the level holds, and no level event is
        // raised.
        return;
    }
    _level = value;
    UserData::OnChangedLevelEvent().Invoke(value);
}

Engine::BigInt UserData_Currency::Exp() const {
    return LocalDataManager::GetCurExpByAccExp(_level, _exp_Acc);
}

float UserData_Currency::GetCurLevelExpRate() const {
    return LocalDataManager::GetExpRateByAccExp(_level, _exp_Acc);
}

}  // namespace Dunvarra::Common
