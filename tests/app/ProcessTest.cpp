// The game as one process among others, through the real executable: two games on one data
// folder, data folders that cannot be written (and become writable again), outputs that must not
// replace what they should not, a standard output that cannot be written, signals mid-run and
// recordings to replay that never end.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "support/TempDirectory.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path Executable() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "dunvarra";
}

// The game started with its output in files of `folder`; ended (killed if need be) with the object.
class Game {
public:
    Game(const std::vector<std::string>& arguments, const fs::path& folder, const std::string& out = "")
        : _out(out.empty() ? (folder / "stdout.txt").string() : out), _err((folder / "stderr.txt").string()) {
        // The log goes to the test's folder, never to the user's.
        ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        std::vector<std::string> all{Executable().string()};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, _out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, _err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Game() {
        if (_pid > 0 && !_ended) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// The exit status, 128 + the signal when a signal ended it.
    int Wait() {
        if (_ended) return _status;
        int status = 0;
        struct rusage usage {};
        ::wait4(_pid, &status, 0, &usage);
        _ended = true;
        _peakKilobytes = usage.ru_maxrss;
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return _status;
    }
    void Signal(int signal) const { ::kill(_pid, signal); }
    bool Running() const { return !_ended && ::waitpid(_pid, nullptr, WNOHANG) == 0; }
    std::string Out() const { return Engine::Files::ReadAllText(_out).value_or(""); }
    std::string Err() const { return Engine::Files::ReadAllText(_err).value_or(""); }
    long PeakKilobytes() const { return _peakKilobytes; }

private:
    std::string _out;
    std::string _err;
    pid_t _pid = -1;
    bool _ended = false;
    int _status = -1;
    long _peakKilobytes = 0;
};

int RunToEnd(const std::vector<std::string>& arguments, const fs::path& folder, std::string* out = nullptr,
             std::string* err = nullptr) {
    Game game(arguments, folder);
    const int status = game.Wait();
    if (out) *out = game.Out();
    if (err) *err = game.Err();
    return status;
}

// Waits up to a minute of real time (the game is far quicker) for `condition`.
bool Eventually(const std::function<bool()>& condition) {
    for (auto until = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < until;) {
        if (condition()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return condition();
}

// The sanitizers slow the game several times over and hold freed memory back for their checks:
// the sanitizer build runs the cheap cases of each table and leaves memory figures to the release
// build, which runs them all.
#ifdef DUNVARRA_SANITIZED_BUILD
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

const std::string CurrencyFile = "dQBkAF8AQwB1AHIAcgBlAG4AYwB5AA==";
const std::string BattleFile = "dQBkAF8AQgBhAHQAdABsAGUA";

// A long auto run that only a signal ends.
std::vector<std::string> EndlessRun(const fs::path& data) {
    return {"--headless", "--auto", "--frames=100000000", "--seed", "4", "--data-dir", data.string()};
}

std::string Field(const std::string& json, const std::string& key) {
    const std::size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos) return "<none>";
    const std::size_t start = at + key.size() + 3;
    return json.substr(start, json.find_first_of(",}", start) - start);
}

TEST(ProcessTest, ASecondGameOnTheSameFolderIsRefusedWhileTheFirstPlaysAndSaves) {
    TestSupport::TempDirectory folder;
    const fs::path data = folder.Path() / "saves";
    const fs::path other = folder.Path() / "second";
    fs::create_directories(other);
    Game first(EndlessRun(data), folder.Path());
    ASSERT_TRUE(Eventually([&] { return fs::exists(data / CurrencyFile); })) << first.Err();

    std::string out, err;
    EXPECT_EQ(RunToEnd({"--headless", "--frames", "600", "--seed", "1", "--data-dir", data.string()}, other,
                       &out, &err),
              4);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("another Dunvarra is already playing with the data folder"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // Reading the saves needs no lock.
    EXPECT_EQ(RunToEnd({"--check-save", "--data-dir", data.string()}, other, &out), 0);
    EXPECT_NE(out.find("\"sound\":true"), std::string::npos) << out;

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 143) << first.Err();
    // Once the first has ended, the folder is free.
    EXPECT_EQ(RunToEnd({"--headless", "--frames", "30", "--seed", "1", "--data-dir", data.string()}, other),
              0);
}

// A signal mid-run: the frame ends, the progress is saved, the report is printed, and the status
// says which signal it was.
TEST(ProcessTest, ASignalEndsARunSavedAndReported) {
    struct Case {
        int signal;
        bool simulation;
    };
    for (const Case c : {Case{SIGTERM, false}, Case{SIGINT, false}, Case{SIGTERM, true}}) {
        SCOPED_TRACE(std::to_string(c.signal) + (c.simulation ? " simulation" : " headless"));
        TestSupport::TempDirectory folder;
        const fs::path data = folder.Path() / "saves";
        const std::vector<std::string> arguments =
            c.simulation
                ? std::vector<std::string>{"--simulate", "1000", "--seed", "2", "--data-dir", data.string()}
                : EndlessRun(data);
        Game game(arguments, folder.Path());
        // Past the first stage, whose end is saved anyway: what is checked is the last stretch. A
        // simulation plays on a folder of its own and writes the data folder only at its end, so
        // its row for the second stage tells instead.
        ASSERT_TRUE(Eventually([&] {
            return c.simulation ? game.Out().find("\n2,") != std::string::npos : fs::exists(data / "backups");
        })) << game.Err();
        std::this_thread::sleep_for(300ms);
        game.Signal(c.signal);
        EXPECT_EQ(game.Wait(), 128 + c.signal) << game.Err();
        EXPECT_TRUE(fs::exists(data / "backups")) << "the saves of the run are in its data folder";
        std::string check;
        const fs::path checkFolder = folder.Path() / "check";
        fs::create_directories(checkFolder);
        ASSERT_EQ(RunToEnd({"--check-save", "--data-dir", data.string()}, checkFolder, &check), 0);
        if (c.simulation) {
            EXPECT_NE(game.Err().find("simulate: done"), std::string::npos) << game.Err();
            EXPECT_NE(game.Err().find("stopped by signal " + std::to_string(c.signal)), std::string::npos);
            EXPECT_EQ(game.Out().rfind("stage,", 0), 0u) << game.Out();
            continue;
        }
        const std::string report = game.Out();
        EXPECT_EQ(Field(report, "stoppedBySignal"), std::to_string(c.signal)) << report;
        // The saved gold is what the report says the run ended with.
        EXPECT_NE(Field(report, "gold"), "<none>");
        EXPECT_NE(check.find("\"Gold\":" + Field(report, "gold")), std::string::npos)
            << "report: " << report << "\nsaves: " << check;
    }
}

// How a test takes the writes away from a data folder and gives them back. Root writes through
// permission bits, so as root a folder is made read-only by a read-only bind mount of itself, and
// full by a small tmpfs; where mounting is not permitted the case is skipped, except read-only,
// which falls back to the permission bits for a user who is not root.
class Unwritable {
public:
    enum class Kind { ReadOnly, Full, FileInItsPlace };

    Unwritable(Kind kind, const fs::path& folder) : _kind(kind), _folder(folder) {
        switch (kind) {
            case Kind::ReadOnly:
                fs::create_directories(folder);
                if (::geteuid() != 0) {
                    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
                    _how = "permissions";
                } else if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0) {
                    _mounted = true;
                    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                                nullptr) == 0)
                        _how = "read-only bind mount";
                }
                break;
            case Kind::Full:
                fs::create_directories(folder);
                if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") == 0) {
                    _mounted = true;
                    _how = "full tmpfs";
                    // Fill it to the last block.
                    const int file = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
                    const std::string block(4096, 'x');
                    while (::write(file, block.data(), block.size()) > 0) {
                    }
                    while (::write(file, block.data(), 1) > 0) {
                    }
                    ::close(file);
                }
                break;
            case Kind::FileInItsPlace:
                fs::create_directories(folder.parent_path());
                TestSupport::WriteFile(folder, "not a folder");
                _how = "a file";
                break;
        }
    }
    ~Unwritable() {
        if (_mounted) ::umount2(_folder.c_str(), MNT_DETACH);
        std::error_code ignored;
        fs::permissions(_folder, fs::perms::owner_all, ignored);
    }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    /// Empty when this machine cannot make the case.
    const std::string& How() const { return _how; }

    void MakeWritable() {
        switch (_kind) {
            case Kind::ReadOnly:
                if (_mounted)
                    ::mount(nullptr, _folder.c_str(), nullptr, MS_REMOUNT | MS_BIND, nullptr);
                else
                    fs::permissions(_folder, fs::perms::owner_all);
                break;
            case Kind::Full:
                fs::remove(_folder / "filler");
                break;
            case Kind::FileInItsPlace:
                fs::remove(_folder);
                break;
        }
    }

