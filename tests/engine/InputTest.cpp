/*
 * Checks how fed pointer, key and touch events become the state that game code reads. Tests feed
 * events first and then run a frame, which takes them over; down and up edges last for that frame,
 * while held state stays until a release. Feeding from the input hook still counts for the running
 * frame, but feeding from Update waits for the next.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "support/FrameFixture.h"

using namespace Engine;

namespace {

class InputTest : public TestSupport::FrameFixture {};

// Holds the three flags together so that one comparison checks a whole state and catches an edge
// that lingers.
struct PointerSnapshot {
    bool held, down, up;
    bool operator==(const PointerSnapshot&) const = default;
};

PointerSnapshot Pointer() {
    return {Input::PointerHeld(), Input::PointerDown(), Input::PointerUp()};
}

TEST_F(InputTest, PointerAndKeyEdgesLastOneFrame) {
    Input::FeedPointer({10.0f, 20.0f}, true);
    Input::FeedKey(KeyCode::Space, true);
    RunFrame();
    EXPECT_EQ(Pointer(), (PointerSnapshot{true, true, false}));
    EXPECT_EQ(Input::PointerPosition(), Vector2(10.0f, 20.0f));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));

    Input::FeedPointer({15.0f, 25.0f}, true);  // a drag is no new press
    RunFrame();
    EXPECT_EQ(Pointer(), (PointerSnapshot{true, false, false}));
    EXPECT_EQ(Input::PointerPosition(), Vector2(15.0f, 25.0f));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));

    Input::FeedPointer({15.0f, 25.0f}, false);
    Input::FeedKey(KeyCode::Space, false);
    RunFrame();
    EXPECT_EQ(Pointer(), (PointerSnapshot{false, false, true}));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));

    // Nothing is fed here: running a frame alone must clear the edges of the last one.
    RunFrame();
    EXPECT_EQ(Pointer(), (PointerSnapshot{false, false, false}));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "other keys never moved";

    // The button ends the frame where it started, so comparing held states between frames would
    // miss this tap; each edge has to be remembered when it is fed.
    Input::FeedPointer({1.0f, 1.0f}, true);
    Input::FeedPointer({1.0f, 1.0f}, false);
    RunFrame();
    EXPECT_EQ(Pointer(), (PointerSnapshot{false, true, true})) << "a tap inside one frame shows both edges";
}

// Records what game code sees of the pointer late in each frame.
class PointerWatcher : public Behaviour {
public:
    // LateUpdate comes after Update, so this would see a change made by an Update in the same
    // frame.
    void LateUpdate() override { seen.push_back(Pointer()); }
    std::vector<PointerSnapshot> seen;
};

class Feeder : public Behaviour {
public:
    void Update() override {
        // Feeds a single press, in the first Update, and never again.
        if (!fed) Input::FeedPointer({0.0f, 0.0f}, true);
        fed = true;
    }
    bool fed = false;
};

TEST_F(InputTest, TheInputHookFeedsThisFrameAndLaterFeedsWaitForTheNext) {
    PointerWatcher& watcher = GameObject::Create("watcher").AddComponent<PointerWatcher>();
    int hookFrames = 0;
    FrameLoop::OnInput().AddListener([&] {
        if (++hookFrames == 1) Input::FeedKey(KeyCode::Return, true);
    });
    RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return)) << "the hook feeds the frame it runs in";

    GameObject::Create("feeder").AddComponent<Feeder>();
    // In the first of these frames the press arrives during Update and the watcher still sees it
    // unheld; in the second it shows as held and down.
    RunFrames(2);
    // Entry 0 comes from the earlier frame. The assertion also guards the indexing below.
    ASSERT_EQ(watcher.seen.size(), 3u);
    EXPECT_FALSE(watcher.seen[1].held) << "fed during Update: unchanged for the rest of that frame";
    EXPECT_EQ(watcher.seen[2], (PointerSnapshot{true, true, false}));
}

TEST_F(InputTest, TouchesMoveThroughTheirPhasesAndMultiTouchCanBeOff) {
    Input::FeedTouch(1, {5.0f, 5.0f}, TouchPhase::Began);
    Input::FeedTouch(2, {9.0f, 9.0f}, TouchPhase::Began);
    RunFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);

    Input::FeedTouch(1, {6.0f, 5.0f}, TouchPhase::Moved);
    RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(6.0f, 5.0f));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary) << "a finger that was not fed rests";

    Input::FeedTouch(1, {6.0f, 5.0f}, TouchPhase::Ended);
    RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << "the end is seen for one frame";
    // The ended finger is now dropped and finger 2 moves from index 1 to index 0, so a finger must
    // be followed by its id and not by its index.
    RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);

    Input::FeedTouch(2, {9.0f, 9.0f}, TouchPhase::Canceled);
    Input::SetMultiTouchEnabled(false);
    // One frame shows the cancelled touch and the next removes it, so the following part starts
    // with no fingers down.
    RunFrames(2);
    Input::FeedTouch(3, {1.0f, 1.0f}, TouchPhase::Began);
    Input::FeedTouch(4, {2.0f, 2.0f}, TouchPhase::Began);
    // A move by the refused finger must not bring it in by another way.
    Input::FeedTouch(4, {3.0f, 3.0f}, TouchPhase::Moved);
    RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1) << "with multi-touch off only the first finger counts";
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
}

}  // namespace
