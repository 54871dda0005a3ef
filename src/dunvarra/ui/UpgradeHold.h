#pragma once

namespace Dunvarra::UI {

/// The rule of buying by holding a purchase button. Once the button has been held longer than
/// `startAfter`, a step comes every `interval` seconds; a step asks for one level until
/// `speedUpOffset` + 1 seconds of holding, then ten, a hundred from a second later and so on
/// (10^n with n the whole seconds held past `speedUpOffset`), never more than MaxStepCount. The
/// click that ends a press that stepped buys nothing; the next press counts afresh. The buttons
/// forward their presses and clicks here and buy what it asks.
class UpgradeHold {
public:
    struct Timing {
        float startAfter;
        float speedUpOffset;
        float interval;
    };
    /// Past this the count stops growing (a 32-bit power of ten would wrap round).
    static constexpr int MaxStepCount = 1000000000;

    explicit UpgradeHold(Timing timing) : _timing(timing) {}

    /// Pointer down: a new hold, whose ending click counts again.
    void Press();
    /// Pointer up.
    void Release() { _isPressing = false; }
    /// The click that ends a press: true when it buys one level (the press did not step).
    bool TakeClick();
    /// Advances one frame of `deltaTime` seconds: the count of levels this frame's step asks for,
    /// 0 when no step falls in it.
    int Advance(float deltaTime);

    /// The count a step asks for after `heldTime` seconds of holding (0 before the steps start).
    int StepCountAt(float heldTime) const;
    /// The count the next step asks for.
    int HoldStepCount() const { return StepCountAt(_heldTime); }
    bool IsPressing() const { return _isPressing; }
    /// A step happened during the current (or last) press.
    bool HasStepped() const { return _stepped; }
    float HeldTime() const { return _heldTime; }
    const Timing& Timings() const { return _timing; }

private:
    Timing _timing;
    bool _isPressing = false;
    bool _stepped = false;
    float _heldTime = 0.0f;
    float _waitTime = 0.0f;
};

}  // namespace Dunvarra::UI
