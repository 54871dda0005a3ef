#include "dunvarra/common/SaveHealth.h"

#include <gtest/gtest.h>

#include "backend/null/FixedStepClock.h"
#include "dunvarra/common/UserDataToasts.h"
#include "engine/FrameLoop.h"
#include "engine/io/Files.h"
#include "support/ProgressFixture.h"

namespace {

using Dunvarra::Common::SaveHealth;
using Dunvarra::Common::UserData;
using Engine::Files;

class SaveHealthTest : public TestSupport::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UserData::Init();
        UserData::SaveAll();
    }
    void TearDown() override { Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::None); }

    void RunSeconds(int seconds) { _loop.RunFrames(seconds * 60); }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (const auto& toast : _toasts.toasts)
            texts.push_back(toast.content);
        return texts;
    }
    static std::string Notice(const char* key) { return Dunvarra::Common::UserDataToasts::Text(key); }

    NullBackend::FixedStepClock _clock;
    Engine::FrameLoop _loop{_clock};
};

// A folder that refuses writes for a minute: the player is told once, the section is tried again
// after 1, 2, 4, 8 and 16 s (not every frame), and the progress held in memory is written within
// the pause once the folder takes writes again, which the player is told too.
TEST_F(SaveHealthTest, AFailingSectionIsRetriedWithAGrowingPauseAndWrittenOnceTheFolderTakesIt) {
    Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::Create);
    UserData::Battle().SetStage(8);
    UserData::Save(Type::Battle);
    EXPECT_TRUE(SaveHealth::Failing());
    RunSeconds(60);
    EXPECT_EQ(SaveHealth::Failures(), 6);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Notice(SaveHealth::FailingNoticeKey)});

    Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::None);
    RunSeconds(static_cast<int>(SaveHealth::RetryLongestSeconds));
    EXPECT_FALSE(SaveHealth::Failing());
    EXPECT_NE(Stored(Type::Battle).find("\"Stage\":8"), std::string::npos) << Stored(Type::Battle);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{Notice(SaveHealth::FailingNoticeKey),
                                                  Notice(SaveHealth::RecoveredNoticeKey)}));
    EXPECT_EQ(SaveHealth::Failures(), 6);
}

// A pending section saved for its own reason goes at once, and takes the other pending ones along.
TEST_F(SaveHealthTest, APendingSectionSavedAgainTakesTheOthersAlong) {
    Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::Create);
    UserData::Battle().SetStage(5);
    UserData::Save(Type::Battle);
    UserData::Currency().SetGold(Engine::BigInt(321));
    UserData::Save(Type::Currency);
    Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::None);
    UserData::Save(Type::Battle);
    EXPECT_FALSE(SaveHealth::Failing());
    EXPECT_NE(Stored(Type::Currency).find("\"Gold\":321"), std::string::npos) << Stored(Type::Currency);
    EXPECT_EQ(SaveHealth::Failures(), 2);
}

}  // namespace
