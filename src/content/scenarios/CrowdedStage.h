#pragma once

#include <cstddef>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInt.h"
#include "engine/Event.h"

namespace Dunvarra::Battle {
class Unit;
}

namespace Content {

/// The crowd of the crowded stage.
inline constexpr int CrowdedStageEnemies = 60;  // besides the boss
inline constexpr int CrowdedStageSummons = 6;
inline constexpr int CrowdedStageBullets = 300;
inline constexpr int CrowdedStageNumber = 12;
/// Hits of the strongest ally that fell one of the 60.
inline constexpr int CrowdedStageHitsToFall = 40;
/// Seconds of engine time between the top-ups of the crowd.
inline constexpr float CrowdedStageRefillInterval = 0.5f;
/// Seconds of engine time between the calls that send the lying drops flying to the player.
inline constexpr float CrowdedStageDropCallInterval = 2.0f;

/// The game scene on a crowded stage: once the battle manager's first stage has begun fighting,
/// the field holds one boss and 60 enemies facing the player and 6 summons, with 300 bullets in
/// flight between them, topped up every frame. The boss and the allies never fall; the 60 are
/// mortal: they die under the fire, pay their gold and experience, drop gold pieces and bones,
/// and the wave manager sends replacements through summon spots every half second. The lying
/// drops are called in to the player every two seconds. The camera frames the fight as in play. The stage's
/// kill count is wound back before it reaches the stage's target, so the fight never ends and its load stays
/// steady for as long as it runs.
void BuildCrowdedStage();

/// Fills and keeps the crowd; placed by BuildCrowdedStage.
class CrowdedStage : public Engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;
    /// After every other update, so the frame ends with the full count in flight.
    void LateUpdate() override;
    /// The crowd is on the field.
    bool Populated() const { return _populated; }
    /// Enemies of the crowd sent in to replace the fallen.
    int Replacements() const { return _replacements; }
    /// Times the stage's kill count was wound back.
    int Rewinds() const { return _rewinds; }

private:
    void Populate();
    void TopUpBullets();
    void RefillCrowd();
    void HoldOffTheClear();
    void CallInTheDrops();

    bool _populated = false;
    // Those who never fall, and pooled objects that live for the run: plain pointers hold.
    std::vector<Dunvarra::Battle::Unit*> _allyShooters;
    std::vector<Dunvarra::Battle::Unit*> _enemyShooters;
    std::size_t _nextShooter = 0;
    std::size_t _nextSlot = 0;
    double _nextRefill = 0.0;
    double _nextCallIn = 0.0;
    int _replacements = 0;
    int _rewinds = 0;
    Engine::BigInt _mortalHp;
    Engine::ListenerId _levelListener = 0;
    Engine::ListenerId _registListener = 0;
};

}  // namespace Content
