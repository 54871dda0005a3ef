#pragma once

#include <any>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/io/Log.h"

namespace Kelvaro::Util::SimpleFSM {

/// Base of every state of a SimpleStateMachine<TKey>. A concrete state reports its own key and
/// overrides the hooks it needs; the machine calls the public wrappers. States are owned by the
/// caller of the machine's Init, never by the machine.
template <typename TKey>
class SimpleState {
    static_assert(std::is_enum_v<TKey>, "state keys are enumerations");

public:
    /// The machine's ChangeState, as handed to Init.
    using ChangeStateCallback = std::function<void(TKey, std::any)>;

    SimpleState() = default;
    SimpleState(const SimpleState&) = delete;
    SimpleState& operator=(const SimpleState&) = delete;
    virtual ~SimpleState() = default;

    /// The key this state is stored under.
    virtual TKey StateKey() const = 0;

    /// Releases first, then keeps the routine owner (may be null) and the callback.
    void Init(Engine::Behaviour* owner, ChangeStateCallback onChangeState, std::any initParam) {
        Release();
        _coroutineOwner = owner;
        _onChangeState = std::move(onChangeState);
        OnInit(initParam);
    }

    /// Forgets the routine owner and the callback; routines already started keep running.
    void Release() {
        _coroutineOwner.Reset();
        _onChangeState = nullptr;
        OnRelease();
    }

    void Start(TKey preStateKey, std::any startParam) { OnStart(preStateKey, startParam); }
    void Finish(TKey nextStateKey) { OnFinish(nextStateKey); }
    void Update() { OnUpdate(); }

protected:
    virtual void OnInit(const std::any& /*initParam*/) {}
    virtual void OnRelease() {}
    virtual void OnStart(TKey /*preStateKey*/, const std::any& /*startParam*/) {}
    virtual void OnFinish(TKey /*nextStateKey*/) {}
    virtual void OnUpdate() {}

    /// Asks the machine (the most derived ChangeState) to move on; nothing before Init.
    void ChangeState(TKey key, std::any param = {}) {
        if (_onChangeState) _onChangeState(key, std::move(param));
    }

    /// Runs the routine on the routine owner; an invalid handle without one.
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) {
        if (!_coroutineOwner) {
            Engine::Log::Error(
                "[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
            return {};
        }
        return _coroutineOwner->StartCoroutine(std::move(routine));
    }

    /// Stops the routine in `handle` (if any), starts `routine` and stores its handle there.
    void SwapCoroutine(Engine::RoutineHandle& handle, Engine::Routine routine) {
        if (!_coroutineOwner) {
            Engine::Log::Error(
                "[SimpleFSM.SimpleState.SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
            return;
        }
        _coroutineOwner->StopCoroutine(handle);
        handle = _coroutineOwner->StartCoroutine(std::move(routine));
    }

    void StopCoroutine(Engine::RoutineHandle handle) {
        if (_coroutineOwner) _coroutineOwner->StopCoroutine(handle);
    }

    /// Stops the routine in `handle` (when there is an owner) and clears the handle.
    void ReleaseCoroutine(Engine::RoutineHandle& handle) {
        StopCoroutine(handle);
        handle = {};
    }

private:
    // A checked handle: a state may outlive the object its routines ran on.
    Engine::Ref<Engine::Behaviour> _coroutineOwner;
    ChangeStateCallback _onChangeState;
};

}  // namespace Kelvaro::Util::SimpleFSM
