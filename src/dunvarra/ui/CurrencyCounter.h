#pragma once

#include <functional>
#include <list>
#include <vector>

#include "dunvarra/common/E_ItemType.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/CoinHUD_Base.h"
#include "engine/BigInt.h"
#include "engine/Event.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Transform;
namespace UI {
class CanvasGroup;
}
}  // namespace Engine
namespace Dunvarra::UI {
class CurrencyEffector;
}

namespace Dunvarra::UserCurrency {

/// What the gold and gem counters share: the shown number counts up to every new total over a
/// quarter second, or, with the icon flight, from the first icon's landing to the last one's.
/// Spends and hidden counters jump at once. Of the enabled counters of one currency only the most
/// recently enabled animates; the others jump to the new value.
class CurrencyCounter : public CoinHUD_Base {
public:
    static constexpr float HAPTIC_INTERVAL = 0.1f;
    static constexpr float ANIM_INTERVAL = 0.1f;
    static constexpr const char* ANIM_SCALE_UP = "Base Layer.Currency_ScaleUp";
    static constexpr float CountUpSeconds = 0.25f;

    /// A gain still counting up: how much of it is shown, of how much.
    struct ObtainInfo {
        Engine::BigInt Current;
        Engine::BigInt Target;
        // With the icon flight: set when the icons took off towards the counter, with the
        // seconds to the first landing and from the first to the last.
        bool Landed = false;
        float FirstLanding = 0.0f;
        float LandingSpread = 0.0f;
    };

    /// `icon` is where the flying icons land (the counter's icon).
    void Bind(Engine::UI::CanvasGroup* group, UI::CurrencyEffector* fx, bool useTouchEvent,
              Engine::Transform* icon);

    float Alpha() const;
    void SetAlpha(float value);
    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void SetUseAbsorbFx(bool value) { _useAbsorbFx = value; }
    Engine::Event<>& OnClick() { return _onClick; }
    void SetVisible(bool visible) { SetAlpha(visible ? 1.0f : 0.0f); }

    /// Follows a new total; `useSkip` jumps to it, dropping every gain still counting.
    void OnRefresh(const Engine::BigInt& value, bool useSkip);
    void UpdateActiveTouchEvent();
    void UpdateValue();
    /// The settled value plus what is shown of the pending gains.
    Engine::BigInt Calc_CurrentValue() const;
    /// The settled value plus every pending gain whole.
    Engine::BigInt Calc_TargetValue() const;
    /// Where the flying icons appear, in world (screen) coordinates.
    void SetSpreadPoint(const Engine::Vector3& worldPosition);
    void OnAbsorbPartial();

    const Engine::BigInt& SettledValue() const { return _value; }
    UI::CurrencyEffector* Effector() const { return _fx.Get(); }
    std::size_t PendingCount() const { return _obtainInfos.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

protected:
    /// Follows the gold (GOLD) or the gems (GEM).
    explicit CurrencyCounter(Common::E_ItemType currency) : _currency(currency) {}

private:
    const Engine::BigInt& CurrentAmount() const;
    Common::UserData::MyBigIntEvent& ChangedEvent() const;

    // The change listener of one currency: the last enabled counter animates, the rest jump.
    static void Refresh(std::vector<Engine::Ref<CurrencyCounter>>& list, const Engine::BigInt& value);
    Engine::Routine CO_Obtain(ObtainInfo* info);
    std::function<void(float, float)> LandingListener(ObtainInfo* info);
    bool Holds(const ObtainInfo* info) const;
    void FinishObtain(ObtainInfo* info);

    Common::E_ItemType _currency;
    Engine::UI::CanvasGroup* _group = nullptr;
    bool _useTouchEvent = false;
    Engine::Ref<UI::CurrencyEffector> _fx;
    Engine::Ref<Engine::Transform> _icon;
    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;
    Engine::BigInt _value;
    float _lastAnimAt = 0.0f;
    float _lastHapticAt = 0.0f;
    std::list<ObtainInfo> _obtainInfos;
    Engine::Event<> _onClick;
    Engine::ListenerId _absorbListener = 0;
};

}  // namespace Dunvarra::UserCurrency
