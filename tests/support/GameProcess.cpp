/*
 * Runs the built game as a separate process and returns its exit status with everything it
 * printed. The command goes through the shell, which sends both streams to files in a temporary
 * folder; they are read back after the process has ended.
 */
#include "support/GameProcess.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TempDirectory.h"

namespace TestSupport {

namespace {

// Inside single quotes the shell takes every character literally except the quote itself, so that
// one closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted(1, '\'');
    for (char c : text) {
        if (c == '\'')
            quoted.append("'\\''");
        else
            quoted.push_back(c);
    }
    quoted.push_back('\'');
    return quoted;
}

// A file that cannot be opened yields an empty string, not an error.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

GameRun RunGame(const std::vector<std::string>& arguments) {
    // Test programs live in tests/, the game in src/ of the same build folder.
    const std::filesystem::path executable =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "dunvarra";
    // Has to live until both files have been read, at the end of the function.
    const TempDirectory streams;
    std::string command = Quoted(executable.string());
    for (const std::string& argument : arguments)
        command.append(" ").append(Quoted(argument));
    command.append(" >")
        .append(Quoted(streams.File("out")))
        .append(" 2>")
        .append(Quoted(streams.File("err")));
    GameRun run;
    const int status = std::system(command.c_str());
    // -1 means that the shell did not exit normally. A program it cannot find shows up as status
    // 127.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(streams.Path() / "out");
    run.err = ReadAll(streams.Path() / "err");
    return run;
}

}  // namespace TestSupport
