/*
 * Turns the command line into launch options or a message saying what is wrong with it, and builds
 * the usage text. Joined forms such as --seed=5 are split in two first, so one loop can read flags
 * and values from a flat list, its index moving past each value taken. A bad value ends the parse
 * at once, while clashes between flags are looked for after the loop, when the whole line is
 * known.
 */
#include "app/LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include "content/scenarios/Scenarios.h"

namespace App {

namespace {
// Succeeds only when the number uses up the whole text: "12" passes, "12x" stops early at the x
// and fails. std::from_chars skips no leading spaces, takes no plus sign and reports a value too
// large for the type as an error, so nothing wraps around. After a failure `out` may already hold
// the leading digits, so callers must not use it.
template <typename Number>
bool ParseNumber(const std::string& text, Number& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end;
}

// "A-B" with 1 <= A <= B.
bool ParseStageRange(const std::string& text, std::pair<int, int>& range) {
    // The first dash splits the text: "5-20" gives 5 and 20. "-5-20" fails because nothing stands
    // before its first dash, and "5--3" because its second half reads as -3, below 5.
    const std::size_t dash = text.find('-');
    return dash != std::string::npos && ParseNumber(text.substr(0, dash), range.first) &&
           ParseNumber(text.substr(dash + 1), range.second) && range.first >= 1 &&
           range.second >= range.first;
}

// " name1 name2 ...", the names --scene takes besides build indexes.
std::string ScenarioNames() {
    // Each name brings its own leading space, so callers append the result straight after a colon.
    std::string names;
    for (const Content::Scenario* scenario : Content::Scenarios::All())
        names += " " + scenario->name;
    return names;
}

// Takes the value that follows a flag; false when there is none.
bool TakeValue(const std::vector<std::string>& arguments, std::size_t& index, std::string& value) {
    // On success the index is left on the value, so the caller's loop steps to the next flag. The
    // next argument is taken as it stands, even when it starts with dashes; judging it is left to
    // the caller. With no argument left, neither the index nor `value` changes.
    if (index + 1 >= arguments.size()) return false;
    value = arguments[++index];
    return true;
}

// A year of game time is far past any tuning question and keeps the frame count in range.
constexpr double MaxSimulatedHours = 24.0 * 365.0;

// --simulate and --spend; false when `flag` is neither. Sets `error` when its value is wrong.
bool ParseSimulationFlag(const std::vector<std::string>& arguments, std::size_t& index,
                         LaunchOptions& options, std::string& error) {
    // The return value says only that the flag was recognised. A recognised flag with a wrong
    // value also returns true, so the caller has to look at `error` before going on.
    const std::string& flag = arguments[index];
    std::string value;
    if (flag == "--simulate") {
        double hours = 0.0;
        // Written as !(hours > 0.0) so that "nan", which from_chars accepts for a double, is
        // refused too: any comparison with it is false. "inf" parses as well and falls to the
        // upper limit.
        if (!TakeValue(arguments, index, value) || !ParseNumber(value, hours) || !(hours > 0.0) ||
            hours > MaxSimulatedHours)
            error =
                "--simulate needs the hours of game time to play, above 0 and at most 8760 (e.g. 0.5 or 8)";
        options.simulateHours = hours;
        return true;
    }
    if (flag == "--spend") {
        // Stays empty both when the value is missing and when ParseSpendPolicy does not know it,
        // so one message serves both cases.
        std::optional<SpendPolicy> policy;
        if (TakeValue(arguments, index, value)) policy = ParseSpendPolicy(value);
        if (!policy) error = "--spend needs a policy: none or greedy";
        options.spendPolicy = policy.value_or(SpendPolicy::None);
        // Kept apart from the policy because None is also a valid choice: "--spend none" without
        // --simulate can still be refused.
        options.spendGiven = true;
        return true;
    }
    return false;
}

// The simulation is a run of its own: it sets its own length, backend and auto battle.
std::string SimulationConflict(const LaunchOptions& options) {
    // Must come before the next test, which returns for a run without --simulate and would let a
    // stray --spend through. An empty result means no conflict; otherwise the first one found is
    // reported.
    if (options.spendGiven && !options.simulateHours) return "--spend belongs to --simulate";
    if (!options.simulateHours) return "";
    if (options.frames) return "--simulate sets the run's length in hours; it cannot be used with --frames";
    if (options.checkTables || options.balanceSheet || options.checkSave)
        return "--simulate is a run of its own; it cannot be used with --check-tables, --balance-sheet or "
               "--check-save";
    if (!options.screenshotPath.empty() || options.showFps || options.scene || !options.scenario.empty())
        return "--simulate plays the game headless from its first scene; it cannot be used with "
               "--screenshot, "
               "--fps or --scene";
    if (!options.recordPath.empty() || !options.replayPath.empty())
        return "--simulate plays without input; it cannot be used with --record or --replay";
    return "";
}
}  // namespace

namespace {
// The flags that take a value, which may also come joined: --seed=5.
constexpr std::string_view ValueFlags[] = {
    "--simulate",         "--spend", "--frames", "--seed",   "--data-dir", "--resources", "--screenshot",
    "--screenshot-frame", "--scene", "--record", "--replay", "--stages",   "--levels"};

bool TakesValue(std::string_view flag) {
    return std::find(std::begin(ValueFlags), std::end(ValueFlags), flag) != std::end(ValueFlags);
}

// "--flag=value" becomes "--flag" "value"; false, with `error` set, for a flag without a value.
bool SplitJoinedValues(const std::vector<std::string>& arguments, std::vector<std::string>& split,
                       std::string& error) {
    for (const std::string& argument : arguments) {
        // Only the first equals sign splits, so "--data-dir=a=b" yields the value "a=b". An
        // argument without leading dashes passes through whole, which keeps a separately given
        // value such as "a=b" intact.
        const std::size_t equals = argument.find('=');
        if (!argument.starts_with("--") || equals == std::string::npos) {
            split.push_back(argument);
            continue;
        }
        const std::string flag = argument.substr(0, equals);
        if (!TakesValue(flag)) {
            error = "unknown option: " + flag;
            // Tells a known switch from an unknown word: "--fps=1" is answered with "--fps takes
            // no value", "--foo=1" with "unknown option: --foo".
            for (const std::string_view known :
                 {"--headless", "--help", "--version", "--auto", "--check-save", "--fixed-step", "--fps",
                  "--check-tables", "--balance-sheet"})
                if (flag == known) error = flag + " takes no value";
            return false;
        }
        split.push_back(flag);
        // "--seed=" adds an empty string here, so the flag does have a value and its own check
        // refuses it as an empty one.
        split.push_back(argument.substr(equals + 1));
    }
    return true;
}
}  // namespace

// Callers must look at the error before using the options: after a failure these hold whatever was
// read up to that point. A repeated flag such as "--seed 1 --seed 2" keeps the last value. --help
// and --version only set a switch, so a mistake later on the line is still reported.
ParseResult ParseLaunchOptions(const std::vector<std::string>& commandLine) {
    ParseResult result;
    LaunchOptions& options = result.options;
    std::vector<std::string> arguments;
    if (!SplitJoinedValues(commandLine, arguments, result.error)) return result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        std::string value;
        // Tried first for each argument. Success leaves the error empty, and since every failure
        // returns at once, a message found here belongs to this flag.
        if (ParseSimulationFlag(arguments, i, options, result.error)) {
            if (!result.error.empty()) return result;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else if (flag == "--auto") {
            options.autoPlay = true;
        } else if (flag == "--check-save") {
            options.checkSave = true;
        } else if (flag == "--frames") {
            std::int64_t frames = 0;
            // Zero is accepted and differs from leaving the flag out: a headless run then plays no
            // frame, whereas without a limit it plays 3600.
            if (!TakeValue(arguments, i, value) || !ParseNumber(value, frames) || frames < 0) {
                result.error = "--frames needs a whole number of frames, 0 or more";
                return result;
            }
            options.frames = frames;
        } else if (flag == "--seed") {
            std::uint32_t seed = 0;
            // The unsigned type makes from_chars refuse "-1" instead of wrapping it, and
            // 4294967296 is out of range.
            if (!TakeValue(arguments, i, value) || !ParseNumber(value, seed)) {
                result.error = "--seed needs a whole number from 0 to " +
                               std::to_string(std::numeric_limits<std::uint32_t>::max());
                return result;
            }
            options.seed = seed;
            // Records that a seed was asked for, which the number alone cannot show since 0 is a
            // valid seed.
            options.seedGiven = true;
        } else if (flag == "--data-dir") {
            // The empty test catches "--data-dir=", where a value is present but has no text.
            if (!TakeValue(arguments, i, options.dataDir) || options.dataDir.empty()) {
                result.error = "--data-dir needs a folder";
                return result;
            }
        } else if (flag == "--resources") {
            if (!TakeValue(arguments, i, options.resourcesDir) || options.resourcesDir.empty()) {
                result.error = "--resources needs a folder";
                return result;
            }
        } else if (flag == "--fixed-step") {
            options.fixedStep = true;
        } else if (flag == "--screenshot") {
            if (!TakeValue(arguments, i, options.screenshotPath) || options.screenshotPath.empty()) {
                result.error = "--screenshot needs a file name";
                return result;
            }
        } else if (flag == "--screenshot-frame") {
            if (!TakeValue(arguments, i, value) || !ParseNumber(value, options.screenshotFrame) ||
                options.screenshotFrame < 1) {
                result.error = "--screenshot-frame needs a frame number, 1 or more";
                return result;
            }
        } else if (flag == "--window-size") {
            // A missing value and a value without an x both end up as npos, which must be ruled
            // out before the substr calls: npos + 1 wraps to 0 and would read the whole text as
            // the height. For "1280x720" x is 4, giving 1280 and 720.
            const std::size_t x = TakeValue(arguments, i, value) ? value.find('x') : std::string::npos;
            if (x == std::string::npos || !ParseNumber(value.substr(0, x), options.windowWidth) ||
                !ParseNumber(value.substr(x + 1), options.windowHeight) || options.windowWidth < 1 ||
                options.windowHeight < 1) {
                result.error = "--window-size needs a size in pixels, such as 1280x720";
                return result;
            }
        } else if (flag == "--fps") {
            options.showFps = true;
        } else if (flag == "--scene") {
            int scene = 0;
            const bool given = TakeValue(arguments, i, value);
            // Names are tried before numbers, so a scenario whose name is all digits would win
            // over the build index. A name fills only `scenario` and an index only `scene`.
            if (given && Content::Scenarios::Find(value) != nullptr) {
                options.scenario = value;
            } else if (given && ParseNumber(value, scene) && scene >= 0) {
                options.scene = scene;
            } else {
                result.error =
                    "--scene needs a build index, 0 or more, or the name of a scenario:" + ScenarioNames();
                return result;
            }
        } else if (flag == "--record" || flag == "--replay") {
            // The reference picks the field to fill, so both flags share one check and one
            // message.
            std::string& path = flag == "--record" ? options.recordPath : options.replayPath;
            if (!TakeValue(arguments, i, path) || path.empty()) {
                result.error = flag + " needs a file name";
                return result;
            }
        } else if (flag == "--check-tables") {
            options.checkTables = true;
        } else if (flag == "--balance-sheet") {
            options.balanceSheet = true;
        } else if (flag == "--stages") {
            // Parsed into a local first, so the option is set only by a valid range, and the check
            // after the loop can tell from it whether --stages was given.
            std::pair<int, int> range;
            if (!TakeValue(arguments, i, value) || !ParseStageRange(value, range)) {
                result.error = "--stages needs a range of stages A-B with 1 <= A <= B, e.g. 1-1000";
                return result;
            }
            options.sheetStages = range;
        } else if (flag == "--levels") {
            int levels = 0;
            if (!TakeValue(arguments, i, value) || !ParseNumber(value, levels) || levels < 1) {
                result.error = "--levels needs a whole number of levels, 1 or more";
                return result;
            }
            options.sheetLevels = levels;
        } else {
            // A bare word that no flag has taken as its value ends here too, as there are no
            // positional arguments.
            result.error = "unknown option: " + flag;
            return result;
        }
    }
    // The null backend draws nothing, so there would be no picture to save.
    if (options.headless && !options.screenshotPath.empty())
        result.error = "--screenshot needs the window; it cannot be used with --headless";
    // These checks follow the loop so that the order of the flags does not matter: "--fps
    // --headless" and "--headless --fps" are both refused. None of them returns, so when several
    // fail, the last message stands.
    if (options.headless && options.showFps)
        result.error = "--fps needs the window; it cannot be used with --headless";
    if (options.checkTables && options.balanceSheet)
        result.error = "--check-tables and --balance-sheet are two runs; choose one";
    // Both paths are empty when neither flag is given and would compare equal, hence the test for
    // an empty one first.
    if (!options.recordPath.empty() && options.recordPath == options.replayPath)
        result.error = "--record and --replay need two different files";
    if ((options.sheetStages || options.sheetLevels) && !options.balanceSheet)
        result.error = "--stages and --levels belong to --balance-sheet";
    // Being last, this message replaces an earlier one: "--simulate 1 --headless --fps" reports
    // the clash with --simulate, not the one with --headless.
    if (const std::string conflict = SimulationConflict(options); !conflict.empty()) result.error = conflict;
    return result;
}

// The text is written by hand, apart from the scenario names, which are read from the registry on
// each call. A change to a flag, its default or its limits in the parser therefore has to be
// repeated here.
std::string UsageText() {
    return "usage: dunvarra [options]\n"
           "  (no options)        play in a window\n"
           "  --headless          run without a window on the fixed-step clock\n"
           "  --frames N          stop after N frames, as if the game were quit\n"
           "  --fixed-step        play the window on the fixed-step clock (1/60 s a frame)\n"
           "  --screenshot PATH   save a frame of the window as a PNG file\n"
           "  --screenshot-frame K  the frame to save, counted from 1 (default 1)\n"
           "  --window-size WxH   the window's size in pixels (default 540x960; resizable)\n"
           "  --fps               show the frame-rate readout in the window\n"
           "  --scene N           start in the scene with build index N (default 0)\n"
           "  --scene NAME        show the scenario NAME alone:" +
           ScenarioNames() +
           "\n"
           "  --record FILE       write every input event with its frame number to FILE; the run\n"
           "                      goes on the fixed-step clock so that it can be replayed\n"
           "  --replay FILE       play the input recorded in FILE back (window or headless) with\n"
           "                      the seed, scene and length it was recorded with; the report\n"
           "                      says whether the game followed it; exit status 3 when not\n"
           "  --check-tables      check the static tables (under --resources, if given) and list\n"
           "                      every problem; exit status 1 when there is one\n"
           "  --balance-sheet     print the stage and growth-graph numbers of the tables as CSV\n"
           "  --stages A-B        the stages of the balance sheet (default 1-1000)\n"
           "  --levels N          the growth-graph levels of the balance sheet (default 1000)\n"
           "  --seed S            seed the random source with S (default: from the clock)\n"
           "  --data-dir DIR      keep saves and settings in DIR\n"
           "  --resources DIR     read shipped resources from DIR (default: ../share/dunvarra\n"
           "                      beside the program, else the build tree's data folder)\n"
           "  --auto              let the game play itself\n"
           "  --simulate HOURS    balance run: play HOURS of game time headless with auto battle,\n"
           "                      as fast as the machine allows, from a fresh save (or the\n"
           "                      --data-dir saves); CSV on stdout, one row per stage first\n"
           "                      reached (stage, seconds, level, gold, stat levels, deaths,\n"
           "                      time-outs); progress and a summary on stderr\n"
           "  --spend POLICY      the simulation's spending: none (default) or greedy (buy the\n"
           "                      cheapest stat upgrade whenever the gold covers it)\n"
           "  --check-save        inspect the save files (writing nothing), print a JSON report;\n"
           "                      exit status 1 when a section file is damaged\n"
           "  --version           print the version\n"
           "  --help              print this text\n"
           "Every option with a value may also be written --option=value.\n"
           "Game runs (window or headless) print a one-line JSON report as their last line.\n"
           "Without --seed a run is seeded from the clock; the report and the log give the seed.\n"
           "One game at a time plays with a data folder (a lock file in it); SIGTERM or SIGINT\n"
           "ends a headless run or a simulation after its frame, saved and reported.\n"
           "Exit status: 0 done; 1 error; 2 bad command line; 3 a replay not followed;\n"
           "4 the data folder is in use by another game; 5 progress could not be saved;\n"
           "128+N stopped by signal N (143 SIGTERM, 130 SIGINT) after saving and reporting.\n"
           "SDL_VIDEODRIVER=offscreen draws the window without a display.\n";
}

}  // namespace App
