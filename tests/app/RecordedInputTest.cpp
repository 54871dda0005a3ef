/*
 * Checks the two input flags and the recordings that stop a headless run before its first frame.
 * Parser and runner are called in this process, so a refusal is read from the returned report and
 * not from an exit status.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/HeadlessRun.h"
#include "app/LaunchOptions.h"
#include "app/RunReport.h"
#include "support/TempDirectory.h"

namespace {

TEST(RecordedInputTest, TheFlagsNameTheirFiles) {
    const auto parsed = App::ParseLaunchOptions({"--record", "out.txt", "--replay", "in.txt"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.recordPath, "out.txt");
    EXPECT_EQ(parsed.options.replayPath, "in.txt");
}

TEST(RecordedInputTest, AReplayThatCannotBeReadStopsTheRunAndSaysWhy) {
    const TestSupport::TempDirectory folder;
    struct Case {
        const char* name;
        const char* text;  // null: no file at all
        const char* reason;
    };
    const Case cases[] = {
        {"missing", nullptr, "cannot read the input recording"},
        {"not a recording", "hello\n", "not an input recording"},
        {"a bad line", "# dunvarra input recording\nversion 1\npointer 5 1 nan 1\n",
         "line 3: a pointer needs"},
        {"frames going back", "# dunvarra input recording\nversion 1\nkey 9 A 1\nkey 8 A 0\n",
         "line 4: frame 8 comes after frame 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name becomes the file name, so the missing case cannot pick up a file that
        // another case wrote.
        const auto path = folder.Path() / (std::string(c.name) + ".txt");
        if (c.text != nullptr) TestSupport::WriteFile(path, c.text);
        App::LaunchOptions options;
        options.headless = true;
        options.replayPath = path.string();
        const App::RunReport report = App::RunHeadless(options);
        EXPECT_NE(report.error.find(c.reason), std::string::npos) << report.error;
        // Zero frames holds even for the last case, whose third line is valid: the recording is
        // checked to its end before play starts.
        EXPECT_EQ(report.frames, 0);
    }
}

}  // namespace
