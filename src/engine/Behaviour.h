#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Engine {

class Collider;

/// A component with the engine's lifecycle callbacks. Order, per object:
/// Awake (on creation, once the object is active) -> OnEnable -> Start (before the first Update)
/// -> every frame FixedUpdate / Update / LateUpdate -> OnDisable -> OnDestroy.
/// Deactivating the object runs OnDisable and stops the behaviour's timed routines; disabling
/// only the behaviour runs OnDisable and leaves its routines running.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Start has run.
    bool HasStarted() const { return _started; }

    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Runs the routine's first segment now; later segments resume from the frame loop.
    /// An invalid handle (and an error log) when the object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Lifecycle callbacks; empty by default.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Contact callbacks from the physics step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

    /// Which per-frame and contact callbacks a type overrides, so the frame loop and the physics
    /// step only call those.
    struct FrameCallbacks {
        bool fixedUpdate = true;
        bool update = true;
        bool lateUpdate = true;
        bool contacts = true;  // any of the six contact callbacks
    };
    template <typename T>
    static constexpr FrameCallbacks CallbacksOf() {
        return {Overrides<T>(&T::FixedUpdate, &Behaviour::FixedUpdate),
                Overrides<T>(&T::Update, &Behaviour::Update),
                Overrides<T>(&T::LateUpdate, &Behaviour::LateUpdate),
                Overrides<T>(&T::OnTriggerEnter, &Behaviour::OnTriggerEnter) ||
                    Overrides<T>(&T::OnTriggerStay, &Behaviour::OnTriggerStay) ||
                    Overrides<T>(&T::OnTriggerExit, &Behaviour::OnTriggerExit) ||
                    Overrides<T>(&T::OnCollisionEnter, &Behaviour::OnCollisionEnter) ||
                    Overrides<T>(&T::OnCollisionStay, &Behaviour::OnCollisionStay) ||
                    Overrides<T>(&T::OnCollisionExit, &Behaviour::OnCollisionExit)};
    }
    /// Whether this behaviour's type overrides any contact callback.
    bool HearsContacts() const { return _callbacks.contacts; }

protected:
    Behaviour() = default;

private:
    // Brings the world's passes up to date after a change of _started, _enabled or activation.
    void RefreshRuns();

    // A member pointer names the class that declared the member: Behaviour's own when T does not
    // override it.
    template <typename T, typename Member, typename Base>
    static constexpr bool Overrides(Member, Base) {
        return !std::is_same_v<Member, Base>;
    }

private:
    friend class World;
    friend class GameObject;

    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool _destroyed = false;      // OnDestroy ran
    bool _runs = false;           // started, enabled and active: the passes call it
    std::uint32_t _number = 0;    // the world's registration number
    FrameCallbacks _callbacks;
    std::vector<RoutineHandle> _routines;
};

}  // namespace Engine
