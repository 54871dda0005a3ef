#pragma once

#include <any>

#include "dunvarra/battle/state/E_UnitState.h"
#include "kelvaro/util/SimpleFSM/SimpleState.h"

namespace Dunvarra::Battle {

class Unit;

/// A unit's state: its entry sets the flags and plays the animation this state stands for. The
/// unit passes itself as the change parameter; states keep nothing else.
class UnitState : public Kelvaro::Util::SimpleFSM::SimpleState<E_UnitState> {
protected:
    /// The unit in `param`; null, with the log line, when it is missing or not a unit.
    static Unit* HostFrom(const std::any& param);
    /// Without a parameter check: for the states that take it on trust.
    static Unit* HostUnchecked(const std::any& param);
};

class State_Summon final : public UnitState {
public:
    E_UnitState StateKey() const override { return E_UnitState::Summon; }

protected:
    void OnStart(E_UnitState preStateKey, const std::any& param) override;
};

class State_Idle final : public UnitState {
public:
    E_UnitState StateKey() const override { return E_UnitState::Idle; }
    Unit* hostUnit = nullptr;

protected:
    void OnStart(E_UnitState preStateKey, const std::any& param) override;
};

/// Faces the target while it lasts; the player's version steps through the weapon's attack cycle.
class State_Attack final : public UnitState {
public:
    E_UnitState StateKey() const override { return E_UnitState::Attack; }

protected:
    void OnStart(E_UnitState preStateKey, const std::any& param) override;
};

class State_Airborne final : public UnitState {
public:
    E_UnitState StateKey() const override { return E_UnitState::Airborne; }

protected:
    void OnStart(E_UnitState preStateKey, const std::any& param) override;
};

class State_Stun final : public UnitState {
public:
    E_UnitState StateKey() const override { return E_UnitState::Stun; }

protected:
    void OnStart(E_UnitState preStateKey, const std::any& param) override;
};

class State_Swap final : public UnitState {
public:
    E_UnitState StateKey() const override { return E_UnitState::Swap; }

protected:
    void OnStart(E_UnitState preStateKey, const std::any& param) override;
};

/// One class for the four skill slots; `index` is 1..4.
class State_Skill final : public UnitState {
public:
    explicit State_Skill(int index) : _index(index) {}
    E_UnitState StateKey() const override;

protected:
    void OnStart(E_UnitState preStateKey, const std::any& param) override;

private:
    int _index;
};

/// Walks ahead along +z at the unit's move speed, whatever the joystick says.
class State_StageSkipping final : public UnitState {
public:
    E_UnitState StateKey() const override { return E_UnitState::StageSkipping; }
    Unit* hostUnit = nullptr;

protected:
    void OnStart(E_UnitState preStateKey, const std::any& param) override;
    void OnUpdate() override;
    void OnFinish(E_UnitState nextStateKey) override;
};

class State_Die final : public UnitState {
public:
    E_UnitState StateKey() const override { return E_UnitState::Die; }

protected:
    void OnStart(E_UnitState preStateKey, const std::any& param) override;
};

}  // namespace Dunvarra::Battle
