/*
 * Runs App through simulated frames and checks its start-up, its log forwarding, its handling of
 * pause and resume, and the routines it hosts for other code. App works through start-up one step
 * per frame, so the tests reach a given state by running a set number of frames: 9 until it is
 * initialized, 11 until the Firebase check has been made. SDK calls land in one shared log that
 * the tests read or clear. Settings such as the parser factory, clock and build asset have to be
 * in place before MakeApp.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/sdk/Facebook.h"
#include "engine/sdk/FirebaseApp.h"
#include "engine/sdk/RecordedCall.h"
#include "kelvaro/core/Analytics.h"
#include "kelvaro/core/App.h"
#include "kelvaro/core/User.h"
#include "kelvaro/core/audio/AudioManager.h"
#include "kelvaro/statics/DataBase.h"
#include "support/FrameFixture.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using Engine::Sdk::DependencyStatus;
using Engine::Sdk::RecordedCall;
using Engine::Sdk::RecordedCalls;
using Kelvaro::Core::App;
using Calls = std::vector<RecordedCall>;

namespace {

class AppTest : public TestSupport::FrameFixture {
protected:
    AppTest() { Engine::Application::SetPersistentDataPath(_data.Path().string()); }

    // A new process on the same installation, for one more case of a table.
    void StartOver() {
        // The reset comes first, so that the data path set after it is the one the next App sees;
        // the folder and its saved record stay.
        Engine::FacadeReset::ResetAll();
        Engine::Application::SetPersistentDataPath(_data.Path().string());
    }

    static App& MakeApp(std::string name = "App") {
        return Engine::GameObject::Create(std::move(name)).AddComponent<App>();
    }

    // The calls the stand-ins received during the next frame.
    Calls CallsOfNextFrame() {
        // Takes the calls added after this point instead of clearing the log, so that the total
        // stays available to the caller.
        const std::size_t before = RecordedCalls::All().size();
        RunFrame();
        return {RecordedCalls::All().begin() + static_cast<std::ptrdiff_t>(before),
                RecordedCalls::All().end()};
    }

    // A build asset of our own; the shipped tables are then out of reach, which these tests do not need.
    void UseBuildSetting(const std::string& json) {
        // Call this before MakeApp: the error reporter and log filter are checked right after
        // creation, with no frame run.
        TestSupport::WriteFile(_resources.Path() / "Kelvaro" / "BuildSetting.json", json);
        Engine::Resources::SetRoot(_resources.Path().string());
    }

    TestSupport::LogCapture _log;
    TestSupport::TempDirectory _data;
    TestSupport::TempDirectory _resources;
};

// Each row is one frame, so moving, adding or removing a start-up step shifts the rows after it.
// Facebook starts in frame 2, tables and audio arrive in frame 3, analytics starts in frame 7, and
// App reports itself initialized in frame 9. The dependency check follows in frame 11, so the game
// does not wait for it.
TEST_F(AppTest, StartUpTakesOneStepPerFrameAndChecksDependenciesLast) {
    Engine::Sdk::FirebaseApp::SetAnswer(DependencyStatus::Available, 3);
    MakeApp();
    const std::string version(Engine::Application::Version());
    struct Step {
        Calls calls;
        bool tablesLoaded;
        bool initialized;
    };
    const Step steps[] = {
        {{}, false, false},  // kept across loads
        {{{"Facebook", "Init", {}}, {"Facebook", "ActivateApp", {}}}, false, false},
        {{}, true, false},  // tables and audio
        {{}, true, false},
        {{{"Facebook", "SetAdvertiserTrackingEnabled", {"true"}}}, true, false},
        {{}, true, false},
        {{{"GameAnalytics", "SetBuild", {version}},
          {"GameAnalytics", "Initialize", {}},
          {"GameAnalytics", "NewDesignEvent", {"Tutorial:Firstopen:Start"}},
          {"GameAnalytics", "SetCustomDimension01", {"NEW"}}},
         true,
         false},
        {{}, true, false},
        {{}, true, true},
        {{}, true, true},
        {{{"Firebase", "CheckAndFixDependenciesAsync", {}}}, true, true},
    };
    int frame = 0;
    for (const Step& step : steps) {
        ++frame;
        // Has to be the first check in the loop, because it is what runs the frame.
        EXPECT_EQ(CallsOfNextFrame(), step.calls) << "frame " << frame;
        EXPECT_EQ(Kelvaro::Statics::DataBase::Initialized(), step.tablesLoaded) << "frame " << frame;
        EXPECT_EQ(Kelvaro::Core::Audio::AudioManager::Shared() != nullptr, step.tablesLoaded)
            << "frame " << frame;
        EXPECT_EQ(App::IsInitialized(), step.initialized) << "frame " << frame;
    }
    ASSERT_NE(App::Singleton(), nullptr);
    EXPECT_EQ(App::Singleton()->GetGameObject().GetScene().name, "DontDestroyOnLoad");
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    // The answer was set to arrive 3 frames after the check, so ten more frames are ample.
    RunFrames(10);
    EXPECT_EQ(Engine::Sdk::FirebaseApp::PendingChecks(), 0);
    // Facebook 2, tracking 1, GameAnalytics 4 and the dependency check 1 make 8; the later frames
    // add none.
    EXPECT_EQ(RecordedCalls::All().size(), 8u);
    EXPECT_EQ(_log.CountErrors(), 0) << _log.Errors().front();
}

TEST_F(AppTest, CreationMakesTheLegacyUserRecordWhichKeepsTheImpressionCounters) {
    MakeApp();
    EXPECT_FALSE(Engine::Files::ListDirectory(_data.Path()).empty()) << "a new record is saved at once";
    EXPECT_EQ(Kelvaro::Core::User::Stage(), 1);
    // No frame has run yet, so start-up has not reached the SDKs, but the impressions are counted
    // in the record all the same.
    Kelvaro::Core::Analytics::EVENT_AdImpression();
    Kelvaro::Core::Analytics::EVENT_RvImpression();
    EXPECT_EQ(Kelvaro::Core::User::AdImpressionCount(), 1);
    EXPECT_EQ(Kelvaro::Core::User::RvImpressionCount(), 1);
    EXPECT_EQ(Kelvaro::Core::User::IsImpressionCount(), 0);

    // The next run reads them back from the record.
    StartOver();
    MakeApp();
    EXPECT_EQ(Kelvaro::Core::User::AdImpressionCount(), 1);
}

// At 60 frames a second the 15 s budget is 900 frames. An unavailable status after 880 frames is
// still logged, while one after 920 is ignored, although it too is a failure. In none of the cases
// does the answer affect IsInitialized.
TEST_F(AppTest, ADependencyAnswerCountsOnlyWithinItsBudgetAndOnlyAFailureIsLogged) {
    struct Case {
        const char* name;
        DependencyStatus status;
        int answerFrames;  // after the check; the budget is 15 s, 900 frames
        bool logged;
    };
    const Case cases[] = {
        {"available", DependencyStatus::Available, 3, false},
        {"missing", DependencyStatus::UnavailableMissing, 3, true},
        {"late but in budget", DependencyStatus::UnavailableUpdating, 880, true},
        {"after the budget", DependencyStatus::UnavailableMissing, 920, false},
    };
    for (const Case& c : cases) {
        StartOver();
        // A capture of its own for each case makes the error count start from zero.
        TestSupport::LogCapture log;
        Engine::Sdk::FirebaseApp::SetAnswer(c.status, c.answerFrames);
        MakeApp();
        // 11 frames bring start-up to the check, then come the frames until the answer and 2 to
        // spare: 16 in all for an answer after 3 frames.
        RunFrames(11 + c.answerFrames + 2);
        EXPECT_EQ(Engine::Sdk::FirebaseApp::PendingChecks(), 0) << c.name;
        const std::string error =
            std::string("Could not resolve all Firebase dependencies ") + Engine::Sdk::ToString(c.status);
        EXPECT_EQ(log.CountErrors(error), c.logged ? 1 : 0) << c.name;
        EXPECT_TRUE(App::IsInitialized()) << c.name;
    }
}

TEST_F(AppTest, WithoutAParserStartUpLogsItAndGoesOnWithoutTables) {
    // Set before the App exists, since the factory is needed when start-up reaches the tables
    // step.
    App::SetParserFactory(nullptr);
    MakeApp();
    RunFrames(9);
    EXPECT_EQ(_log.CountErrors("Kelvaro.Statics.Parser is null"), 1);
    // The failed tables step does not take audio with it, and start-up still ends within the usual
    // 9 frames.
    EXPECT_FALSE(Kelvaro::Statics::DataBase::Initialized());
    EXPECT_NE(Kelvaro::Core::Audio::AudioManager::Shared(), nullptr);
    EXPECT_TRUE(App::IsInitialized());
}

TEST_F(AppTest, ASecondAppDestroysItselfAndTheFirstStaysRegistered) {
    App& first = MakeApp();
    // Goes past the dependency check in frame 11, so the first App has no start-up calls left to
    // make once the log is cleared.
    RunFrames(12);
    RecordedCalls::Clear();
    Engine::SceneManager::RegisterScene(0, "Next", [] { MakeApp("App in the next scene"); });
    Engine::SceneManager::LoadScene(0);
    RunFrames(2);  // the scene is built at the end of a frame, its App goes at the end of the next
    EXPECT_EQ(Engine::GameObject::Find("App in the next scene"), nullptr);
    EXPECT_EQ(App::Singleton(), &first);
    // As many frames as the first App needed for its whole start-up, so a copy that was still
    // running would have shown itself by now.
    RunFrames(12);
    EXPECT_TRUE(App::IsInitialized());
    EXPECT_EQ(RecordedCalls::All(), Calls{}) << "the copy started nothing";

    // If the destroyed copy were still listening to the log, this error would be recorded twice.
    Engine::Log::Error("one error");
    EXPECT_EQ(RecordedCalls::All().size(), 1u) << "forwarded once, by the first App only";
}

TEST_F(AppTest, OnlyErrorsAndExceptionsReachCrashReportingAndTheErrorReporter) {
    UseBuildSetting(R"({"_dev": true, "_slack": "#errors"})");
    // No frame runs in this test: the reporter and the log forwarding work from creation on, so
    // errors during start-up are covered too.
    App& app = MakeApp();
    ASSERT_NE(app.Slack(), nullptr);
    std::vector<std::string> titles;
    for (const auto& entry : app.Slack()->AdditionalData())
        titles.push_back(entry.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Device Name", "Device Model", "Operating System"}));

    std::string stackTrace;
    // Keeps the trace of the latest message, because the forwarded text is the message with its
    // trace appended and could not be predicted otherwise.
    Engine::Log::MessageReceived().AddListener(
        [&](const std::string&, const std::string& trace, Engine::LogType) { stackTrace = trace; });
    struct Case {
        Engine::LogType type;
        bool forwarded;
    };
    const Case cases[] = {{Engine::LogType::Log, false},
                          {Engine::LogType::Warning, false},
                          {Engine::LogType::Assert, false},
                          {Engine::LogType::Error, true},
                          {Engine::LogType::Exception, true}};
    bool reported = false;
    for (const Case& c : cases) {
        RecordedCalls::Clear();
        const std::string text = std::string("a ") + Engine::LogTypeName(c.type);
        Engine::Log::Write(c.type, text, std::source_location::current());
        const Calls expected = c.forwarded ? Calls{{"Crashlytics", "Log", {text + stackTrace}}} : Calls{};
        EXPECT_EQ(RecordedCalls::All(), expected) << text;
        // The reporter decides whether it may post at its first report, and not before.
        reported = reported || c.forwarded;
        // The optional stays empty through the first three types and has a value from the Error
        // row on, whether or not posting turned out to be allowed.
        EXPECT_EQ(app.Slack()->Enabled().has_value(), reported) << text;
    }
}

// The asset names a channel here as well, so it is the "_dev" flag that leaves the reporter out.
// Crash reporting does not depend on that flag.
TEST_F(AppTest, AReleaseBuildKeepsOnlyErrorsInTheLogAndHasNoErrorReporter) {
    UseBuildSetting(R"({"_dev": false, "_slack": "#errors"})");
    App& app = MakeApp();
    EXPECT_EQ(app.Slack(), nullptr);
    EXPECT_EQ(Engine::Log::FilterLogType(), Engine::LogType::Error);
    Engine::Log::Error("still forwarded");
    EXPECT_EQ(RecordedCalls::All().size(), 1u);
}

TEST_F(AppTest, ResumingAfterMoreThanFiveSecondsActivatesTheAppAgain) {
    // A made-up time about 50 years after the clock's epoch, so the result does not depend on when
    // the test runs.
    auto now = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50);
    struct Case {
        const char* name;
        std::chrono::milliseconds away;
        bool startedUp;
        bool activated;
    };
    const Calls activation{{"Facebook", "ActivateApp", {}}};
    // The limit itself does not count: 5000 ms away does nothing, 5001 ms activates again. Before
    // start-up has finished, even a long absence is ignored.
    const Case cases[] = {
        {"five seconds", std::chrono::milliseconds(5000), true, false},
        {"just over five", std::chrono::milliseconds(5001), true, true},
        {"six seconds", std::chrono::milliseconds(6000), true, true},
        {"six seconds before start-up", std::chrono::milliseconds(6000), false, false},
    };
    for (const Case& c : cases) {
        StartOver();
        // The lambda reads `now` by reference, so adding to it below moves App's clock. It is set
        // after StartOver, so the reset cannot undo it.
        App::SetLocalClock([&now] { return now; });
        MakeApp();
        if (c.startedUp) RunFrames(9);
        // Start-up itself records an ActivateApp in its second frame, which would otherwise be
        // mistaken for the one under test.
        RecordedCalls::Clear();
        Engine::FrameLoop::NotifyApplicationPause(true);
        now += c.away;
        Engine::FrameLoop::NotifyApplicationPause(false);
        EXPECT_EQ(RecordedCalls::All(), c.activated ? activation : Calls{}) << c.name;
    }
}

TEST_F(AppTest, RoutinesOfOtherCodeRunOnTheAppAndCanBeCancelled) {
    // Loops without end, so it stops only when cancelled or when its host goes. The counter comes
    // in as a parameter, which the coroutine frame keeps; the pointed-to variable has to outlive
    // the routine.
    auto counting = [](int* count) -> Engine::Routine {
        for (;;) {
            ++*count;
            co_await Engine::NextFrame();
        }
    };
    int withoutApp = 0;
    // With no App the call reports an error and returns a handle that is not running, so callers
    // need no check of their own beforehand.
    EXPECT_FALSE(App::Coroutine(counting(&withoutApp)).IsRunning());
    EXPECT_EQ(_log.CountErrors("App.Coroutine: there is no App to run the routine"), 1);

    MakeApp();
    RunFrame();  // kept across loads from here on
    int count = 0;
    const Engine::RoutineHandle handle = App::Coroutine(counting(&count));
    Engine::SceneManager::RegisterScene(0, "Next", [] {});
    Engine::SceneManager::LoadScene(0);
    RunFrames(3);
    // The first increment happens when the routine starts, before its first wait; the three frames
    // add one each, which makes 4 even though the scene was replaced meanwhile.
    EXPECT_EQ(count, 4) << "the routine outlives the scene it was started in";
    App::CancelCoroutine(handle);
    RunFrames(3);
    // Three more frames add nothing, so cancelling took effect before the next step could run.
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
