/*
 * Checks how the User record moves between static memory and its file, with a fresh temporary
 * folder for each test. The tests change the record through setters, call Save, then drop the
 * memory with Reset, so that the next getter has to take its value from the file. Where the exact
 * text or a damaged file matters, they go past User and use FileSaveUtil or the file itself.
 */
#include <regex>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/io/Files.h"
#include "kelvaro/core/ExtensionMethod.h"
#include "kelvaro/core/FileSaveUtil.h"
#include "kelvaro/core/User.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using Engine::Files;
using Kelvaro::Core::FileSaveUtil;
using Kelvaro::Core::User;
using TestSupport::TempDirectory;

class UserTest : public testing::Test {
protected:
    void SetUp() override { Engine::Application::SetPersistentDataPath(_dir.Path().string()); }
    std::string FilePath() const { return _dir.File("VQBzAGUAcgBEAGEAdABhAA=="); }
    std::string Saved() const { return FileSaveUtil::Load("UserData", true, true); }

    TempDirectory _dir;
    TestSupport::LogCapture _log;
};

TEST_F(UserTest, ANewRecordIsSavedAtOnceWithItsDefaultsInOrder) {
    User::Init();
    const std::string text = Saved();
    const std::string zeros11 = "[0,0,0,0,0,0,0,0,0,0,0]";
    const std::string head =
        R"({"score":0,"last_ranking":0,"fb_id":"","color":-1,"skin":-1,"item":-1,"coin":0,"key":0,"stage":1,)"
        R"("adimpressionCount":0,"rvimpressionCount":0,"isimpressionCount":0,"nick_name":"","country":"US",)"
        R"("createTime":")";
    // The head stops at the opening quote of createTime because the clock value after it differs
    // from run to run; the regex below checks its shape instead.
    ASSERT_TRUE(text.starts_with(head)) << text;
    const std::string tail =
        R"(,"is_country_unlocked":false,"is_reward_shown":false,"no_ads":false,"roundCoin":0})";
    EXPECT_TRUE(text.ends_with(tail));
    EXPECT_NE(text.find(R"("banner_total_cnt":)" + zeros11 + R"(,"banner_daily_cnt":)" + zeros11),
              std::string::npos);
    EXPECT_NE(text.find(R"("skin_find":[false,)"), std::string::npos);
    const std::regex time(
        R"re("createTime":"\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d{2}:\d{2} [AP]M","updateTime":"\d)re");
    EXPECT_TRUE(std::regex_search(text, time)) << text;
    EXPECT_EQ(User::Data().skin_piece_cnt.size(), 101u);
}

TEST_F(UserTest, TheStageStaysInMemoryUntilSave) {
    // No Init is needed first: the record comes up on demand. The 7 is lost because Reset comes
    // before any Save, so the next read gives the default 1, while the saved 9 survives.
    User::SetStage(7);
    EXPECT_EQ(User::Stage(), 7);
    User::Reset();
    EXPECT_EQ(User::Stage(), 1);

    User::SetStage(9);
    User::Save();
    User::Reset();
    EXPECT_EQ(User::Stage(), 9);
}

TEST_F(UserTest, LoadedRecordsGetBannerSlotsAndDamagedFilesAreKept) {
    // An empty banner list and an absent one both come back as eleven zeros, and the unknown name
    // "later" does not stop the load.
    FileSaveUtil::Save("UserData", R"({"stage":4,"banner_daily_cnt":[],"country":"KR","later":{"x":1}})",
                       true, true);
    EXPECT_EQ(User::Stage(), 4);
    EXPECT_EQ(User::Country(), "KR");
    EXPECT_EQ(User::Data().banner_daily_cnt, std::vector<int>(11, 0));
    EXPECT_EQ(User::Data().banner_total_cnt, std::vector<int>(11, 0));

    // Without this Reset, Stage() would still answer 4 from memory and the damaged file would not
    // be read.
    User::Reset();
    const std::string damaged = Kelvaro::Core::ExtensionMethod::EncodeToBase64(R"({"stage":"four"})");
    TestSupport::WriteFile(FilePath(), damaged);
    EXPECT_EQ(User::Stage(), 1);
    EXPECT_EQ(Files::ReadAllText(FilePath() + ".damaged-1"), damaged);
    EXPECT_TRUE(Saved().starts_with(R"({"score":0,)"));
}

TEST_F(UserTest, SettersMarkTheRecordChanged) {
    std::vector<int> coins;
    User::OnChangedCoinEvent().AddListener([&](int coin) { coins.push_back(coin); });
    User::Init();
    const std::string before = Saved();
    User::Save();  // nothing changed: the file stays as it is
    EXPECT_EQ(Saved(), before);
    User::SetCoin(30);
    // The record has 101 slots, so 100 is the last valid index.
    User::SetSkinPieceCount(100, 2);
    User::SetSkinPieceCount(101, 5);  // outside the record: ignored
    User::Save();
    User::Reset();
    EXPECT_EQ(User::Coin(), 30);
    EXPECT_EQ(User::SkinPieceCount(100), 2);
    EXPECT_EQ(User::SkinPieceCount(101), 0);
    EXPECT_EQ(coins, std::vector<int>{30});
}

}  // namespace
