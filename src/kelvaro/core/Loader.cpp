/*
 * Runs the loading screen as one coroutine chain: Start launches CO_Run, which picks a logo set,
 * waits for CO_Loading to play the whole sequence, then raises the completion event and destroys
 * its own object. The done flag and the event live in static state outside the instance, so they
 * can be used before a loader exists and after it is gone. Widget references may be empty, so each
 * is resolved with Get at its use and skipped when null.
 */
#include "kelvaro/core/Loader.h"

#include <algorithm>

#include "engine/FacadeReset.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Sprites.h"
#include "kelvaro/buildtools/BuildSetting.h"
#include "kelvaro/core/App.h"

namespace Kelvaro::Core {

using Engine::Ref;
using Engine::UI::CanvasGroup;
using Engine::UI::Image;

namespace {
constexpr const char* LogoState = "Logo";

struct LoaderState {
    bool _isDone = false;
    Engine::Event<> onLoadComplete;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

const Engine::FacadeReset::Registrar loaderReset{"Loader", Engine::FacadeReset::GameOrder,
                                                 [] { Loader::Reset(); }};

// Sets the alpha along with the active flag, so a shown group starts the later fade from full
// opacity whatever the scene had stored.
void ShowGroup(const Ref<CanvasGroup>& group, bool shown) {
    CanvasGroup* canvasGroup = group.Get();
    if (canvasGroup == nullptr) return;
    canvasGroup->GetGameObject().SetActive(shown);
    canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (CanvasGroup* canvasGroup = group.Get()) canvasGroup->SetAlpha(alpha);
}

void ShowPicture(const Ref<Image>& image, const std::shared_ptr<const Engine::UI::Sprite>& picture) {
    Image* target = image.Get();
    if (target == nullptr) return;
    // The sprite is set first because the native size is taken from it.
    target->SetSprite(picture);
    target->SetNativeSize();
}

void ShowPartnerLogo(const LogoInfo& partner, const std::shared_ptr<const Engine::UI::Sprite>& picture) {
    ShowPicture(partner._mainLogo, picture);
    for (const Ref<Image>& subLogo : partner._subLogos)
        ShowPicture(subLogo, picture);
}

// The build names its partner logo by resource path; a path without a picture counts as none.
std::shared_ptr<const Engine::UI::Sprite> PartnerLogo() {
    const std::string& path = BuildTools::BuildSetting::PartnerLogo();
    return path.empty() ? nullptr : Engine::UI::Sprites::Load(path);
}
}  // namespace

bool Loader::IsDone() {
    return State()._isDone;
}

Engine::Event<>& Loader::OnLoadComplete() {
    return State().onLoadComplete;
}

void Loader::Reset() {
    State()._isDone = false;
    State().onLoadComplete.RemoveAllListeners();
}

void Loader::Start() {
    StartCoroutine(CO_Run());
}

Engine::Routine Loader::CO_Run() {
    // CO_Loading switches scenes and then goes on drawing the gauge, so this object has to outlive
    // the first scene.
    Engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    std::vector<Ref<Engine::Animator>> animators;
    Ref<CanvasGroup> shown = ChooseLogoSet(animators);
    co_await CO_Loading(shown, std::move(animators));

    Engine::Event<>& onLoadComplete = State().onLoadComplete;
    // Listeners run while IsDone still returns false; the flag is set only after they have
    // returned and been dropped. Destroying the object comes last, as the steps before it belong
    // to this run.
    onLoadComplete.Invoke();
    onLoadComplete.RemoveAllListeners();
    State()._isDone = true;
    Engine::Destroy(&GetGameObject());
}

Ref<CanvasGroup> Loader::ChooseLogoSet(std::vector<Ref<Engine::Animator>>& animators) {
    const std::shared_ptr<const Engine::UI::Sprite> partnerLogo = PartnerLogo();
    // Both branches set both groups, so the result does not depend on which one the scene left
    // active. The returned group is the one CO_Loading fades.
    if (!partnerLogo) {
        ShowGroup(_widgets._logoKelvaroOnly._canvasGroup, true);
        ShowGroup(_widgets._logoWithParnter._canvasGroup, false);
        animators = {_widgets._logoKelvaroOnly._kelvaro._animator};
        return _widgets._logoKelvaroOnly._canvasGroup;
    }
    ShowGroup(_widgets._logoKelvaroOnly._canvasGroup, false);
    ShowGroup(_widgets._logoWithParnter._canvasGroup, true);
    ShowPartnerLogo(_widgets._logoWithParnter._partner, partnerLogo);
    animators = {_widgets._logoWithParnter._kelvaro._animator, _widgets._logoWithParnter._partner._animator};
    return _widgets._logoWithParnter._canvasGroup;
}

// Both parameters are taken by value, so they live in the coroutine's own frame and stay valid
// across each suspension.
Engine::Routine Loader::CO_Loading(Ref<CanvasGroup> canvasGroup,
                                   std::vector<Ref<Engine::Animator>> animators) {
    // Counts down the seconds of gauge still to fill. It drops below zero when start-up takes
    // longer than GaugeSeconds.
    float gaugeTimer = GaugeSeconds;
    if (const Engine::UI::RectTransform* gauge = _widgets._loadingGauge.Get()) {
        // The width laid out in the scene is the full gauge, so it must be read before UpdateGauge
        // first changes it.
        _gaugeEnd = gauge->SizeDelta();
        _gaugeStart = {GaugeStartWidth, _gaugeEnd.y};
    }
    co_await Engine::NextFrame();

    for (const Ref<Engine::Animator>& animator : animators)
        if (Engine::Animator* playing = animator.Get()) playing->Play(LogoState);
    co_await Engine::WaitForSeconds(1.0);

    // `p` adds up frame times, so the fade takes about one second at any frame rate.
    for (float p = 0.0f; p <= 1.0f;) {
        p += Engine::Time::DeltaTime();
        SetAlpha(canvasGroup, 1.0f - p);
        co_await Engine::NextFrame();
    }

    if (Engine::GameObject* bar = _widgets._bar.Get()) bar->SetActive(true);
    ShowHint();
    // The last pass can overshoot: 0.99 plus a frame of 0.02 gives an alpha of -0.01, so the fade
    // is closed with an exact zero.
    SetAlpha(canvasGroup, 0.0f);

    // There is no time limit here: if start-up outlasts the timer, the gauge stays full until App
    // is ready.
    while (!App::IsInitialized()) {
        gaugeTimer -= Engine::Time::DeltaTime();
        UpdateGauge(gaugeTimer);
        co_await Engine::NextFrame();
    }

    // The game scene brings its own interface input; presses that began here end with this scene.
    Engine::UI::EventSystem::ReleaseAllPointers();
    Engine::SceneManager::LoadScene(NextSceneIdx);

    // If start-up took 2 seconds, 3 remain on the timer and run out here in about 0.6 seconds.
    // With the timer already at or below zero the loop is skipped.
    while (gaugeTimer > 0.0f) {
        gaugeTimer -= FinishSpeedUp * Engine::Time::DeltaTime();
        UpdateGauge(gaugeTimer);
        co_await Engine::NextFrame();
    }
    if (Engine::UI::RectTransform* gauge = _widgets._loadingGauge.Get()) gauge->SetSizeDelta(_gaugeEnd);
    // Leaves one frame with the full gauge before CO_Run destroys the object.
    co_await Engine::NextFrame();
}

void Loader::ShowHint() {
    Image* hint = _widgets._loadingMessage.Get();
    if (hint == nullptr) return;
    // Hidden first, so that both early returns below leave no hint on the screen.
    hint->GetGameObject().SetActive(false);
    const auto& sprites = _widgets._loadingMessageSprites;
    if (sprites.empty()) return;
    // The index is valid only if Range leaves out its upper bound. The empty list has already been
    // turned away above.
    const auto& picked =
        sprites[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sprites.size())))];
    if (!picked) return;
    hint->SetSprite(picked);
    hint->GetGameObject().SetActive(true);
}

void Loader::UpdateGauge(float timer) {
    Engine::UI::RectTransform* gauge = _widgets._loadingGauge.Get();
    if (gauge == nullptr) return;
    // With 2 of 5 seconds left, 0.6 is filled: between widths 15 and 515 that gives 315. The clamp
    // holds the gauge at its end once the timer is negative.
    const float filled = std::clamp(1.0f - timer / GaugeSeconds, 0.0f, 1.0f);
    gauge->SetSizeDelta({_gaugeStart.x + (_gaugeEnd.x - _gaugeStart.x) * filled, _gaugeEnd.y});
}

}  // namespace Kelvaro::Core
