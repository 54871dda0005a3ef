/*
 * Checks that a signal is kept until one wait consumes it, and that signalling again before then
 * adds nothing.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "kelvaro/util/CoroutineWaiter.h"
#include "support/FrameFixture.h"

using Kelvaro::Util::CoroutineWaiter;

namespace {
class Host : public Engine::Behaviour {};

class CoroutineWaiterTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override { host = &Engine::GameObject::Create("host").AddComponent<Host>(); }
    Host* host = nullptr;
    CoroutineWaiter waiter;
};

TEST_F(CoroutineWaiterTest, EachSignalReleasesOnePassAndSignalsDoNotAddUp) {
    waiter.Signal();
    waiter.Signal();
    EXPECT_FALSE(host->StartCoroutine(waiter.Wait()).IsRunning()) << "a pending signal ends the wait at once";
    // The first wait used up the one pending signal, so this one has to stay open however many
    // frames pass.
    Engine::RoutineHandle second = host->StartCoroutine(waiter.Wait());
    RunFrames(5);
    EXPECT_TRUE(second.IsRunning()) << "the second signal was not kept";
    // Signalling does not resume the routine itself; the wait notices it when it next runs.
    waiter.Signal();
    EXPECT_TRUE(second.IsRunning()) << "a waiting pass ends on its next test, in the next frame";
    RunFrame();
    EXPECT_FALSE(second.IsRunning());
    Engine::RoutineHandle third = host->StartCoroutine(waiter.Wait());
    RunFrame();
    EXPECT_TRUE(third.IsRunning()) << "the signal was consumed";
}

}  // namespace
