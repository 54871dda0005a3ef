#include <gtest/gtest.h>

#include "engine/FacadeReset.h"
#include "engine/Log.h"

namespace {
// Every test starts from the start-up state of every static facade.
class ResetFacades : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Engine::FacadeReset::ResetAll(); }
    void OnTestEnd(const testing::TestInfo&) override { Engine::FacadeReset::ResetAll(); }
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetFacades);
    return RUN_ALL_TESTS();
}
