/*
 * Drives a full-screen loading cover and a smaller partial indicator, both on one view that is
 * created on first show and kept across scene loads. State() holds the settings, the view, the two
 * visibility flags and the running fade with its callback. Showing or hiding the cover cancels the
 * running fade, updates the flag and starts CO_Fade, which reports back through FinishFade. The
 * cover takes precedence: showing it removes the partial indicator, which cannot be shown again
 * until the cover is told to hide.
 */
#include "kelvaro/util/SimpleLoading.h"

#include <algorithm>
#include <utility>

#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/io/Log.h"
#include "kelvaro/util/SimpleLoadingSettings.h"
#include "kelvaro/util/SimpleLoadingView.h"

namespace Kelvaro::Util {

namespace {
struct SimpleLoadingState {
    bool settingsRead = false;
    SimpleLoadingSettings settings;
    Engine::Ref<SimpleLoadingView> view;
    // The flags record what was last requested, not what is drawn: this one turns false as soon as
    // the hiding fade starts.
    bool fullShown = false;
    bool partsShown = false;
    Engine::RoutineHandle fade;
    SimpleLoading::Callback pending;  // of the running fade
};

SimpleLoadingState& State() {
    static SimpleLoadingState state;
    return state;
}

const Engine::FacadeReset::Registrar simpleLoadingReset{"SimpleLoading", Engine::FacadeReset::GameOrder,
                                                        [] { SimpleLoading::Reset(); }};

void Call(const SimpleLoading::Callback& callback) {
    if (callback) callback();
}

void InitSettings() {
    SimpleLoadingState& state = State();
    if (state.settingsRead) return;
    // Set before loading, so a failed read is logged once and the default settings stay in use
    // until Reset.
    state.settingsRead = true;
    if (std::optional<SimpleLoadingSettings> settings = SimpleLoadingSettings::Load()) {
        state.settings = std::move(*settings);
        return;
    }
    Engine::Log::Error("[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.");
}

void InitView() {
    SimpleLoadingState& state = State();
    if (!Engine::Templates::Exists(SimpleLoading::ViewTemplate)) {
        Engine::Log::Error("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
        return;
    }
    Engine::GameObject* object = Engine::Templates::Instantiate(SimpleLoading::ViewTemplate);
    SimpleLoadingView* view = object != nullptr ? object->GetComponent<SimpleLoadingView>() : nullptr;
    if (view == nullptr) {
        Engine::Log::Error("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
        Engine::Destroy(object);
        return;
    }
    Engine::SceneManager::DontDestroyOnLoad(*object);
    view->Apply(state.settings);
    state.view = *view;
    // The flags may still be set from a view that was destroyed; left so, the next show request
    // would return as if already done.
    state.fullShown = false;
    state.partsShown = false;
}

// The callback of a fade that ended or was cut short; taken first, since it may start another.
void FinishFade() {
    Call(std::exchange(State().pending, {}));
}

// Stops the running fade where it stands and runs its callback at once, so a caller waiting on a
// replaced fade is still told. The alpha is left as it is for the next fade to pick up.
void CancelFade() {
    SimpleLoadingState& state = State();
    if (!state.fade.IsRunning()) return;
    if (SimpleLoadingView* view = state.view.Get()) view->StopCoroutine(state.fade);
    state.fade = {};
    FinishFade();
}

Engine::Routine CO_Fade(Engine::Ref<Engine::UI::CanvasGroup> group, float to, float duration,
                        bool hideAtEnd) {
    // Starting from the current alpha avoids a jump after a cancelled fade. The duration is not
    // shortened: going from 0.4 to 0 still takes the full time.
    const float from = group ? group->Alpha() : to;
    for (double elapsed = 0.0; elapsed < duration;) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::UnscaledDeltaTime();
        // The cap stops a long frame from overshooting: 0.6 s into a 0.5 s fade would be 1.2.
        const float t = std::min(1.0f, static_cast<float>(elapsed / duration));
        // The group is checked again after each wait because it may be destroyed between frames.
        if (group) group->SetAlpha(from + (to - from) * t);
    }
    if (group) {
        // Sets the exact end value, also when a duration of zero or less skipped the loop.
        group->SetAlpha(to);
        if (hideAtEnd) group->GetGameObject().SetActive(false);
    }
    // Cleared before the callback, which may start another fade whose handle must not be wiped.
    State().fade = {};
    FinishFade();
}

// Call CancelFade first, since storing the new callback overwrites a pending one. The callback is
// stored before the routine starts so that FinishFade finds it however soon the fade ends.
void StartFade(SimpleLoadingView& view, float to, float duration, bool hideAtEnd,
               SimpleLoading::Callback done) {
    SimpleLoadingState& state = State();
    state.pending = std::move(done);
    state.fade = view.StartCoroutine(CO_Fade(view.GetWidgets()._fullOfScreen, to, duration, hideAtEnd));
}

void HideParts(SimpleLoadingView& view) {
    view.SetSpin(0.0f);
    if (Engine::GameObject* parts = view.GetWidgets()._partsOfScreen.Get()) parts->SetActive(false);
    State().partsShown = false;
}
}  // namespace

SimpleLoadingView* SimpleLoading::View() {
    SimpleLoadingState& state = State();
    // Must come before InitView, which applies these settings to the new view.
    InitSettings();
    if (!state.view) InitView();
    return state.view.Get();
}

void SimpleLoading::ShowFullOfScreen(Callback done) {
    // Fetched before fullShown is read, because creating a view resets the flags.
    SimpleLoadingView* view = View();
    SimpleLoadingState& state = State();
    if (view == nullptr || state.fullShown) {
        // An already requested cover counts as done, so the callback runs at once even if the fade
        // is still under way.
        Call(done);
        return;
    }
    if (state.partsShown) HideParts(*view);
    CancelFade();
    state.fullShown = true;
    // A finished hiding fade leaves this object inactive, so it has to be switched on before
    // fading in.
    if (Engine::UI::CanvasGroup* full = view->GetWidgets()._fullOfScreen.Get())
        full->GetGameObject().SetActive(true);
    StartFade(*view, 1.0f, state.settings._fullOfScreen.Duration_show, false, std::move(done));
}

void SimpleLoading::HideFullOfScreen(Callback done) {
    // Reads the stored view instead of calling View(), so that hiding never creates one.
    SimpleLoadingView* view = State().view.Get();
    SimpleLoadingState& state = State();
    if (view == nullptr || !state.fullShown) {
        Call(done);
        return;
    }
    CancelFade();
    state.fullShown = false;
    StartFade(*view, 0.0f, state.settings._fullOfScreen.Duration_hide, true, std::move(done));
}

void SimpleLoading::ShowPartsOfScreen() {
    SimpleLoadingView* view = View();
    SimpleLoadingState& state = State();
    if (view == nullptr || state.fullShown || state.partsShown) return;
    if (Engine::GameObject* parts = view->GetWidgets()._partsOfScreen.Get()) parts->SetActive(true);
    view->ResetIcon();
    const SimpleLoadingSettings::PartsOfScreen& settings = state.settings._partsOfScreen;
    // A DirectingSpeed of 0.5 is passed as 180 with the Rotation style; other styles pass 0,
    // leaving the icon without spin.
    view->SetSpin(settings.DirectingStyle == E_DirectingStyle::Rotation ? settings.DirectingSpeed * 360.0f
                                                                        : 0.0f);
    state.partsShown = true;
}

void SimpleLoading::HidePartsOfScreen() {
    SimpleLoadingState& state = State();
    SimpleLoadingView* view = state.view.Get();
    if (state.fullShown || !state.partsShown || view == nullptr) return;
    HideParts(*view);
}

bool SimpleLoading::IsVisibleFullOfScreen() {
    // The view is checked too, since a flag can outlast a destroyed view.
    return State().view && State().fullShown;
}

bool SimpleLoading::IsVisiblePartsOfScreen() {
    return State().view && State().partsShown;
}

void SimpleLoading::Reset() {
    // A pending callback is dropped without being called, and the next View() reads the settings
    // afresh.
    State() = SimpleLoadingState{};
}

}  // namespace Kelvaro::Util
