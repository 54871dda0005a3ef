#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Event.h"

namespace {

using Engine::Event;
using Engine::ListenerId;

// Three listeners A, B and C; while the first raise calls B, B changes the listener list. The
// rule: a listener removed during a raise is not called later in that raise, and one added during
// a raise is first called by the next raise.
struct Scene {
    Event<> event;
    std::string calls;
    ListenerId a = 0, b = 0, c = 0;
    int raise = 0;
};

using Change = std::function<void(Scene&)>;

ListenerId Named(Scene& scene, char name) {
    return scene.event.AddListener([&scene, name] { scene.calls += name; });
}

TEST(EventTest, ChangesDuringARaiseFollowTheRule) {
    struct Case {
        const char* what;
        Change change;
        const char* firstRaise;
        const char* secondRaise;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}, "ABC", "ABC"},
        {"removes a listener still to come", [](Scene& s) { s.event.RemoveListener(s.c); }, "AB", "AB"},
        {"removes one already called", [](Scene& s) { s.event.RemoveListener(s.a); }, "ABC", "BC"},
        {"removes itself", [](Scene& s) { s.event.RemoveListener(s.b); }, "ABC", "AC"},
        {"adds a listener", [](Scene& s) { Named(s, 'D'); }, "ABC", "ABCD"},
        {"removes all", [](Scene& s) { s.event.RemoveAllListeners(); }, "AB", ""},
        {"removes all, then adds one",
         [](Scene& s) {
             s.event.RemoveAllListeners();
             Named(s, 'D');
         },
         "AB", "D"},
        {"removes one to come and adds one in its place",
         [](Scene& s) {
             s.event.RemoveListener(s.c);
             Named(s, 'D');
         },
         "AB", "ABD"},
        // The inner raise follows the same rule for the change its own B makes (none: B changes
        // the list on the outer raise only), and the outer raise goes on where it was.
        {"raises the event again",
         [](Scene& s) {
             Named(s, 'D');
             s.event.Invoke();
         },
         "ABABCDC", "ABCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.a = Named(scene, 'A');
        scene.b = scene.event.AddListener([&scene, &c] {
            scene.calls += 'B';
            if (scene.raise++ == 0) c.change(scene);
        });
        scene.c = Named(scene, 'C');

        scene.event.Invoke();
        EXPECT_EQ(scene.calls, c.firstRaise);
        scene.calls.clear();
        scene.event.Invoke();
        EXPECT_EQ(scene.calls, c.secondRaise);
        EXPECT_EQ(scene.event.ListenerCount(), std::string(c.secondRaise).size());
    }
}

TEST(EventTest, IdsNameOneListenerEach) {
    Event<int> event;
    int sum = 0;
    EXPECT_EQ(event.AddListener(nullptr), 0u) << "an empty listener is refused";
    const ListenerId first = event.AddListener([&](int v) { sum += v; });
    const ListenerId second = event.AddListener([&](int v) { sum += 10 * v; });
    EXPECT_NE(first, second);
    EXPECT_FALSE(event.RemoveListener(0));
    EXPECT_TRUE(event.RemoveListener(first));
    EXPECT_FALSE(event.RemoveListener(first)) << "a removed id is gone";
    event.Invoke(2);
    EXPECT_EQ(sum, 20);
}

}  // namespace
