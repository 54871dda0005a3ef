#include <gtest/gtest.h>

#include "engine/FacadeReset.h"
#include "engine/io/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using Engine::Resources;
using TestSupport::LogCapture;
using TestSupport::TempDirectory;
using TestSupport::WriteFile;

class ResourcesTest : public testing::Test {
protected:
    // Resources live in "<temp>/data"; "<temp>/outside.json" is what a bad name would reach.
    void SetUp() override {
        Resources::SetRoot((_dir.Path() / "data").string());
        WriteFile(_dir.Path() / "outside.json", "outside");
    }
    void Add(const std::string& file) { WriteFile(_dir.Path() / "data" / file, file); }

    TempDirectory _dir;
};

TEST_F(ResourcesTest, TheFirstExtensionInOrderWins) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        const char* expected;
    };
    const Case cases[] = {
        {"a", {"a.bytes", "a.txt", "a.json", "a"}, "a"},
        {"b", {"b.bytes", "b.txt", "b.json"}, "b.json"},
        {"c", {"c.bytes", "c.txt"}, "c.txt"},
        {"d", {"d.bytes"}, "d.bytes"},
        {"text/statics/versions", {"text/statics/versions.json"}, "text/statics/versions.json"},
        {"dots..inside", {"dots..inside.txt"}, "dots..inside.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& file : c.files)
            Add(file);
        EXPECT_TRUE(Resources::Exists(c.name));
        EXPECT_EQ(Resources::LoadText(c.name), c.expected);
    }
}

TEST_F(ResourcesTest, MissingNamesAndFoldersAreNotResources) {
    LogCapture log;
    Add("text/statics/versions.json");
    for (const char* name : {"missing", "text", "text/statics", "versions"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Resources::Exists(name));
        EXPECT_EQ(Resources::LoadText(name), std::nullopt);
    }
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(ResourcesTest, NamesThatLeaveTheRootAreRefused) {
    const std::string absolute = (_dir.Path() / "outside").string();
    for (const std::string& name : {std::string("../outside"), std::string("text/../../outside"), absolute,
                                    std::string(".."), std::string("")}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(Resources::Exists(name));
        EXPECT_EQ(Resources::LoadText(name), std::nullopt);
        EXPECT_EQ(log.CountErrors("refused"), 2);
    }
}

TEST(ResourcesDefaultTest, TheRootIsTheShippedDataFolderUnlessSet) {
    const std::string shipped = std::string(DUNVARRA_SOURCE_DIR) + "/data";
    EXPECT_EQ(Resources::Root(), shipped);
    Resources::SetRoot("/elsewhere");
    EXPECT_EQ(Resources::Root(), "/elsewhere");
    Engine::FacadeReset::ResetAll();
    EXPECT_EQ(Resources::Root(), shipped);
}

}  // namespace
