/*
 * Checks how BuildSetting turns a JSON asset into settings, and what it logs when that asset is
 * absent or damaged. The fixture points the resource root at a temporary folder, a test writes its
 * asset there, and the static accessors then load and return the values. The loaded values are
 * shared by the whole process, so a test that changes the asset midway has to call Reset before
 * the new text is seen.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "kelvaro/buildtools/BuildSetting.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using Kelvaro::BuildTools::BuildSetting;

namespace {

class BuildSettingTest : public testing::Test {
protected:
    BuildSettingTest() { Engine::Resources::SetRoot(_folder.Path().string()); }

    void WriteAsset(const std::string& text) {
        TestSupport::WriteFile(_folder.Path() / "Kelvaro" / "BuildSetting.json", text);
    }

    TestSupport::LogCapture _log;
    TestSupport::TempDirectory _folder;
};

TEST_F(BuildSettingTest, TheShippedAssetLoadsCleanlyWithReportsOff) {
    // Replaces the root set by the constructor; the lookup would otherwise search the temporary
    // folder, which holds no asset here, and log an error.
    Engine::Resources::SetRoot({});
    EXPECT_FALSE(BuildSetting::IS_DEV());
    EXPECT_EQ(BuildSetting::SLACK(), "");
    EXPECT_FALSE(BuildSetting::CODE().empty());
    // The streamed text is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(_log.Entries().empty()) << _log.Entries().front().text;
}

// A fault anywhere in the asset discards the members already read: in "wrong type after a good
// member", _slack is valid, yet SLACK() is expected to be empty.
TEST_F(BuildSettingTest, AMissingOrDamagedAssetFallsBackToTheSafeDefaultsAsAWhole) {
    struct Case {
        const char* name;
        const char* asset;  // null: no file
        bool dev;
        const char* slack;
        const char* error;  // the start of the one logged error, or null for none
        const char* warning = nullptr;
    };
    const Case cases[] = {
        {"valid", R"({"_dev": true, "_slack": "#dev-errors", "_code": "dv"})", true, "#dev-errors", nullptr},
        {"unknown member is only warned about", R"({"_dev": true, "_slak": "#x"})", true, "", nullptr,
         "BuildSetting: unknown setting '_slak' ignored"},
        {"missing", nullptr, false, "",
         "BuildSetting: no resource 'Kelvaro/BuildSetting'; using the safe defaults"},
        {"not JSON", "_dev = true", false, "",
         "BuildSetting: resource 'Kelvaro/BuildSetting' is damaged (not a JSON"},
        {"an array", "[true]", false, "",
         "BuildSetting: resource 'Kelvaro/BuildSetting' is damaged (not a JSON"},
        {"wrong type after a good member", R"({"_slack": "#dev-errors", "_dev": "yes"})", false, "",
         "BuildSetting: resource 'Kelvaro/BuildSetting' is damaged ('_dev' has the wrong type)"},
        {"cut off", R"({"_dev": true, "_slack": "#dev)", false, "",
         "BuildSetting: resource 'Kelvaro/BuildSetting' is damaged"},
        {"trailing text", R"({"_dev": true} {"_dev": false})", false, "",
         "BuildSetting: resource 'Kelvaro/BuildSetting' is damaged (not valid JSON)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _log.Clear();
        // Without the reset, the values loaded for the previous case would answer the accessors
        // below.
        BuildSetting::Reset();
        std::filesystem::remove(_folder.Path() / "Kelvaro" / "BuildSetting.json");
        if (c.asset != nullptr) WriteAsset(c.asset);

        // This read triggers the load, so the log can be checked only after it.
        EXPECT_EQ(BuildSetting::IS_DEV(), c.dev);
        EXPECT_EQ(BuildSetting::SLACK(), c.slack);
        EXPECT_EQ(_log.Others(),
                  c.warning == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
        // Stops the test on a wrong count, because front() below needs an entry.
        ASSERT_EQ(_log.CountErrors(), c.error == nullptr ? 0 : 1);
        if (c.error == nullptr) continue;
        // With position 0, rfind matches at the start of the text alone, so this is a prefix test.
        EXPECT_EQ(_log.Errors().front().rfind(c.error, 0), 0u) << _log.Errors().front();
    }
}

TEST_F(BuildSettingTest, TheAssetIsReadOnceOnFirstUse) {
    WriteAsset(R"({"_code": "first", "_isOnDebugLogAtReleaseMode": true, "_partnerLogo": "logo/partner",
                   "_interstitial_aos": "aos-id", "_interstitial_ios": "other-id",
                   "FIREBASE_URL": "https://static.example/statics"})");
    // Has to come before CODE(): this accessor does not load the asset itself.
    EXPECT_FALSE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) << "false until something loads the asset";
    EXPECT_EQ(BuildSetting::CODE(), "first");
    EXPECT_TRUE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
    EXPECT_EQ(BuildSetting::PartnerLogo(), "logo/partner");
    EXPECT_EQ(BuildSetting::INTERSTITIAL_AD_ID(), "other-id") << "a desktop build takes the non-Android ids";
    EXPECT_EQ(BuildSetting::FIREBASE_URL(), "https://static.example/statics");

    // The file on disk changes, but the cached values keep answering until Reset drops them.
    WriteAsset(R"({"_code": "second"})");
    EXPECT_EQ(BuildSetting::CODE(), "first");
    BuildSetting::Reset();
    EXPECT_EQ(BuildSetting::CODE(), "second");
}

}  // namespace
