#pragma once

#include "engine/MathTypes.h"

namespace Engine {
class Transform;
}

namespace Dunvarra::Battle {

class Unit;

/// A unit's walking and facing: placement on the ground (and of its body), moves scaled by the
/// state's move multiplier, walks toward a target, the joystick's steering with its slide along
/// walls, and the look vector. Owned by its Unit; moves on battle time.
class UnitMovement {
public:
    explicit UnitMovement(Unit& unit) : _unit(unit) {}
    UnitMovement(const UnitMovement&) = delete;
    UnitMovement& operator=(const UnitMovement&) = delete;

    /// Every spawn: standing still.
    void ResetMoving();

    /// Places the unit (on the ground unless it flies) and its body there.
    void MoveToDest(const Engine::Vector3& destPos);
    /// Moves by `moveAmount` times the state's move multiplier and turns along it unless aiming.
    void Move(const Engine::Vector3& moveAmount);
    /// Walks toward the target for this frame; `moveSpeed` -999.9 is the record's speed. False
    /// while flying or stunned or when already there.
    bool TryMoveToTargetWithMoveSpeed(const Engine::Transform& target, float moveSpeed);
    bool TryMoveToTargetWithMoveSpeed(const Engine::Vector3& targetPos, float moveSpeed);
    void Look(const Engine::Transform& target);
    const Engine::Vector3& LookVector() const { return _lookVector; }
    /// Ignores vectors without a horizontal part.
    void SetLookVector(const Engine::Vector3& lookVector);
    bool IsMoving() const { return _isMoving; }
    void SetIsMoving(bool isMoving);
    bool IsManualMoving() const { return _isManualMoving; }
    void Teleport(const Engine::Vector3& pos);
    /// The joystick: `radian` is the stick's direction (0 = up the screen), `factor` its deflection.
    void UpdateMoveFactor(float radian, float factor);
    void FinishMoveFactor();

private:
    Unit& _unit;
    bool _isMoving = false;
    bool _isManualMoving = false;
    Engine::Vector3 _lookVector{0.0f, 0.0f, 1.0f};
};

}  // namespace Dunvarra::Battle
