#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "support/ShippedTablesCopy.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Token = "xoxb-77-PLANTED-TOKEN";

struct Output {
    std::string standardOut;
    std::string standardError;
};

// The program as a user runs it, with the chat token in its environment.
Output RunProgram(const std::string& arguments, const fs::path& stateFolder) {
    const fs::path executable =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "dunvarra";
    const fs::path errors = stateFolder / "stderr.txt";
    const std::string command =
        fmt::format("DUNVARRA_CHAT_TOKEN='{}' XDG_STATE_HOME='{}' '{}' {} 2>'{}'", Token,
                    stateFolder.string(), executable.string(), arguments, errors.string());
    Output output;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; pipe != nullptr && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.standardOut.append(buffer, n);
    if (pipe != nullptr) ::pclose(pipe);
    output.standardError = Engine::Files::ReadAllText(errors).value_or("");
    return output;
}

void ExpectClean(const std::string& what, const std::string& text) {
    EXPECT_EQ(text.find(Token), std::string::npos) << what << ":\n" << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << what << ":\n" << text;
}

// The token planted where a careless table editor or a path could carry it, next to a terminal
// escape: every output of the program shows neither.
TEST(ProgramOutputTest, NoOutputCarriesTheTokenOrATerminalEscape) {
    TestSupport::ShippedTablesCopy tables;
    std::string versions =
        Engine::Files::ReadAllText(fs::path(tables.Root()) / "text/statics/versions.json").value();
    versions.replace(versions.find('{'), 1, fmt::format("{{\"{}\\u001b[2J\": 1,", Token));
    tables.Write("versions", versions);
    TestSupport::TempDirectory state;

    // A table name quoted in the checker's problem list.
    const Output check =
        RunProgram(fmt::format("--check-tables --resources '{}'", tables.Root()), state.Path());
    EXPECT_NE(check.standardOut.find("versions[[redacted]\\x1b[2J]: names no table"), std::string::npos)
        << check.standardOut;
    ExpectClean("--check-tables, standard output", check.standardOut);
    ExpectClean("--check-tables, standard error", check.standardError);

    // An error text: a damaged file in a data folder whose path holds the token.
    const fs::path data = state.Path() / (std::string("saves-") + Token + "\x1b[1m");
    fs::create_directories(data);
    TestSupport::WriteFile(data / "VQBzAGUAcgBEAGEAdABhAA==", "@@ not base64");
    const Output run =
        RunProgram(fmt::format("--headless --frames 30 --seed 1 --resources '{}' --data-dir '{}'",
                               tables.Root(), data.string()),
                   state.Path());
    const std::string logFile =
        Engine::Files::ReadAllText(state.Path() / "dunvarra" / "dunvarra.log").value_or("<missing>");
    ExpectClean("headless, standard output", run.standardOut);
    for (const auto& [what, text] : {std::pair{"headless, standard error", run.standardError},
                                     std::pair{"headless, log file", logFile}}) {
        ExpectClean(what, text);
        EXPECT_NE(text.find("saves-[redacted]\\x1b[1m"), std::string::npos) << what << ":\n" << text;
    }
}

// A headless run ends without taking its objects down one by one: what it leaves must still be
// whole. Its report is the last line, its log holds every line the run wrote (a damaged file
// makes it write some), and the saves it made at the quit read back intact, at the stage reached.
TEST(ProgramOutputTest, AHeadlessRunThatEndsAtOnceLeavesItsSavesAndLogComplete) {
    TestSupport::TempDirectory state;
    const fs::path data = state.Path() / "saves";
    fs::create_directories(data);
    TestSupport::WriteFile(data / "VQBzAGUAcgBEAGEAdABhAA==", "@@ not base64");
    const Output run = RunProgram(
        fmt::format("--headless --auto --frames 3000 --seed 5 --data-dir '{}'", data.string()), state.Path());
    ASSERT_FALSE(run.standardOut.empty());
    EXPECT_EQ(run.standardOut.back(), '\n');
    EXPECT_EQ(run.standardOut.rfind("{\"frames\":3000,", 0), 0u) << run.standardOut;
    const std::string logFile =
        Engine::Files::ReadAllText(state.Path() / "dunvarra" / "dunvarra.log").value_or("<missing>");
    ASSERT_FALSE(run.standardError.empty()) << "the damaged file is reported";
    EXPECT_EQ(logFile.back(), '\n');
    // Every line that reached the terminal reached the file too.
    for (std::size_t at = 0, end; (end = run.standardError.find('\n', at)) != std::string::npos; at = end + 1)
        EXPECT_NE(logFile.find(run.standardError.substr(at, end - at)), std::string::npos)
            << run.standardError.substr(at, end - at);

    const auto stageIn = [](const std::string& text, const std::string& key) {
        const std::size_t at = text.find(key);
        return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + key.size());
    };
    const int reached = stageIn(run.standardOut, "\"battle\":{\"stage\":");
    EXPECT_GT(reached, 1) << run.standardOut;
    const Output saves = RunProgram(fmt::format("--check-save --data-dir '{}'", data.string()), state.Path());
    EXPECT_EQ(saves.standardOut.find("damaged"), std::string::npos) << saves.standardOut;
    EXPECT_EQ(stageIn(saves.standardOut, "\"Stage\":"), reached) << saves.standardOut;
}

}  // namespace
