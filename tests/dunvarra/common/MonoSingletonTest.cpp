/*
 * Exercises the life cycle of MonoSingleton: creation on first access, rejection of a second
 * instance, shutdown on quit, and recreation after deletion. Most tests use a small probe that
 * counts its initialisations; SoundManager stands in where a component is added to an object by
 * hand. Objects are removed in the course of a frame, so the tests run one between a destruction
 * and the checks that depend on it.
 */
#include <gtest/gtest.h>

#include "dunvarra/common/MonoSingleton.h"
#include "dunvarra/common/SoundManager.h"
#include "engine/FrameLoop.h"
#include "support/FrameFixture.h"

namespace SingletonProbes {
class Probe final : public Dunvarra::Common::MonoSingleton<Probe> {
public:
    // Static, so the count outlives the instances and can show that a replacement was initialised
    // again. For the same reason the fixture has to zero it before each test.
    static inline int initCount = 0;

protected:
    void InitSingleton() override { ++initCount; }
};
}  // namespace SingletonProbes

namespace {

using Dunvarra::Common::SoundManager;
using SingletonProbes::Probe;

class MonoSingletonTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override { Probe::initCount = 0; }
};

TEST_F(MonoSingletonTest, FirstAccessMakesOneKeptInstanceInitialisedOnce) {
    // Asking must not create the instance, or the first Shared() below would prove nothing.
    EXPECT_FALSE(Probe::IsInitialized());
    Probe* shared = Probe::Shared();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(Probe::Shared(), shared);
    EXPECT_EQ(Probe::initCount, 1);
    EXPECT_TRUE(Probe::IsInitialized());
    EXPECT_EQ(shared->GetGameObject().Name(), "SingletonProbes.Probe");
    EXPECT_EQ(shared->GetGameObject().GetScene().name, "DontDestroyOnLoad");
}

TEST_F(MonoSingletonTest, ASecondInstanceRemovesItsOwnComponent) {
    TestSupport::LogCapture log;
    SoundManager* shared = SoundManager::Shared();
    Engine::GameObject& intruder = Engine::GameObject::Create("placed in a scene");
    intruder.AddComponent<SoundManager>();
    EXPECT_TRUE(
        log.Contains("Another instance of Dunvarra.Common.SoundManager is already exist! Destroying self."));
    // The duplicate is switched off at once but stays attached until the frame has run. Its game
    // object survives; the component alone goes.
    EXPECT_FALSE(intruder.GetComponent<SoundManager>()->Enabled());
    RunFrame();
    EXPECT_EQ(intruder.GetComponent<SoundManager>(), nullptr);
    EXPECT_EQ(SoundManager::Shared(), shared);
}

TEST_F(MonoSingletonTest, QuittingTurnsSharedOffUntilDeleteShared) {
    Probe* first = Probe::Shared();
    RunFrame();  // the quit notice reaches started behaviours
    Engine::FrameLoop::NotifyApplicationQuit();
    TestSupport::LogCapture log;
    EXPECT_EQ(Probe::Shared(), nullptr);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].text,
              "[Singleton] Instance 'SingletonProbes.Probe' already destroyed. Returning null.");
    EXPECT_EQ(log.entries[0].type, Engine::LogType::Warning);

    // The raw pointer would dangle after the frame below, whereas the Ref turns false once its
    // object is destroyed.
    Engine::Ref<Probe> old = first;
    Probe::DeleteShared();
    EXPECT_TRUE(log.Contains("!!!DeleteShared!!!"));
    // Deactivated immediately, although the destruction itself waits for the frame.
    EXPECT_FALSE(old->GetGameObject().ActiveSelf());
    RunFrame();
    EXPECT_FALSE(old) << "the old instance's object is gone";
    Probe* second = Probe::Shared();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Probe::initCount, 2);
}

TEST_F(MonoSingletonTest, ADestroyedInstanceIsReplacedByAFreshOne) {
    // Destroyed without a quit notice, so the next access builds a new instance instead of
    // returning null.
    Engine::Destroy(&Probe::Shared()->GetGameObject());
    RunFrame();
    Probe* fresh = Probe::Shared();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Probe::initCount, 2);
    EXPECT_EQ(fresh->GetGameObject().GetScene().name, "DontDestroyOnLoad");
}

}  // namespace
