/*
 * Keeps game timers in a map by index, logging an error and returning null when an index is
 * already taken or unknown.
 */
#include "dunvarra/common/MultiGameTimer.h"

#include <string>

#include "engine/io/Log.h"

namespace Dunvarra::Common {

GameTimer* MultiGameTimer::Add(int _index) {
    auto [at, added] = timers.try_emplace(_index);
    if (!added) {
        Engine::Log::Error("[MultiGameTimer.Add] A timer already exists at index " + std::to_string(_index));
        return nullptr;
    }
    // Map nodes do not move, so this pointer stays valid while other timers are added.
    return &at->second;
}

GameTimer* MultiGameTimer::Get(int _index) {
    const auto found = timers.find(_index);
    if (found == timers.end()) {
        Engine::Log::Error("[MultiGameTimer.Get] No timer at index " + std::to_string(_index));
        return nullptr;
    }
    return &found->second;
}

void MultiGameTimer::ElapsedTime(float _deltaTime) {
    for (auto& [index, timer] : timers)
        timer.ElapsedTime(_deltaTime);
}

}  // namespace Dunvarra::Common