private:
    Kind _kind;
    fs::path _folder;
    bool _mounted = false;
    std::string _how;
};

// The run says where the player sees it that progress is not saved, reports it and exits with 5;
// once the folder takes writes again the progress in memory is written while the run goes on.
TEST(ProcessTest, ADataFolderThatCannotBeWrittenIsAFailureUntilItRecovers) {
    using Kind = Unwritable::Kind;
    for (const Kind kind : {Kind::ReadOnly, Kind::Full, Kind::FileInItsPlace}) {
        if (Sanitized && kind != Kind::FileInItsPlace) continue;
        for (const bool recovers : {false, true}) {
            TestSupport::TempDirectory folder;
            const fs::path data = folder.Path() / "saves";
            Unwritable unwritable(kind, data);
            if (unwritable.How().empty()) {
                std::printf("skipped: this machine cannot make a data folder of kind %d\n",
                            static_cast<int>(kind));
                continue;
            }
            SCOPED_TRACE(unwritable.How() + (recovers ? ", recovering" : ""));
            if (!recovers) {
                std::string out, err;
                EXPECT_EQ(RunToEnd({"--headless", "--auto", "--frames", Sanitized ? "600" : "3000", "--seed",
                                    "4", "--data-dir", data.string()},
                                   folder.Path(), &out, &err),
                          5)
                    << err;
                EXPECT_EQ(Field(out, "savesFailing"), "true") << out;
                EXPECT_GT(std::atoi(Field(out, "saveFailures").c_str()), 0) << out;
                // Told once, not once a save; retried with a pause, not every frame.
                EXPECT_NE(err.find("progress is not being saved"), std::string::npos) << err;
                EXPECT_EQ(err.find("progress is not being saved"), err.rfind("progress is not being saved"));
                EXPECT_LT(std::atoi(Field(out, "saveFailures").c_str()), 200) << out;
                continue;
            }
            Game game(EndlessRun(data), folder.Path());
            ASSERT_TRUE(Eventually([&] {
                return game.Err().find("progress is not being saved") != std::string::npos;
            })) << game.Err();
            unwritable.MakeWritable();
            ASSERT_TRUE(Eventually([&] {
                return fs::exists(data / CurrencyFile) && fs::exists(data / BattleFile);
            })) << game.Err();
            EXPECT_TRUE(game.Running());
            EXPECT_NE(game.Err().find("progress is being saved again"), std::string::npos) << game.Err();
            game.Signal(SIGTERM);
            EXPECT_EQ(game.Wait(), 143) << game.Err();
            EXPECT_EQ(Field(game.Out(), "savesFailing"), "false") << game.Out();
            std::string check;
            EXPECT_EQ(RunToEnd({"--check-save", "--data-dir", data.string()}, folder.Path(), &check), 0)
                << check;
        }
    }
}

