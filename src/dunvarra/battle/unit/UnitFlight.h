#pragma once

#include "dunvarra/common/GameTimer.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Dunvarra::Battle {

class Unit;

/// A unit's short physical reactions: knock-back, the airborne flight along its curves (stopped
/// by walls), and the stun with its over-head effect. Bosses ignore knock-back and flight. Owned
/// by its Unit; runs on battle time.
class UnitFlight {
public:
    explicit UnitFlight(Unit& unit) : _unit(unit) {}
    UnitFlight(const UnitFlight&) = delete;
    UnitFlight& operator=(const UnitFlight&) = delete;

    /// Once per unit object: the timers end the flight and the stun.
    void Init();
    /// Once per unit object: the stun effect under `overHead`, hidden.
    void CreateStunFx(Engine::Transform* overHead);
    /// Every spawn: no flight or stun left over.
    void StopTimers();
    void HideStunFx();
    void ResetWallHit() { _isWallHit = false; }
    /// The stun's clock, while the unit lives.
    void UpdateStun(float deltaTime) { _stunTimer.ElapsedTime(deltaTime); }
    /// The flight's clock and the step along it, alive or not.
    void UpdateFlight(float deltaTime);

    void KnockBack(Engine::Vector3 pushDir, float pushAmount, float jumpHeightAdd,
                   bool changeStateToAirborne);
    void Airborne(float time, float jumpHeight, const Engine::Vector3& destWorldPos,
                  bool changeStateToAirborne);
    void FinishAirborne();
    void Stun(float time);
    void FinishStun();

    bool IsAirborne() const { return !_airborneTimer.TimeOver(); }
    bool IsStun() const { return !_stunTimer.TimeOver(); }
    bool IsWallHit() const { return _isWallHit; }
    const Engine::Vector3& AirborneDestPos() const { return _airborneDestPos; }

private:
    void UpdateAirborne();

    Unit& _unit;
    Engine::Vector3 _airborneStartPos{0.0f};
    Engine::Vector3 _airborneDestPos{0.0f};
    float _airborneJumpHeight = 10.0f;
    Common::GameTimer _airborneTimer;
    Common::GameTimer _stunTimer;
    Engine::Ref<Engine::GameObject> StunFx;
    bool _isWallHit = false;
};

}  // namespace Dunvarra::Battle
