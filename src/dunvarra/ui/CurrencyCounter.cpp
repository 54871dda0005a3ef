/*
 * Makes a shown currency number catch up with the real total. A change event reaches one listener
 * per currency, which hands the new total to the enabled counters, newest first. Each counter
 * splits its number into a settled value and a list of pending gains, and one coroutine per gain
 * raises the shown part until the gain is settled. The settled value plus all pending targets
 * equals the last total received, and every new gain or spend is measured against that sum. The
 * coroutines hold pointers into the pending list, so they must be stopped before the list is
 * cleared.
 */
#include "dunvarra/ui/CurrencyCounter.h"

#include <algorithm>
#include <memory>

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/common/NumberText.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/CurrencyEffector.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/DataBase.h"

namespace Dunvarra::UserCurrency {

namespace {
// The enabled counters of each currency, in enabling order, and the change listener kept while
// any of them is enabled.
struct Followers {
    std::vector<Engine::Ref<CurrencyCounter>> list;
    Engine::ListenerId listener = 0;
};

// Any currency other than GEM falls to gold here, as it does in CurrentAmount and ChangedEvent;
// the three must agree, or a counter would listen to one currency and show another.
Followers& FollowersOf(Common::E_ItemType currency) {
    static Followers gold;
    static Followers gem;
    return currency == Common::E_ItemType::GEM ? gem : gold;
}

// With both lists emptied, the next counter to be enabled counts as the first again and subscribes
// anew.
const Engine::FacadeReset::Registrar countersReset{"CurrencyCounter", Engine::FacadeReset::GameOrder, [] {
                                                       FollowersOf(Common::E_ItemType::GOLD) = {};
                                                       FollowersOf(Common::E_ItemType::GEM) = {};
                                                   }};
}  // namespace

const Engine::BigInt& CurrencyCounter::CurrentAmount() const {
    return _currency == Common::E_ItemType::GEM ? Common::UserData::Currency().Gem()
                                                : Common::UserData::Currency().Gold();
}

Common::UserData::MyBigIntEvent& CurrencyCounter::ChangedEvent() const {
    return _currency == Common::E_ItemType::GEM ? Common::UserData::OnChangedGemEvent()
                                                : Common::UserData::OnChangedGoldEvent();
}

void CurrencyCounter::Bind(Engine::UI::CanvasGroup* group, UI::CurrencyEffector* fx, bool useTouchEvent,
                           Engine::Transform* icon) {
    _group = group;
    _icon = icon;
    _fx = fx;
    _useTouchEvent = useTouchEvent;
}

// A counter without a group counts as fully visible, so its gains still animate.
float CurrencyCounter::Alpha() const {
    return _group != nullptr ? _group->Alpha() : 1.0f;
}

void CurrencyCounter::SetAlpha(float value) {
    if (_group == nullptr) return;
    _group->SetAlpha(value);
    _group->SetInteractable(value > 0.0f);
}

void CurrencyCounter::OnEnable() {
    Followers& followers = FollowersOf(_currency);
    // Only the first counter of a currency subscribes. The lambda keeps a pointer to the static
    // Followers, so it sees the list as it stands when the event fires.
    if (followers.list.empty()) {
        Followers* pointer = &followers;
        followers.listener = ChangedEvent().AddListener(
            [pointer](const Engine::BigInt& value) { Refresh(pointer->list, value); });
    }
    followers.list.emplace_back(this);
    // Jumps to the present total, since changes made while the counter was disabled never reached
    // it. Before the data is ready the number is left alone.
    if (Kelvaro::Statics::DataBase::Initialized() && Common::UserData::Initialized())
        OnRefresh(CurrentAmount(), true);
}

void CurrencyCounter::OnDisable() {
    Followers& followers = FollowersOf(_currency);
    // References whose counter is already gone are swept out too; otherwise the list might never
    // become empty and the listener would stay.
    std::erase_if(followers.list,
                  [this](const Engine::Ref<CurrencyCounter>& hud) { return !hud || hud.Get() == this; });
    if (followers.list.empty() && followers.listener != 0) {
        ChangedEvent().RemoveListener(followers.listener);
        followers.listener = 0;
    }
}

void CurrencyCounter::Start() {
    if (BTN_Pivot != nullptr) BTN_Pivot->OnClick().AddListener([this] { _onClick.Invoke(); });
    UpdateActiveTouchEvent();
    if (_fx) {
        _fx->Init();
        _absorbListener = _fx->OnAbsorbParticle().AddListener([this] { OnAbsorbPartial(); });
    }
}

void CurrencyCounter::OnDestroy() {
    if (_fx && _absorbListener != 0) _fx->OnAbsorbParticle().RemoveListener(_absorbListener);
    _absorbListener = 0;
    _obtainInfos.clear();
}

void CurrencyCounter::Refresh(std::vector<Engine::Ref<CurrencyCounter>>& list, const Engine::BigInt& value) {
    bool animated = false;
    // A counter may disable another while refreshing; walk a copy.
    const std::vector<Engine::Ref<CurrencyCounter>> counters = list;
    // Back to front, so the newest living counter gets useSkip false and the rest true. With A, B
    // and C enabled in that order, C counts up while B and A jump. A dead reference is passed over
    // without using up the animated turn.
    for (auto it = counters.rbegin(); it != counters.rend(); ++it) {
        CurrencyCounter* hud = it->Get();
        if (hud == nullptr) continue;
        hud->OnRefresh(value, animated);
        animated = true;
    }
}

void CurrencyCounter::OnRefresh(const Engine::BigInt& value, bool useSkip) {
    if (useSkip) {
        // Stopped first, because each running CO_Obtain points at an entry that the clear below
        // destroys.
        StopAllCoroutines();
        if (_fx) _fx->HideAllParticle();
        _obtainInfos.clear();
        _value = value;
        UpdateValue();
        return;
    }
    // Measured from the target, not the shown number, so gains still counting are not added twice:
    // with 100 settled and 50 pending, a new total of 170 is a gain of 20.
    const Engine::BigInt gain = value - Calc_TargetValue();
    // A spend goes straight into the settled value and leaves pending gains running. With 100
    // settled and 50 pending, a total of 120 gives -30: settled becomes 70, and the pending 50
    // still ends at 120.
    if (!GetGameObject().ActiveInHierarchy() || !Enabled() || Alpha() <= 0.0f || gain <= Engine::BigInt(0)) {
        _value += gain;
        UpdateValue();
        return;
    }
    // The list is a std::list, so this entry keeps its address while others are added or erased;
    // the coroutine relies on that.
    ObtainInfo& pending = _obtainInfos.emplace_back();
    pending.Target = gain;
    StartCoroutine(CO_Obtain(&pending));
}

void CurrencyCounter::UpdateActiveTouchEvent() {
    if (BTN_Pivot != nullptr) BTN_Pivot->SetInteractable(_useTouchEvent);
}

void CurrencyCounter::UpdateValue() {
    if (TMP_Value != nullptr) TMP_Value->SetText(Common::NumberText::Amount(Calc_CurrentValue()));
}

Engine::BigInt CurrencyCounter::Calc_CurrentValue() const {
    Engine::BigInt sum = _value;
    for (const ObtainInfo& info : _obtainInfos)
        sum += info.Current;
    return sum;
}

Engine::BigInt CurrencyCounter::Calc_TargetValue() const {
    Engine::BigInt sum = _value;
    for (const ObtainInfo& info : _obtainInfos)
        sum += info.Target;
    return sum;
}

void CurrencyCounter::SetSpreadPoint(const Engine::Vector3& worldPosition) {
    if (_fx) _fx->SetSpreadPoint_FromUI(worldPosition);
}

void CurrencyCounter::OnAbsorbPartial() {
    const auto now = static_cast<float>(Engine::Time::UnscaledTime());
    // Icons landing close together share one pulse: landings at 1.00, 1.05 and 1.12 seconds play
    // it at 1.00 and 1.12.
    if (now - _lastAnimAt > ANIM_INTERVAL) {
        if (AMT_Icon != nullptr) AMT_Icon->Play(ANIM_SCALE_UP, 0, 0.0f);
        _lastAnimAt = now;
    }
    if (now - _lastHapticAt > HAPTIC_INTERVAL) _lastHapticAt = now;
}

std::function<void(float, float)> CurrencyCounter::LandingListener(ObtainInfo* info) {
    // The effector may call back after this counter dropped the gain (a skip) or is gone.
    return [self = Engine::Ref<CurrencyCounter>(this), info](float minAbsorbTime, float maxAbsorbTime) {
        CurrencyCounter* counter = self.Get();
        if (counter == nullptr || !counter->Holds(info)) return;
        info->Landed = true;
        info->FirstLanding = minAbsorbTime;
        info->LandingSpread = maxAbsorbTime - minAbsorbTime;
    };
}

// Compares addresses only and never reads through `info`, which may point at an entry already
// erased.
bool CurrencyCounter::Holds(const ObtainInfo* info) const {
    for (const ObtainInfo& pending : _obtainInfos)
        if (&pending == info) return true;
    return false;
}

void CurrencyCounter::FinishObtain(ObtainInfo* info) {
    // Target is read before the erase destroys the entry. The number is redrawn only after both
    // steps, so the gain is never shown twice or missing.
    _value += info->Target;
    for (auto it = _obtainInfos.begin(); it != _obtainInfos.end(); ++it) {
        if (&*it != info) continue;
        _obtainInfos.erase(it);
        break;
    }
    UpdateValue();
}

// No lambdas or other temporaries with destructors live in this body: the compiler's coroutine
// frames have destroyed such temporaries twice.
Engine::Routine CurrencyCounter::CO_Obtain(ObtainInfo* info) {
    float length = CountUpSeconds;
    if (_useAbsorbFx && _fx) {
        // With limits of 1 and 30 this gives 5 icons. It must stay above zero, because the
        // effector does not call back for an empty burst and the loop below would wait on.
        const int count = std::clamp(5, _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain);
        if (_icon) _fx->SetAbsorbPoint_FromUI(_icon->Position());
        _fx->Play(count, LandingListener(info), nullptr);
        while (!info->Landed)
            co_await Engine::NextFrame();
        // The count starts at the first landing and lasts until the last, but no less than
        // CountUpSeconds. Landings 0.4 and 0.9 seconds away give a wait of 0.4 and a count of 0.5.
        length = std::max(length, info->LandingSpread);
        if (info->FirstLanding > 0.0f) co_await Engine::WaitForSeconds(info->FirstLanding);
    }
    float elapsed = 0.0f;
    while (elapsed < length) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
        // Only the shown part is computed here; FinishObtain adds Target itself, so rounding in
        // these steps cannot shift the final total.
        info->Current = TorvinExtension::EstimateMultiply(info->Target, std::min(1.0f, elapsed / length));
        UpdateValue();
    }
    FinishObtain(info);
}

}  // namespace Dunvarra::UserCurrency
