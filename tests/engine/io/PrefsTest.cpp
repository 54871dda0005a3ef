#include <cmath>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using Engine::Files;
using Engine::Prefs;
using TestSupport::LogCapture;
using TestSupport::TempDirectory;

class PrefsTest : public testing::Test {
protected:
    void SetUp() override { UseFolder(_dir); }

    void UseFolder(const TempDirectory& dir) {
        Engine::Application::SetPersistentDataPath(dir.Path().string());
        Prefs::Reset();
    }

    // What a new run of the program would see: only the file is left.
    static void Reload() { Prefs::Reset(); }

    std::string PrefsFile(const TempDirectory& dir) const {
        return dir.File(std::string(Prefs::PrefsFileName));
    }

    TempDirectory _dir;
};

TEST_F(PrefsTest, ValuesSurviveAReloadWithTheirTypes) {
    Prefs::SetInt("sa_l", 23);
    Prefs::SetInt("sa_cl", 1);
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetString("name", "한글 \"quoted\"\n");
    Prefs::SetInt("retyped", 5);
    Prefs::SetFloat("retyped", 2.5f);
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");

    Reload();
    EXPECT_EQ(Prefs::GetInt("sa_l"), 23);
    EXPECT_EQ(Prefs::GetInt("sa_cl"), 1);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetString("name"), "한글 \"quoted\"\n");
    EXPECT_EQ(Prefs::GetFloat("retyped"), 2.5f);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    // A key read as another type than it holds gives the default.
    EXPECT_EQ(Prefs::GetFloat("sa_l", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
    EXPECT_EQ(Prefs::GetInt("retyped", -1), -1);
    EXPECT_EQ(Prefs::GetString("sa_l", "default"), "default");
    EXPECT_EQ(Prefs::GetInt("missing", 10), 10);

    Prefs::DeleteAll();
    Reload();
    EXPECT_FALSE(Prefs::HasKey("sa_l"));
}

TEST_F(PrefsTest, EveryChangeIsInTheFileAtOnce) {
    Prefs::SetInt("sa_l", 10);
    Prefs::SetString("s", "x");
    EXPECT_EQ(Files::ReadAllText(PrefsFile(_dir)), R"({"int":{"sa_l":10},"string":{"s":"x"}})");
    Prefs::DeleteAll();
    EXPECT_EQ(Files::ReadAllText(PrefsFile(_dir)), "{}");
}

TEST_F(PrefsTest, AHandWrittenFileWithUnknownSectionsLoads) {
    TestSupport::WriteFile(PrefsFile(_dir),
                           R"( {"later":{"x":[1,{"y":null}]},"int":{"a":-5},"float":{"f":1e2}} )");
    EXPECT_EQ(Prefs::GetInt("a"), -5);
    EXPECT_EQ(Prefs::GetFloat("f"), 100.0f);
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    const std::string damaged[] = {
        "",
        R"({"int":{"a":1})",
        R"({"int":{"a":1}}})",
        R"({"int":{"a":"text"}})",
        R"({"int":{"a":99999999999}})",
        R"({"string":{"a":1}})",
        "[1]",
        std::string("{\"string\":{\"a\":\"\xff\"}}"),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        TempDirectory dir;
        UseFolder(dir);
        LogCapture log;
        const std::string path = PrefsFile(dir);
        TestSupport::WriteFile(path, text);
        // An earlier damaged file keeps its name; the new one takes the next number.
        TestSupport::WriteFile(path + ".damaged-1", "earlier");

        EXPECT_EQ(Prefs::GetInt("a", 7), 7);
        EXPECT_EQ(log.CountErrors(path), 1);
        EXPECT_FALSE(Files::Exists(path));
        Prefs::SetInt("b", 1);

        EXPECT_EQ(Files::ReadAllText(path + ".damaged-1"), "earlier");
        EXPECT_EQ(Files::ReadAllText(path + ".damaged-2"), text);
        Reload();
        EXPECT_EQ(Prefs::GetInt("b"), 1);
    }
}

TEST_F(PrefsTest, AFailedWriteKeepsTheValueAndSaveRetriesIt) {
    LogCapture log;
    Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::Rename);
    Prefs::SetInt("a", 1);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_FALSE(Prefs::Save());

    Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::None);
    EXPECT_TRUE(Prefs::Save());
    Reload();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, NonFiniteFloatsAreRefused) {
    LogCapture log;
    Prefs::SetFloat("f", std::nanf(""));
    Prefs::SetFloat("g", INFINITY);
    EXPECT_FALSE(Prefs::HasKey("f"));
    EXPECT_FALSE(Prefs::HasKey("g"));
    EXPECT_EQ(log.CountErrors(), 2);
}

}  // namespace