// A simulation on a data folder that takes no writes plays, says so and exits with 5.
TEST(ProcessTest, ASimulationThatCannotSaveFails) {
    if (Sanitized) GTEST_SKIP() << "the release build runs it";
    TestSupport::TempDirectory folder;
    const fs::path data = folder.Path() / "saves";
    TestSupport::WriteFile(data, "not a folder");
    std::string out, err;
    EXPECT_EQ(RunToEnd({"--simulate", "0.02", "--seed", "1", "--data-dir", data.string()}, folder.Path(),
                       &out, &err),
              5);
    EXPECT_NE(err.find("simulate: progress could not be saved"), std::string::npos) << err;
    EXPECT_EQ(out.rfind("stage,", 0), 0u) << out;
}

// --record writes by a temporary file renamed over its target: a pipe, a device or a save would
// be replaced, so each is refused before the run, and left as it was.
TEST(ProcessTest, RecordRefusesEveryTargetButANewNameOrARegularFileOutsideTheSaves) {
    TestSupport::TempDirectory folder;
    const fs::path data = folder.Path() / "saves";
    ASSERT_EQ(RunToEnd({"--headless", "--frames", "600", "--seed", "1", "--data-dir", data.string()},
                       folder.Path()),
              0);
    const std::string save = *Engine::Files::ReadAllText(data / CurrencyFile);
    const fs::path fifo = folder.Path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const fs::path device = folder.Path() / "full";
    // A device of the test's own (the one /dev/full is), never the machine's; root only.
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    const fs::path link = folder.Path() / "link";
    fs::create_symlink(data / CurrencyFile, link);
    struct Case {
        fs::path target;
        std::string refusal;
    };
    std::vector<Case> cases{{fifo, "which is not a regular file"},
                            {data / CurrencyFile, "a file of the data folder"},
                            {link, "which is not a regular file"}};
    if (haveDevice) cases.push_back({device, "which is not a regular file"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.string());
        std::string out, err;
        EXPECT_EQ(RunToEnd({"--headless", "--frames", "60", "--seed", "1", "--data-dir", data.string(),
                            "--record", c.target.string()},
                           folder.Path(), &out, &err),
                  1);
        EXPECT_NE(err.find(c.refusal), std::string::npos) << err;
        EXPECT_EQ(out, "");
    }
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    if (haveDevice) {
        EXPECT_EQ(fs::status(device).type(), fs::file_type::character);
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(*Engine::Files::ReadAllText(data / CurrencyFile), save);
    // An existing regular file elsewhere is replaced, as a new name is written.
    const fs::path old = folder.Path() / "old.replay.txt";
    TestSupport::WriteFile(old, "an older recording");
    EXPECT_EQ(RunToEnd({"--headless", "--frames", "60", "--seed", "1", "--data-dir", data.string(),
                        "--record", old.string()},
                       folder.Path()),
              0);
    EXPECT_EQ(Engine::Files::ReadAllText(old)->rfind("# dunvarra input recording", 0), 0u);
}

// Output that never arrived is a failed command, whichever command wrote it.
TEST(ProcessTest, EveryCommandFailsWhenItsStandardOutputCannotBeWritten) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    TestSupport::TempDirectory folder;
    const std::string data = (folder.Path() / "saves").string();
    const std::vector<std::vector<std::string>> commands{
        {"--help"},
        {"--version"},
        {"--check-save", "--data-dir", data},
        {"--check-tables"},
        {"--balance-sheet", "--stages", "1-20", "--levels", "20"},
        {"--headless", "--frames", "30", "--seed", "1", "--data-dir", data},
        {"--simulate", "0.05", "--seed", "1"},
    };
    for (const auto& command : commands) {
        if (Sanitized && (command.front() == "--simulate" || command.front() == "--check-tables")) continue;
        SCOPED_TRACE(command.front());
        Game game(command, folder.Path(), "/dev/full");
        EXPECT_NE(game.Wait(), 0);
        const std::string err = game.Err();
        EXPECT_TRUE(err.find("cannot write to the standard output") != std::string::npos ||
                    err.find("cannot write the CSV") != std::string::npos)
            << err;
    }
}

