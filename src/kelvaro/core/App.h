#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/ScreenCaptureSource.h"
#include "engine/SystemLanguage.h"
#include "engine/io/Log.h"
#include "kelvaro/core/LanguageSetting.h"
#include "kelvaro/core/SlackLogger.h"
#include "kelvaro/statics/IParser.h"

namespace Kelvaro::Core {

/// The application object of the first scene, kept for the whole process: it runs the start-up
/// sequence one step per frame (social SDK, static tables, audio, advertiser tracking, analytics,
/// then the app-services dependency check), forwards error logs to crash reporting, tells the
/// social SDK when the application comes back after a while, and runs timed routines for code that
/// has no object of its own. A second App destroys itself.
class App final : public Engine::Behaviour {
public:
    static constexpr Engine::SystemLanguage DEFAULT_LAN = LanguageSetting::DEFAULT_LAN;
    /// Seconds of absence after which a resume counts as a new app activation.
    static constexpr double ReactivationSeconds = 5.0;
    /// Seconds of frame time the app-services dependency check may take.
    static constexpr double FirebaseBudgetSeconds = 15.0;

    using ParserFactory = std::function<std::unique_ptr<Statics::IParser>()>;
    using LocalClock = std::function<std::chrono::system_clock::time_point()>;

    /// The current language: stored "sa_l" read on first use (English when it is no language).
    static Engine::SystemLanguage Language();
    /// A different language is kept and stored, and marks "sa_cl"; the current one changes nothing.
    static void SetLanguage(Engine::SystemLanguage language);
    /// The stored "sa_cl" flag.
    static bool IsChangedLanguage();
    static void SetIsChangedLanguage(bool changed);

    /// An App exists and its start-up sequence has reached its last stage.
    static bool IsInitialized();
    /// The registered App, or null.
    static App* Singleton();

    /// Runs `routine` on the App object; an invalid handle (logged) when there is no App.
    static Engine::RoutineHandle Coroutine(Engine::Routine routine);
    /// Stops a routine started by Coroutine.
    static void CancelCoroutine(Engine::RoutineHandle handle);
    /// Activates the App object and keeps it across scene loads.
    static void RegistDontDestroy();

    /// Where the development build's error reports take their screenshots from; set by the run
    /// before the first scene loads (none: reports go without a screenshot).
    static void SetScreenCaptureSource(std::shared_ptr<Engine::ScreenCaptureSource> screen);
    /// Makes the parser of the static tables; the game's Parser unless replaced. A null factory
    /// stands for a build without a parser: start-up logs it and goes on without tables.
    static void SetParserFactory(ParserFactory factory);
    /// The local time that pause and resume compare (the system clock unless replaced).
    static void SetLocalClock(LocalClock clock);

    /// Back to the start-up state: no App, the social SDK start not issued, default factories.
    static void Reset();

    /// Stops listening to the log: a world torn down silently (World::Reset) runs no OnDestroy,
    /// and a later log line must not reach a destroyed App.
    ~App() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    /// The remote error reporter; null outside development builds.
    SlackLogger* Slack() const { return _slack.get(); }

private:
    Engine::Routine CO_Init();
    Engine::Routine InitFirebase();
    void HandleLog(const std::string& condition, const std::string& stackTrace, Engine::LogType type);
    void CreateErrorSender();
    static void StartFacebook();
    static void LoadStatics(const std::shared_ptr<bool>& waiting);
    void StopListening();

    bool _isInitialized = false;
    std::unique_ptr<SlackLogger> _slack;
    std::chrono::system_clock::time_point _pausedTime{};
    Engine::ListenerId _logListener = 0;
};

}  // namespace Kelvaro::Core
