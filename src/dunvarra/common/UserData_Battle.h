#pragma once

#include <cstdint>

#include "dunvarra/common/UserData_Base.h"

namespace Dunvarra::Common {

/// The stage reached, the farthest one, the auto-battle switch, the menu onboarding progress and
/// when the game was last seen running.
class UserData_Battle : public UserData_Base {
public:
    /// Names of the onboarding progress values.
    enum class E_OnBoardingProgress {
        JustStarted = 0,
        MoveTuto_Cleared = 1,
        LevelUpTuto_Cleared = 2,
        SummonTuto_Cleared = 3
    };

    int Stage() const { return _stage; }
    /// Stores `value` and raises the farthest stage to it when it is beyond.
    void SetStage(int value);
    int Stage_Farthest() const { return _stage_Farthest; }
    void SetStage_Farthest(int value) { _stage_Farthest = value; }
    bool IsAutoBattle() const { return _isAutoBattle; }
    void SetIsAutoBattle(bool value) { _isAutoBattle = value; }
    int OnBoardingProgress() const { return _onBoardingProgress; }
    void SetOnBoardingProgress(int value) { _onBoardingProgress = value; }

    /// The clock's reading (seconds since 1970) when the section was last saved; 0 when unknown
    /// (a save from before the reward for time away).
    std::int64_t LastSeen() const { return _lastSeen; }
    void SetLastSeen(std::int64_t value) { _lastSeen = value; }

    /// True when the stage is a multiple of "Battle_BossStageCycle" (never when that is 0).
    bool IsBossStage() const;

private:
    int _stage = 1;
    int _stage_Farthest = 1;
    bool _isAutoBattle = false;
    int _onBoardingProgress = 0;
    std::int64_t _lastSeen = 0;
};

}  // namespace Dunvarra::Common
