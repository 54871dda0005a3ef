/*
 * Saves encoded files with a digest record and keeps earlier good texts as numbered generations in
 * a backup folder. Save relies on what this run knows: MarkGood notes the text a file holds, and
 * only such a known text becomes a generation when a different one replaces it. SetAside moves a
 * damaged file away, or blocks its name so that Save refuses it. Read checks a file against its
 * record but changes none of this state, so its caller has to pass the outcome on to MarkGood or
 * SetAside.
 */
#include "kelvaro/core/SaveGenerations.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <set>
#include <system_error>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "kelvaro/core/ExtensionMethod.h"
#include "kelvaro/core/FileSaveUtil.h"

namespace Kelvaro::Core {

namespace {
namespace fs = std::filesystem;
using Engine::Files;

// The containers go by the plain file name, not the name on disk. `std::less<>` lets them be
// searched with a string_view without building a string.
struct GenerationsState {
    // The text each file is known to hold because this run read it back or wrote it.
    std::map<std::string, std::string, std::less<>> goodText;
    // Files whose digest record on disk is known to match their good text.
    std::set<std::string, std::less<>> digested;
    // Generation numbers per file, ascending; read from the folder on first need.
    std::map<std::string, std::vector<std::uint64_t>, std::less<>> numbers;
    // Files that are damaged and could not be moved aside: writing would destroy them.
    std::vector<std::string> blocked;
};

GenerationsState& State() {
    static GenerationsState state;
    return state;
}

const Engine::FacadeReset::Registrar generationsReset{"SaveGenerations", Engine::FacadeReset::GameOrder,
                                                      [] { SaveGenerations::Reset(); }};

// Everything after the prefix must be digits: with the prefix "QQA=.", the entry "QQA=.12" gives
// 12, while "QQA=.12.sha256" gives nothing, which keeps digest records out of the list. A number
// too large for 64 bits is refused as well.
std::optional<std::uint64_t> GenerationNumber(std::string_view entry, std::string_view prefix) {
    if (entry.size() <= prefix.size() || !entry.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = entry.substr(prefix.size());
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::vector<std::uint64_t> ReadNumbers(const fs::path& folder, std::string_view diskName) {
    const std::string prefix = std::string(diskName) + ".";
    std::vector<std::uint64_t> numbers;
    for (const std::string& entry : Files::ListDirectory(folder))
        if (const auto number = GenerationNumber(entry, prefix)) numbers.push_back(*number);
    // Sorted as numbers, so 10 follows 9; the callers take the front as the oldest and the back as
    // the newest.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The folder is read once per name, so whoever adds or deletes a generation must also change this
// list. The reference stays valid while other names are added, because map nodes do not move.
std::vector<std::uint64_t>& Numbers(std::string_view fileName) {
    GenerationsState& state = State();
    auto found = state.numbers.find(fileName);
    if (found == state.numbers.end())
        found = state.numbers
                    .emplace(std::string(fileName),
                             ReadNumbers(SaveGenerations::BackupFolder(),
                                         FileSaveUtil::DiskName(fileName, FileSaveUtil::Encoded)))
                    .first;
    return found->second;
}

fs::path GenerationPath(std::string_view fileName, std::uint64_t number) {
    return SaveGenerations::BackupFolder() /
           fmt::format("{}.{}", FileSaveUtil::DiskName(fileName, FileSaveUtil::Encoded), number);
}

// A hard link keeps the old file without copying it; where links are refused, the known text is
// written out instead.
bool KeepGeneration(std::string_view fileName, const fs::path& file, std::string_view goodText) {
    if (!Files::CreateDirectories(SaveGenerations::BackupFolder())) return false;
    std::vector<std::uint64_t>& numbers = Numbers(fileName);
    // Counts on from the newest number, not from the list's size: after pruning to 4, 5 and 6 the
    // next one is 7.
    const std::uint64_t number = numbers.empty() ? 1 : numbers.back() + 1;
    const fs::path target = GenerationPath(fileName, number);
    const std::string stored = ExtensionMethod::EncodeToBase64(goodText);
    std::error_code error;
    // The link keeps the old bytes because the coming save puts a new file under the name and does
    // not write into the linked one.
    fs::create_hard_link(file, target, error);
    if (error && !Files::WriteAllTextAtomic(target, stored)) {
        Engine::Log::Warning(
            fmt::format("Saves: could not keep a backup of '{}' in '{}'", file.string(), target.string()));
        return false;
    }
    // A generation without its record would still load, but damage to it would go unnoticed.
    if (!SaveDigest::CopyRecord(file, target, stored))
        Engine::Log::Warning(fmt::format("Saves: the backup '{}' has no digest record", target.string()));
    // Listed only once the generation exists on disk, so a failed attempt leaves the list as it
    // was.
    numbers.push_back(number);
    return true;
}

// The record goes with its generation, since DropNewestGeneration frees the number for the next
// one.
void DeleteGeneration(std::string_view fileName, std::uint64_t number) {
    const fs::path generation = GenerationPath(fileName, number);
    Files::Delete(generation);
    SaveDigest::Forget(generation);
}

// Searches first because `erase` accepts a string_view key only from C++23 on.
void Forget(std::set<std::string, std::less<>>& names, std::string_view name) {
    const auto found = names.find(name);
    if (found != names.end()) names.erase(found);
}

// Undoes KeepGeneration after a failed write: the file still holds that text, so the generation
// would be a duplicate and could later push out an older one.
void DropNewestGeneration(std::string_view fileName) {
    std::vector<std::uint64_t>& numbers = Numbers(fileName);
    if (numbers.empty()) return;
    DeleteGeneration(fileName, numbers.back());
    numbers.pop_back();
}

void PruneGenerations(std::string_view fileName) {
    std::vector<std::uint64_t>& numbers = Numbers(fileName);
    while (numbers.size() > SaveGenerations::KeptGenerations) {
        // If the oldest cannot be deleted, the loop must stop, or it would try the same one
        // forever. Its number stays listed, so a later prune tries again.
        if (!Files::Delete(GenerationPath(fileName, numbers.front()))) break;
        SaveDigest::Forget(GenerationPath(fileName, numbers.front()));
        numbers.erase(numbers.begin());
    }
}
}  // namespace

// Refuses blocked names, skips unchanged texts, keeps the old text as a generation, then writes
// the file and its record. Pruning comes last, so an old generation is given up only after the new
// file is in place.
bool SaveGenerations::Save(std::string_view fileName, std::string_view data) {
    GenerationsState& state = State();
    const fs::path file = FileSaveUtil::PathOf(fileName, FileSaveUtil::Encoded);
    if (std::find(state.blocked.begin(), state.blocked.end(), fileName) != state.blocked.end()) {
        Engine::Log::Error(
            fmt::format("Saves: '{}' is not saved in this run; its damaged file is kept", file.string()));
        return false;
    }
    const auto good = state.goodText.find(fileName);
    const bool known = good != state.goodText.end();
    // The file already holds this text under its record: writing it again would only wear the disk.
    if (known && good->second == data && state.digested.contains(fileName) && Files::Exists(file))
        return true;
    // An unchanged text makes no generation, so a save that only restores a lost record or file
    // adds no duplicate.
    const bool kept =
        known && good->second != data && Files::Exists(file) && KeepGeneration(fileName, file, good->second);
    // Encoded here because the digest needs the same bytes that go to disk. The format passed
    // below therefore leaves the data Plain; Base64 there would code it twice.
    const std::string stored = ExtensionMethod::EncodeToBase64(data);
    // The old record goes first, so a crash before the new one is written leaves a file without a
    // record, which loads as it is, never a new file under an old record, which would look damaged.
    SaveDigest::Forget(file);
    Forget(state.digested, fileName);
    if (!FileSaveUtil::Save(
            fileName, stored,
            FileSaveUtil::Format{FileSaveUtil::Coding::Base64, FileSaveUtil::Coding::Plain})) {
        // `goodText` still names the old text, but the name has left `digested`, so even saving
        // that old text again writes the file and renews its record.
        if (kept) DropNewestGeneration(fileName);
        return false;
    }
    MarkGood(fileName, data);
    // Comes after MarkGood, which also settles the `digested` entry. If the record cannot be
    // written the save still succeeds, and the next save of the same text does not return early.
    if (SaveDigest::Record(file, stored)) state.digested.emplace(fileName);
    if (kept) PruneGenerations(fileName);
    return true;
}

SaveGenerations::Checked SaveGenerations::Read(const fs::path& path) {
    Checked checked{FileSaveUtil::ReadPath(path, FileSaveUtil::Encoded)};
    if (checked.read.state == FileSaveUtil::ReadState::Read)
        checked.digest = SaveDigest::Verify(path, checked.read.stored);
    return checked;
}

// With any digest result but Matches the name leaves `digested`, so the next Save of the same text
// rewrites the file and gives it a record.
void SaveGenerations::MarkGood(std::string_view fileName, std::string_view data, SaveDigest::Check digest) {
    GenerationsState& state = State();
    state.goodText.insert_or_assign(std::string(fileName), std::string(data));
    if (digest == SaveDigest::Check::Matches)
        state.digested.emplace(fileName);
    else
        Forget(state.digested, fileName);
}

std::optional<fs::path> SaveGenerations::SetAside(std::string_view fileName) {
    // The text is forgotten before the move is tried, so a later Save cannot take the damaged file
    // for a known good one and keep it as a generation.
    const auto good = State().goodText.find(fileName);
    if (good != State().goodText.end()) State().goodText.erase(good);
    Forget(State().digested, fileName);
    const fs::path file = FileSaveUtil::PathOf(fileName, FileSaveUtil::Encoded);
    constexpr int attempts = 1000;
    for (int number = 1; number < attempts; ++number) {
        fs::path aside = file;
        aside += fmt::format(".damaged-{}", number);
        std::error_code error;
        // The status of the entry itself is asked for, so a link whose target is gone still counts
        // as a taken name.
        if (fs::exists(fs::symlink_status(aside, error))) continue;  // a folder set aside before, too
        if (Files::Move(file, aside)) {
            SaveDigest::MoveRecord(file, aside);
            return aside;
        }
        // A failed move is not retried under the next number; it ends like running out of numbers,
        // with the name blocked.
        break;
    }
    Engine::Log::Error(
        fmt::format("Saves: '{}' is damaged and could not be moved aside; it will not be saved in this run",
                    file.string()));
    // Save refuses this name until Reset clears the list.
    State().blocked.emplace_back(fileName);
    return std::nullopt;
}

std::vector<fs::path> SaveGenerations::Generations(const fs::path& backupFolder, std::string_view fileName) {
    const std::string diskName = FileSaveUtil::DiskName(fileName, FileSaveUtil::Encoded);
    // Reads the given folder and not the cached numbers, which belong to BackupFolder alone.
    std::vector<std::uint64_t> numbers = ReadNumbers(backupFolder, diskName);
    std::vector<fs::path> paths;
    // Walks the ascending numbers backwards, so the newest generation comes first: 4, 5, 6 gives
    // the paths ending in 6, 5, 4.
    for (auto number = numbers.rbegin(); number != numbers.rend(); ++number)
        paths.push_back(backupFolder / fmt::format("{}.{}", diskName, *number));
    return paths;
}

fs::path SaveGenerations::BackupFolder() {
    return fs::path(Engine::Application::PersistentDataPath()) / BackupFolderName;
}

void SaveGenerations::Reset() {
    // Files stay untouched, but the knowledge about them goes: blocked names may be saved again,
    // and a file needs a new MarkGood before its text can become a generation.
    State() = GenerationsState{};
}

}  // namespace Kelvaro::Core
