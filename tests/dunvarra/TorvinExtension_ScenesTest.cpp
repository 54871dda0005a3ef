/*
 * Loads scenes by name from a small set of registered scenes with empty builders, and reads the
 * active scene and the time scale as frames go by. The fixture starts in Battle, so both the
 * stop-over and the arrival show up as a change of scene. An empty name and an unregistered one
 * cover the requests that start no load.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dunvarra/TorvinExtension_Scenes.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "support/FrameFixture.h"
#include "support/LogCapture.h"

namespace TE = Dunvarra::TorvinExtension;

namespace {

class TorvinExtensionScenesTest : public TestSupport::FrameFixture {
protected:
    // Registered in the constructor, so the scenes exist before any SetUp or test body asks for
    // one by name.
    TorvinExtensionScenesTest() {
        Engine::SceneManager::RegisterScene(0, "Loading", [] {});
        Engine::SceneManager::RegisterScene(1, "Battle", [] {});
        Engine::SceneManager::RegisterScene(2, "EmptyScene", [] {});
        Engine::SceneManager::LoadSceneNow(1);
    }
};

TEST_F(TorvinExtensionScenesTest, ALoadPassesThroughTheEmptySceneWithTimeStoppedForTheSecondPart) {
    EXPECT_EQ(TE::LoadSceneAsync(""), nullptr);

    RunFrame();
    const std::shared_ptr<Engine::AsyncOperation> operation = TE::LoadSceneAsync("Loading");
    ASSERT_NE(operation, nullptr);
    struct Frame {
        const char* scene;
        float timeScale;
    };
    // One row per frame after the request. The third repeats the second to show that the arrival
    // is final and time is not stopped again.
    const Frame frames[] = {
        {"EmptyScene", 0.0f},  // the stop-over, and the real load asked for with time stopped
        {"Loading", 1.0f},
        {"Loading", 1.0f},
    };
    for (const Frame& frame : frames) {
        RunFrame();
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, frame.scene);
        EXPECT_EQ(Engine::Time::TimeScale(), frame.timeScale) << frame.scene;
    }
    EXPECT_TRUE(operation->IsDone());
}

TEST_F(TorvinExtensionScenesTest, AnUnknownSceneLeavesTimeRunning) {
    TestSupport::LogCapture log;
    TE::LoadSceneNext("Nowhere");
    // No frame has run since the call, so this is the time scale the call itself leaves behind.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(log.CountErrors("Scene 'Nowhere' is not in the build settings"), 1);
}

}  // namespace
