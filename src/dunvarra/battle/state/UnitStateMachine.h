#pragma once

#include <any>
#include <string>
#include <utility>

#include "kelvaro/util/SimpleFSM/SimpleStateMachine.h"

namespace Dunvarra::Battle {

class Unit;
/// The unit's object name, for log lines (defined with Unit).
std::string UnitObjectName(const Unit* unit);

/// The generic machine with its host unit (named in failure messages) and the key of the last
/// change that went through.
template <typename TKey>
class UnitStateMachine : public Kelvaro::Util::SimpleFSM::SimpleStateMachine<TKey> {
    using Base = Kelvaro::Util::SimpleFSM::SimpleStateMachine<TKey>;

public:
    /// Keeps the host and initialises every state with `routineOwner` (the unit itself).
    void InitWithHostUnit(typename Base::StateSet* stateSet, Engine::Behaviour* routineOwner, Unit* host);

    void ChangeState(TKey key, std::any param = {}) override;

    Unit* hostUnit = nullptr;
    TKey curStateKey{};
};

template <typename TKey>
void UnitStateMachine<TKey>::InitWithHostUnit(typename Base::StateSet* stateSet,
                                              Engine::Behaviour* routineOwner, Unit* host) {
    if (stateSet == nullptr) {
        Engine::Log::Error("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
        return;
    }
    if (routineOwner == nullptr) {
        Engine::Log::Error(
            "[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. "
            "상태 내부에서 코루틴을 사용하지 못할 수 있습니다.");
        return;
    }
    hostUnit = host;
    Base::Init(stateSet, routineOwner);
}

template <typename TKey>
void UnitStateMachine<TKey>::ChangeState(TKey key, std::any param) {
    if (this->_stateSet == nullptr) {
        Engine::Log::Error(
            "[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다. : Unit=" +
            UnitObjectName(hostUnit));
        return;
    }
    Base::ChangeState(key, std::move(param));
    curStateKey = key;
}

}  // namespace Dunvarra::Battle
