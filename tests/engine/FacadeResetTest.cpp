#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FacadeReset.h"

namespace {

namespace FacadeReset = Engine::FacadeReset;

// The registry lives as long as the process, so the resets registered here write into a list
// that outlives the test, and only while the test looks.
std::vector<std::string>& Ran() {
    static std::vector<std::string> ran;
    return ran;
}
bool& Recording() {
    static bool recording = false;
    return recording;
}

void RegisterRecorded(const std::string& name, int order) {
    FacadeReset::Register(name, order, [name] {
        if (Recording()) Ran().push_back(name);
    });
}

TEST(FacadeResetTest, ResetsRunByOrderThenInRegistrationOrder) {
    RegisterRecorded("test.log", FacadeReset::LogOrder + 1);
    RegisterRecorded("test.game.first", FacadeReset::GameOrder);
    RegisterRecorded("test.world", FacadeReset::WorldOrder - 1);
    RegisterRecorded("test.game.second", FacadeReset::GameOrder);
    RegisterRecorded("test.game.third", FacadeReset::GameOrder);
    // Registering a name again replaces its reset and order but keeps its place among equals.
    RegisterRecorded("test.game.first", FacadeReset::GameOrder);

    Ran().clear();
    Recording() = true;
    FacadeReset::ResetAll();
    Recording() = false;

    EXPECT_EQ(Ran(), (std::vector<std::string>{"test.world", "test.game.first", "test.game.second",
                                               "test.game.third", "test.log"}));
}

}  // namespace
