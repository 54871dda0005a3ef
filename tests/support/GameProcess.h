#pragma once

#include <string>
#include <vector>

namespace TestSupport {

/// What one run of the game's executable printed and how it ended.
struct GameRun {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

/// Runs the built `dunvarra` with `arguments` as a separate process, as a user or a script runs it.
GameRun RunGame(const std::vector<std::string>& arguments);

}  // namespace TestSupport
