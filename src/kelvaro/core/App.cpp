/*
 * Keeps one App registered for the process and drives start-up as a coroutine. Awake registers the
 * first App and hooks the log, Start launches CO_Init, and CO_Init hands control back to the
 * engine between stages so that frames keep running. State() holds what must exist before or
 * outlive an App object: the registered App, the replaceable factory, clock and screen source, and
 * the mark that the social SDK was started. Replacements count only if set before the stage that
 * reads them.
 */
#include "kelvaro/core/App.h"

#include <atomic>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "engine/sdk/Crashlytics.h"
#include "engine/sdk/Facebook.h"
#include "engine/sdk/FirebaseApp.h"
#include "kelvaro/buildtools/BuildSetting.h"
#include "kelvaro/core/Analytics.h"
#include "kelvaro/core/User.h"
#include "kelvaro/core/UserImpressionCounters.h"
#include "kelvaro/core/audio/AudioManager.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Helper.h"
#include "kelvaro/statics/Parser.h"

namespace Kelvaro::Core {

using BuildTools::BuildSetting;
using Engine::Sdk::DependencyStatus;
using Engine::Sdk::Facebook;

namespace {
constexpr int TargetFramesPerSecond = 60;
constexpr int SfxPoolSize = 64;
constexpr int ClipCacheCapacity = 64;
constexpr int ClipCacheTrimCount = 32;

App::ParserFactory DefaultParserFactory() {
    return [] { return std::make_unique<Statics::Parser>(); };
}

struct AppState {
    Engine::Ref<App> singleton;
    bool _initFB = false;
    std::shared_ptr<Engine::ScreenCaptureSource> screen;
    App::ParserFactory parserFactory = DefaultParserFactory();
    App::LocalClock localClock = [] { return std::chrono::system_clock::now(); };
};

// Built on first use, so code running during static initialisation can reach it in any order.
AppState& State() {
    static AppState state;
    return state;
}

// Hands App::Reset to the engine's facade reset, so one engine-wide reset also clears this state.
const Engine::FacadeReset::Registrar appReset{"App", Engine::FacadeReset::GameOrder, [] { App::Reset(); }};
}  // namespace

Engine::SystemLanguage App::Language() {
    return LanguageSetting::Language();
}

void App::SetLanguage(Engine::SystemLanguage language) {
    LanguageSetting::SetLanguage(language);
}

bool App::IsChangedLanguage() {
    return LanguageSetting::IsChangedLanguage();
}

void App::SetIsChangedLanguage(bool changed) {
    LanguageSetting::SetIsChangedLanguage(changed);
}

// False again once the registered App is destroyed, because OnDestroy clears the registration.
bool App::IsInitialized() {
    const App* app = Singleton();
    return app != nullptr && app->_isInitialized;
}

App* App::Singleton() {
    return State().singleton.Get();
}

Engine::RoutineHandle App::Coroutine(Engine::Routine routine) {
    App* app = Singleton();
    if (app == nullptr) {
        Engine::Log::Error("App.Coroutine: there is no App to run the routine");
        return {};
    }
    return app->StartCoroutine(std::move(routine));
}

void App::CancelCoroutine(Engine::RoutineHandle handle) {
    if (App* app = Singleton()) app->StopCoroutine(handle);
}

void App::RegistDontDestroy() {
    App* app = Singleton();
    if (app == nullptr) return;
    Engine::GameObject& object = app->GetGameObject();
    object.SetActive(true);
    Engine::SceneManager::DontDestroyOnLoad(object);
}

// Must be in place before Awake, where CreateErrorSender passes it to the SlackLogger.
void App::SetScreenCaptureSource(std::shared_ptr<Engine::ScreenCaptureSource> screen) {
    State().screen = std::move(screen);
}

// A null factory is stored as it is, unlike a null clock; LoadStatics treats it as having no
// parser.
void App::SetParserFactory(ParserFactory factory) {
    State().parserFactory = std::move(factory);
}

void App::SetLocalClock(LocalClock clock) {
    // A null clock brings back the default, taken from a fresh AppState, so the stored clock is
    // callable without a test.
    State().localClock = clock ? std::move(clock) : AppState{}.localClock;
}

void App::Reset() {
    State() = AppState{};
}

void App::Awake() {
    User::Init();
    Analytics::SetImpressionCounterStore(&UserImpressionCounters::Shared());
    if (!BuildSetting::IS_DEV()) Engine::Log::SetFilterLogType(Engine::LogType::Error);
    _isInitialized = false;
    Engine::Application::SetTargetFrameRate(TargetFramesPerSecond);
    if (Singleton() != nullptr) {
        // The App of the first scene is already running; a copy in a later scene goes away
        // before it can start anything or report errors twice.
        Engine::Destroy(&GetGameObject());
        // Leaving here keeps _logListener at 0 and the registration untouched, so the later
        // destruction of this copy cannot disturb the running App.
        return;
    }
    State().singleton = *this;
    CreateErrorSender();
    // The listener captures this, so it has to be removed before the object dies; OnDestroy and
    // the destructor both see to that.
    _logListener = Engine::Log::MessageReceived().AddListener(
        [this](const std::string& condition, const std::string& stackTrace, Engine::LogType type) {
            HandleLog(condition, stackTrace, type);
        });
}

void App::CreateErrorSender() {
    if (!BuildSetting::IS_DEV()) return;
    _slack = std::make_unique<SlackLogger>(*this, State().screen);
    _slack->SetupAdditionalData("Device Name", Engine::SystemInfo::DeviceName());
    _slack->SetupAdditionalData("Device Model", Engine::SystemInfo::DeviceModel());
    _slack->SetupAdditionalData("Operating System", Engine::SystemInfo::OperatingSystem());
}

void App::Start() {
    // A copy that Awake turned away is not the registered App, so it cannot run the start-up
    // sequence a second time.
    if (Singleton() != this) return;
    StartCoroutine(CO_Init());
}

void App::OnDestroy() {
    // Without this test a destroyed copy would clear the registration of the App still running.
    if (Singleton() != this) return;
    StopListening();
    State().singleton.Reset();
}

App::~App() {
    StopListening();
}

void App::StopListening() {
    // Zero means not listening, which makes a second call harmless when the destructor follows
    // OnDestroy.
    if (_logListener == 0) return;
    Engine::Log::MessageReceived().RemoveListener(_logListener);
    _logListener = 0;
}

void App::HandleLog(const std::string& condition, const std::string& stackTrace, Engine::LogType type) {
    // Warnings and plain messages stop here; only errors and exceptions are reported.
    if (type != Engine::LogType::Error && type != Engine::LogType::Exception) return;
    Engine::Sdk::Crashlytics::Log(condition + stackTrace);
    if (_slack) _slack->SendToRemote(condition, stackTrace);
}

void App::OnApplicationPause(bool paused) {
    const auto now = State().localClock();
    if (paused) {
        _pausedTime = now;
        return;
    }
    const std::chrono::duration<double> away = now - _pausedTime;
    // The limit itself does not count: 5.0 seconds away does nothing, 5.2 activates. Before
    // start-up is done, StartFacebook takes care of activation.
    if (away.count() > ReactivationSeconds && IsInitialized() && Facebook::IsInitialized())
        Facebook::ActivateApp();
}

void App::StartFacebook() {
    if (State()._initFB) return;
    if (Facebook::IsInitialized())
        Facebook::ActivateApp();
    else
        Facebook::Init([] { Facebook::ActivateApp(); });
    // Set once the start is issued, not when Init answers, so a call made while Init is pending
    // does not start it again.
    State()._initFB = true;
}

// Leaves waiting false when there is no parser, so CO_Init goes straight on. Otherwise it stays
// true until the load callback clears it, on success and failure alike.
void App::LoadStatics(const std::shared_ptr<bool>& waiting) {
    const ParserFactory& factory = State().parserFactory;
    std::unique_ptr<Statics::IParser> parser = factory ? factory() : nullptr;
    if (!parser) {
        Engine::Log::Error("Kelvaro.Statics.Parser is null");
        return;
    }
    *waiting = true;
    // The flag is raised before Load because the callback may run inside that call; raised
    // afterwards it would stay true and CO_Init would wait forever.
    Statics::Helper::Init(std::move(parser));
    Statics::Helper::Load([waiting](bool succeeded) {
        *waiting = false;
        if (succeeded) {
            Statics::DataBase::SetInitialized();
            return;
        }
        // Without a single table there is no number to play with; going on in silence would
        // leave a loading screen that never ends.
        Engine::Log::Error(
            "Kelvaro.Statics: no static table could be loaded (the version list is missing or "
            "damaged, or every table is): nothing can be played");
    });
}

Engine::Routine App::CO_Init() {
    // Comes first because this routine runs on the App's own object, which has to survive the
    // scene changes that happen during start-up.
    RegistDontDestroy();
    (void)BuildSetting::ADJUST_KEY();
    co_await Engine::NextFrame();

    StartFacebook();
    co_await Engine::NextFrame();

    // Shared with the load callback, so the flag stays valid even if this routine is dropped
    // before the answer comes.
    auto waiting = std::make_shared<bool>(false);
    LoadStatics(waiting);
    while (*waiting)
        co_await Engine::NextFrame();
    Audio::AudioManager::Init(SfxPoolSize, ClipCacheCapacity, ClipCacheTrimCount);
    co_await Engine::NextFrame();

    co_await Engine::NextFrame();

    Facebook::SetAdvertiserTrackingEnabled(true);
    co_await Engine::NextFrame();

    co_await Engine::NextFrame();

    Analytics::Init();
    co_await Engine::NextFrame();

    co_await Engine::NextFrame();

    // Set before the Firebase check, so code waiting on IsInitialized is not held up by a slow
    // answer.
    _isInitialized = true;
    co_await Engine::NextFrame();

    co_await Engine::NextFrame();

    co_await InitFirebase();
}

Engine::Routine App::InitFirebase() {
    // The answer may come on another thread: it only writes these two, the main thread reads them.
    struct Answer {
        std::atomic<bool> waiting{true};
        std::atomic<DependencyStatus> status{DependencyStatus::UnavailableOther};
    };
    // Owned jointly with the callback: an answer arriving after the time ran out still writes to
    // live memory.
    auto answer = std::make_shared<Answer>();
    double budget = FirebaseBudgetSeconds;
    Engine::Sdk::FirebaseApp::CheckAndFixDependenciesAsync([answer](DependencyStatus status) {
        answer->status.store(status, std::memory_order_relaxed);
        // The release store pairs with the acquire load in the loop: once waiting reads false, the
        // status written before it is visible too.
        answer->waiting.store(false, std::memory_order_release);
    });
    while (answer->waiting.load(std::memory_order_acquire)) {
        budget -= Engine::Time::DeltaTime();
        // Gives up without a log entry. With frames of 0.5 seconds, the 30th pass brings 15.0 down
        // to 0.0 and still waits; the 31st goes below zero and ends.
        if (budget < 0.0) co_return;
        co_await Engine::NextFrame();
    }
    const DependencyStatus status = answer->status.load(std::memory_order_relaxed);
    if (status != DependencyStatus::Available)
        Engine::Log::Error(
            fmt::format("Could not resolve all Firebase dependencies {0}", Engine::Sdk::ToString(status)));
    // Nothing reads the ready note, so an available answer needs no record.
    co_await Engine::NextFrame();
}

}  // namespace Kelvaro::Core
