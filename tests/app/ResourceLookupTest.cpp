/*
 * Checks which resource folder is chosen: the one from the command line, then the installed copy,
 * then the build tree's data if that is allowed. The fixture only puts paths together under a
 * temporary folder. The tests create or remove the folders and then ask a newly built lookup, so
 * what lies on the disk decides the answer.
 */
#include "app/ResourceLookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/TempDirectory.h"

namespace {

using App::BuildTreeData;
using App::ResourceLookup;
namespace fs = std::filesystem;

// A prefix with the program in bin/, and a build tree's data folder beside it; each case makes
// the folders it needs.
class ResourceLookupTest : public testing::Test {
protected:
    fs::path Program() const { return _root.Path() / "prefix" / "bin" / "dunvarra"; }
    fs::path Installed() const { return _root.Path() / "prefix" / "share" / "dunvarra"; }
    fs::path BuildData() const { return _root.Path() / "source" / "data"; }
    // The relative path counts from the program's folder: prefix/bin followed by ../share/dunvarra
    // is prefix/share/dunvarra, the folder that Installed() names.
    ResourceLookup Lookup(BuildTreeData buildTree) const {
        return ResourceLookup(Program(), "../share/dunvarra", BuildData(), buildTree);
    }

private:
    TestSupport::TempDirectory _root;
};

TEST_F(ResourceLookupTest, TheInstalledCopyComesFirstThenTheBuildTree) {
    enum class Expect { Installed, BuildData, Nothing };
    struct Case {
        const char* what;
        bool installed;
        bool buildData;
        BuildTreeData buildTree;
        Expect expect;
    };
    const Case cases[] = {
        {"both there", true, true, BuildTreeData::Allowed, Expect::Installed},
        {"only the build tree", false, true, BuildTreeData::Allowed, Expect::BuildData},
        {"build tree skipped", false, true, BuildTreeData::Skipped, Expect::Nothing},
        {"installed, build tree skipped", true, true, BuildTreeData::Skipped, Expect::Installed},
        {"neither", false, false, BuildTreeData::Allowed, Expect::Nothing},
    };
    for (const Case& c : cases) {
        // Two levels above the installed folder is the whole prefix, so this clears bin/ as well.
        // On the first pass nothing is there yet, which remove_all accepts.
        fs::remove_all(Installed().parent_path().parent_path());
        fs::remove_all(BuildData());
        // Only the folder is made, not the program file. A path that goes through bin/.. needs
        // bin/ to exist on the disk.
        fs::create_directories(Program().parent_path());
        if (c.installed) fs::create_directories(Installed());
        if (c.buildData) fs::create_directories(BuildData());
        const std::optional<fs::path> found = Lookup(c.buildTree).Resolve("");
        switch (c.expect) {
            case Expect::Installed:
                // Paths compare by their text, element by element, so the result must come back
                // without the ".." of the relative path.
                EXPECT_EQ(found, Installed()) << c.what;
                break;
            case Expect::BuildData:
                EXPECT_EQ(found, BuildData()) << c.what;
                break;
            case Expect::Nothing:
                EXPECT_EQ(found, std::nullopt) << c.what;
                break;
        }
    }
}

TEST_F(ResourceLookupTest, TheCommandLineFolderWinsEvenOverAnInstalledCopy) {
    fs::create_directories(Installed());
    // Nothing here creates this folder, yet it is returned: a folder given by the user is not
    // swapped for another when it is absent.
    EXPECT_EQ(Lookup(BuildTreeData::Allowed).Resolve("/elsewhere/resources"),
              fs::path("/elsewhere/resources"));
}

TEST_F(ResourceLookupTest, AFailedLookupNamesEveryFolderItTried) {
    const std::string allowed = Lookup(BuildTreeData::Allowed).NotFoundText();
    EXPECT_NE(allowed.find(Installed().string()), std::string::npos) << allowed;
    EXPECT_NE(allowed.find(BuildData().string()), std::string::npos) << allowed;
    EXPECT_NE(allowed.find("--resources"), std::string::npos) << allowed;
    // With the build tree skipped, its folder was not tried and must not be listed. The text names
    // the variable instead.
    const std::string skipped = Lookup(BuildTreeData::Skipped).NotFoundText();
    EXPECT_EQ(skipped.find(BuildData().string()), std::string::npos) << skipped;
    EXPECT_NE(skipped.find(ResourceLookup::SkipBuildTreeVariable), std::string::npos) << skipped;
}

}  // namespace