// A recording to replay is read line by line within bounds: an oversized file, an endless device
// and an endless stream of valid lines each end in a clear line, with little memory.
TEST(ProcessTest, AReplayThatNeverEndsIsRefusedWithBoundedMemory) {
    TestSupport::TempDirectory folder;
    const fs::path huge = folder.Path() / "huge.replay.txt";
    {
        TestSupport::WriteFile(huge, "# dunvarra input recording\nversion 1\n");
        fs::resize_file(huge, std::uintmax_t{300} << 20);  // sparse
    }
    const fs::path stream = folder.Path() / "stream";
    ASSERT_EQ(::mkfifo(stream.c_str(), 0644), 0);
    std::thread writer([&stream] {
        const int pipe = ::open(stream.c_str(), O_WRONLY);
        std::string lines = "# dunvarra input recording\nversion 1\n";
        while (lines.size() < 65536)
            lines += "# a note\n";
        ::signal(SIGPIPE, SIG_IGN);
        for (std::size_t written = 0; written < (std::size_t{1} << 30);) {
            const ssize_t n = ::write(pipe, lines.data(), lines.size());
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
        ::close(pipe);
    });
    struct Case {
        std::string path;
        std::string error;
    };
    for (const Case& c : {Case{huge.string(), "larger than the 256 MiB a recording may have"},
                          Case{"/dev/zero", "line 1: longer than the 200 bytes a recording line may have"},
                          Case{stream.string(), "larger than the 256 MiB a recording may have"}}) {
        if (Sanitized && c.path == stream.string()) continue;
        SCOPED_TRACE(c.path);
        Game game({"--headless", "--replay", c.path, "--data-dir", (folder.Path() / "saves").string()},
                  folder.Path());
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_NE(game.Err().find(c.error), std::string::npos) << game.Err();
        EXPECT_LT(game.Err().size(), 400u) << game.Err();
        if (!Sanitized) {
            EXPECT_LT(game.PeakKilobytes(), 200 * 1024) << "peak memory";
        }
    }
    // Nobody read the stream in the sanitizer build: opening it for reading lets the writer end.
    if (Sanitized) ::close(::open(stream.c_str(), O_RDONLY));
    writer.join();
}

// A command line not understood costs one line that names the fault, and a pointer to --help.
TEST(ProcessTest, AUsageErrorPrintsTheOffendingLineAndAHint) {
    TestSupport::TempDirectory folder;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--frames", "x"}, {"--seed=-1"}, {"--headless=yes"}, {"--fly"}}) {
        std::string out, err;
        EXPECT_EQ(RunToEnd(arguments, folder.Path(), &out, &err), 2);
        EXPECT_EQ(out, "");
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
        EXPECT_NE(err.find("\nRun 'dunvarra --help' for the options.\n"), std::string::npos) << err;
    }
}

// Without --seed each launch plays a sequence of its own, and says which in its report and log.
TEST(ProcessTest, WithoutASeedEachLaunchIsSeededFromTheClockAndSaysWith) {
    TestSupport::TempDirectory folder;
    std::vector<std::string> seeds;
    for (int run = 0; run < 2; ++run) {
        std::string out;
        ASSERT_EQ(RunToEnd({"--headless", "--frames", "1", "--data-dir", (folder.Path() / "saves").string()},
                           folder.Path(), &out),
                  0);
        seeds.push_back(Field(out, "seed"));
        const std::string log =
            Engine::Files::ReadAllText(folder.Path() / "dunvarra" / "dunvarra.log").value_or("");
        EXPECT_NE(log.find("Random seed " + seeds.back() + " (from the clock"), std::string::npos) << log;
    }
    EXPECT_NE(seeds[0], seeds[1]);
}

}  // namespace
