#pragma once

#include <cstddef>
#include <vector>

#include "engine/Behaviour.h"

namespace Dunvarra::Battle {
class Unit;
}

namespace Content {

/// The crowd of the crowded stage.
inline constexpr int CrowdedStageEnemies = 60;  // besides the boss
inline constexpr int CrowdedStageSummons = 6;
inline constexpr int CrowdedStageBullets = 300;
inline constexpr int CrowdedStageNumber = 12;

/// The game scene on a crowded stage: once the battle manager's first stage has begun fighting,
/// the waves stop and the field holds one boss and 60 enemies facing the player and 6 summons,
/// with 300 bullets in flight between them, topped up every frame. Every unit is given health
/// enough never to fall, so the crowd, the hits and their big-integer damage stay steady for as
/// long as it runs.
void BuildCrowdedStage();

/// Fills and keeps the crowd; placed by BuildCrowdedStage.
class CrowdedStage : public Engine::Behaviour {
public:
    void Start() override;
    /// After every other update, so the frame ends with the full count in flight.
    void LateUpdate() override;
    /// The crowd is on the field.
    bool Populated() const { return _populated; }

private:
    void Populate();
    void TopUpBullets();

    bool _populated = false;
    // The crowd never falls and its pooled objects live for the run, so plain pointers hold.
    std::vector<Dunvarra::Battle::Unit*> _allyShooters;
    std::vector<Dunvarra::Battle::Unit*> _enemyShooters;
    std::size_t _nextShooter = 0;
};

}  // namespace Content
