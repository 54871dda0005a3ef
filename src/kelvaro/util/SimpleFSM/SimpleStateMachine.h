#pragma once

#include <any>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/io/Log.h"
#include "kelvaro/util/SimpleFSM/SimpleState.h"

namespace Kelvaro::Util::SimpleFSM {

namespace KeyNaming {
// Hides every other ToString of the enclosing namespaces, so only the key's own (found by
// argument-dependent lookup) can match.
void ToString() = delete;

template <typename TKey>
concept HasToString = requires(TKey key) {
    std::string(ToString(key));
};

/// The name of a key in log texts: `ToString(key)` declared next to the enumeration (anything a
/// std::string can be made from), else the key's integer value.
template <typename TKey>
std::string KeyName(TKey key) {
    if constexpr (HasToString<TKey>) {
        return std::string(ToString(key));
    } else {
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<TKey>>(key)));
    }
}
}  // namespace KeyNaming

/// A finite state machine over the states of an enumeration. The owner calls Update every frame
/// and ChangeState on events; no state is current until the first ChangeState. The state set is
/// the caller's map: the machine works on it in place and empties it on Release, while the states
/// themselves stay owned by the caller. Name keys in messages by declaring `ToString(TKey)` next
/// to the enumeration.
template <typename TKey>
class SimpleStateMachine {
    static_assert(std::is_enum_v<TKey>, "state keys are enumerations");

public:
    using State = SimpleState<TKey>;
    using StateSet = std::map<TKey, State*>;

    SimpleStateMachine() = default;
    SimpleStateMachine(const SimpleStateMachine&) = delete;
    SimpleStateMachine& operator=(const SimpleStateMachine&) = delete;
    virtual ~SimpleStateMachine() = default;

    /// The current state; null before the first ChangeState.
    virtual State* CurrentState() const { return _currentState; }
    /// The current state's key; the key's zero value when there is none.
    virtual TKey CurrentStateKey() const {
        return _currentState != nullptr ? _currentState->StateKey() : TKey{};
    }

    /// Releases, then initialises every state of `stateSet` (kept, not copied; must outlive the
    /// machine or its next Release) with `owner` as their routine owner.
    virtual void Init(StateSet* stateSet, Engine::Behaviour* owner, std::any initParam = {}) {
        Release();
        if (stateSet == nullptr) {
            Engine::Log::Error("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
            return;
        }
        if (owner == nullptr) {
            Engine::Log::Error(
                "[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. "
                "상태 내부에서 코루틴을 사용하지 못할 수 있습니다.");
            return;
        }
        _coroutineOwner = owner;
        InitStates(stateSet, owner, initParam);
        _isInited = true;
    }

    /// Runs the current state's per-frame step.
    virtual void Update() {
        if (_currentState != nullptr) _currentState->Update();
    }

    /// Releases every state and empties the state set; no state is current afterwards.
    virtual void Release() {
        _isInited = false;
        _currentState = nullptr;
        _coroutineOwner.Reset();
        if (_stateSet == nullptr) return;
        for (auto& [key, state] : *_stateSet) {
            if (state != nullptr) state->Release();
        }
        _stateSet->clear();
        _stateSet = nullptr;
    }

    /// Finishes the current state and starts the one under `key`; re-entering the current state
    /// is allowed. A missing or null entry is logged and changes nothing.
    virtual void ChangeState(TKey key, std::any param = {}) {
        if (_stateSet == nullptr) {
            Engine::Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
            return;
        }
        const auto found = _stateSet->find(key);
        if (found == _stateSet->end()) {
            Engine::Log::Error(
                "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: " +
                KeyNaming::KeyName(key));
            return;
        }
        State* next = found->second;
        if (next == nullptr) {
            Engine::Log::Error(
                "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: " +
                KeyNaming::KeyName(key));
            return;
        }
        TKey previousKey{};
        if (_currentState != nullptr) {
            previousKey = _currentState->StateKey();
            _currentState->Finish(next->StateKey());
        }
        _currentState = next;
        _currentState->Start(previousKey, std::move(param));
    }

protected:
    /// Keeps `stateSet` and initialises its non-null states, in key order, with a callback into
    /// this machine's (most derived) ChangeState. For derived machines with their own Init.
    void InitStates(StateSet* stateSet, Engine::Behaviour* owner, const std::any& initParam) {
        _stateSet = stateSet;
        for (auto& [key, state] : *_stateSet) {
            if (state == nullptr) continue;
            state->Init(
                owner, [this](TKey nextKey, std::any param) { ChangeState(nextKey, std::move(param)); },
                initParam);
        }
    }

    StateSet* _stateSet = nullptr;
    State* _currentState = nullptr;
    Engine::Ref<Engine::Behaviour> _coroutineOwner;
    bool _isInited = false;
};

}  // namespace Kelvaro::Util::SimpleFSM
