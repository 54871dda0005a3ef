/*
 * Loads the static tables by walking a version list and handing each listed table's text to the
 * parser given to Init. The server path fetches the list, reads a table from the shipped resources
 * when the listed version is there, downloads the rest together and falls back to older copies for
 * failures. Without an accepted address or a readable list it takes the shipped path instead.
 * Loader, limits and last outcome are shared statics that Reset puts back, so Init must precede a
 * load. Both paths count into a Tally, whose Finish sets the outcome and the result for the
 * listener.
 */
#include "kelvaro/statics/Helper.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/WebRequest.h"
#include "kelvaro/buildtools/BuildSetting.h"
#include "kelvaro/statics/VersionList.h"

namespace Kelvaro::Statics {

namespace {

struct Loader {
    std::unique_ptr<IParser> _parser;
    std::optional<VersionList> staticVersionSet;
};

// A function-local static is built on first use, so other static objects can reach it whatever the
// order of initialisation; the loader and the outcome below are held the same way.
Helper::ServerOptions& Options() {
    static Helper::ServerOptions options;
    return options;
}

// Null before Init and after Reset, so callers test it, and a routine has to test it again after
// each wait.
std::unique_ptr<Loader>& singleton() {
    static std::unique_ptr<Loader> loader;
    return loader;
}

Helper::LoadOutcome& Outcome() {
    static Helper::LoadOutcome outcome = Helper::LoadOutcome::NotLoaded;
    return outcome;
}

const Engine::FacadeReset::Registrar helperReset{"Helper", Engine::FacadeReset::GameOrder,
                                                 [] { Helper::Reset(); }};

// Gives "text/statics/versions": {0} is used twice for the separator, and no ".json" is added,
// unlike in the server's address of the list.
std::string ShippedVersionsName() {
    return fmt::format("text{0}statics{0}{1}", Helper::SEP, Helper::VERSION);
}

std::filesystem::path KeptFolder() {
    return std::filesystem::path(Engine::Application::PersistentDataPath()) / "statics";
}

// KeptName("Locale", 12) gives "Locale_12.json". KeptVersion takes such names apart again, so the
// two must change together.
std::string KeptName(std::string_view table, int version) {
    return fmt::format("{}_{}{}", table, version, Helper::POST_FIX);
}

// The version of a kept copy of `table` from its file name; nullopt for any other file.
std::optional<int> KeptVersion(std::string_view fileName, std::string_view table) {
    const std::string prefix = std::string(table) + "_";
    if (!fileName.starts_with(prefix) || !fileName.ends_with(Helper::POST_FIX)) return std::nullopt;
    // The prefix ends in an underscore, which ".json" does not contain, so the two cannot overlap
    // and the length cannot wrap below zero. For table "LevelUpInfo" the file
    // "LevelUpInfo_Summon_3.json" leaves "Summon_3", which is no number, so a table whose name
    // merely begins alike is not matched.
    const std::string_view digits =
        fileName.substr(prefix.size(), fileName.size() - prefix.size() - Helper::POST_FIX.size());
    int version = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), version);
    // The number must fill the whole middle part: "12x" stops early, an empty part has no digits,
    // and a value too large for int sets the error.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return version;
}

Engine::WebRequestOptions RequestOptions(std::size_t maximumBytes, double seconds) {
    Engine::WebRequestOptions options;
    options.timeoutSeconds = seconds;
    // Connecting is part of the request's time, so its limit is cut to fit: 10 seconds to connect
    // within a 5 second request becomes 5.
    options.connectTimeoutSeconds = std::min(Options().connectSeconds, seconds);
    options.maximumResponseBytes = maximumBytes;
    return options;
}

// Only a successful answer counts: an error page may well be a JSON object too.
std::optional<VersionList> ReceivedVersionList(const Engine::WebRequest& request) {
    if (!request.Succeeded()) return std::nullopt;
    return VersionList::Read(request.Text());
}

void Report(const Helper::LoadingListener& callback, bool loaded) {
    // Calling an empty std::function throws, so a load without a listener has to be caught here.
    if (callback) callback(loaded);
}

void KeepVersionList(const VersionList& list) {
    // Lies beside the "statics" folder, not in it. A failed write only leaves out the log line;
    // the load goes on.
    const std::filesystem::path file =
        std::filesystem::path(Engine::Application::PersistentDataPath()) / "versions.txt";
    if (Engine::Files::WriteAllTextAtomic(file, list.Text())) Engine::Log::Message("path " + file.string());
}

// Counts what a load could use, to tell a full load from a degraded or a failed one.
struct Tally {
    int usable = 0;
    bool degraded = false;

    bool Finish() const {
        // No usable table wins over the degraded flag, so an empty list ends as Failed. With 14
        // tables read and one left empty the result is Degraded, and still true.
        Outcome() = usable == 0 ? Helper::LoadOutcome::Failed
                    : degraded  ? Helper::LoadOutcome::Degraded
                                : Helper::LoadOutcome::Loaded;
        return usable > 0;
    }
};

struct Copy {
    int version = 0;
    bool shipped = false;
};

// The copies of `table` that a failed download can fall back on, newest first: the shipped one at
// the shipped list's version and the kept download, neither newer than the listed `version`.
std::vector<Copy> FallbackCopies(std::string_view table, int version) {
    std::vector<Copy> copies;
    // A missing or unreadable shipped list just adds no shipped copy; the kept downloads are still
    // looked at.
    if (const std::optional<std::string> text = Engine::Resources::LoadText(ShippedVersionsName()))
        if (const std::optional<VersionList> shipped = VersionList::Read(*text))
            for (const VersionList::Entry& entry : shipped->Entries())
                if (entry.name == table) copies.push_back({entry.version, true});
    for (const std::string& name : Engine::Files::ListDirectory(KeptFolder()))
        if (const std::optional<int> kept = KeptVersion(name, table)) copies.push_back({*kept, false});
    // With version 5 listed, copies 7, 4 and 3 shrink to 4 and 3, so a list that goes back to an
    // older version is not overruled by newer numbers.
    std::erase_if(copies, [version](const Copy& copy) { return copy.version > version; });
    // At the same version the kept download goes first: it is what the server gave for it.
    std::ranges::sort(copies, [](const Copy& a, const Copy& b) {
        // Shipped 4, kept 4 and shipped 3 come out as kept 4, shipped 4, shipped 3.
        return a.version != b.version ? a.version > b.version : !a.shipped && b.shipped;
    });
    return copies;
}

// Reads the newest good copy of a table whose download failed; false when none reads.
bool FallBack(IParser& parser, const VersionList::Entry& entry, const std::string& reason) {
    for (const Copy& copy : FallbackCopies(entry.name, entry.version)) {
        std::string text;
        bool found = false;
        if (copy.shipped) {
            found = Helper::LoadData(entry.name, copy.version, text);
        } else if (auto kept =
                       Engine::Files::ReadAllText(KeptFolder() / KeptName(entry.name, copy.version))) {
            text = std::move(*kept);
            found = true;
        }
        // A copy that is gone or does not parse passes the turn to the next older one, so one
        // damaged file does not end the search.
        if (!found || !parser.ParseStatic(entry.name, text)) continue;
        Engine::Log::Warning(
            fmt::format("Helper: the download of {} version {} failed ({}); the {} copy of "
                        "version {} is used",
                        entry.name, entry.version, reason, copy.shipped ? "shipped" : "kept", copy.version));
        return true;
    }
    Engine::Log::Error(
        fmt::format("Helper: the download of {} version {} failed ({}) and there is no good "
                    "copy of it: the table stays empty",
                    entry.name, entry.version, reason));
    return false;
}

std::string DownloadFailure(const Engine::WebRequest& request) {
    // Asked only about downloads that were not used, so a request that succeeded here is one whose
    // text the parser turned down.
    if (!request.Succeeded()) return request.Error().empty() ? std::string("no answer") : request.Error();
    return "the answer is no table";
}

// The entry is a copy, not a reference into the loader's list, because the loader may be reset
// while the request runs.
struct Download {
    VersionList::Entry entry;
    std::shared_ptr<Engine::WebRequest> request;
};

// Appends "/Locale/data.json" to the root for the table Locale. The version is not part of the
// address: whatever comes back is taken to be the listed version.
std::string TableAddress(const std::string& root, std::string_view table) {
    return root + std::string(Helper::SEP) + std::string(table) + std::string(Helper::SEP) +
           std::string(Helper::DATA) + std::string(Helper::POST_FIX);
}

}  // namespace

void Helper::Init(std::unique_ptr<IParser> parser) {
    // A fresh loader also drops the version list read before; the limits and the last outcome
    // stay. A null parser is accepted here and reported when a load starts.
    singleton() = std::make_unique<Loader>();
    singleton()->_parser = std::move(parser);
}

void Helper::Load(const LoadingListener& callback) {
    Report(callback, LoadFromResources());
}

// The listener is taken by value so that it lives in the routine's frame; a reference could dangle
// after the first wait.
Engine::Routine Helper::Co_LoadFromServer(LoadingListener callback) {
    if (singleton() == nullptr || singleton()->_parser == nullptr) {
        Engine::Log::Error("Helper: Init must run before the static tables are loaded");
        Outcome() = LoadOutcome::Failed;
        Report(callback, false);
        co_return;
    }
    const std::string root = URL();
    // The tables decide every number of the game: they come over a checked channel or not at all.
    if (!Engine::IsSafeChannelUrl(root)) {
        // A build without FIREBASE_URL also ends up here, as its root is only a slash and CODE;
        // that case takes the shipped tables without a warning.
        if (!BuildTools::BuildSetting::FIREBASE_URL().empty())
            Engine::Log::Warning(
                "Helper: the static-data address was refused: it must be an https address "
                "(plain http only for a loopback host); the shipped tables are used");
        Report(callback, LoadFromResources());
        co_return;
    }
    const auto versions =
        Engine::WebRequest::Get(root + std::string(SEP) + std::string(VERSION) + std::string(POST_FIX),
                                RequestOptions(Options().versionListMaximumBytes, Options().requestSeconds));
    // Scaled frame time stands still while the game's time does; the request's own real-time limit
    // then ends the wait.
    for (double left = Options().versionListSeconds; !versions->IsDone() && left > 0.0;) {
        left -= Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    if (singleton() == nullptr) co_return;  // the loader was reset while waiting
    std::optional<VersionList> list = ReceivedVersionList(*versions);
    if (!list) {
        Report(callback, LoadFromResources());
        co_return;
    }
    singleton()->staticVersionSet = list;
    KeepVersionList(*list);

    Tally tally;
    std::vector<Download> downloads;
    const double tablesSeconds = std::min(Options().requestSeconds, Options().tablesSeconds);
    // Keep this loop free of co_await: it walks entries owned by the loader, which a reset during
    // a wait would destroy.
    for (const VersionList::Entry& entry : singleton()->staticVersionSet->Entries()) {
        // The list comes from outside: a name becomes part of a resource name or an address only
        // when it is one of the parser's tables.
        if (!singleton()->_parser->IsStatic(entry.name)) {
            Engine::Log::Warning("Helper: skipped a name in the server's version list that is no table");
            continue;
        }
        std::string text;
        // Only shipped text is tried here. A kept download is left for FallBack, so a table not
        // shipped at the listed version is requested again on each server load.
        if (LoadData(entry.name, entry.version, text)) {
            if (singleton()->_parser->ParseStatic(entry.name, text))
                ++tally.usable;
            else
                tally.degraded = true;
            continue;
        }
        // Every download starts now, so that all of them end within the one deadline.
        downloads.push_back(
            {entry, Engine::WebRequest::Get(TableAddress(root, entry.name),
                                            RequestOptions(Options().tableMaximumBytes, tablesSeconds))});
    }
    while (std::ranges::any_of(downloads, [](const Download& d) { return !d.request->IsDone(); }))
        co_await Engine::NextFrame();
    // Fetched anew after the wait, since a pointer taken before it could point to a destroyed
    // loader.
    Loader* loader = singleton().get();
    if (loader == nullptr) co_return;
    for (const Download& download : downloads) {
        const VersionList::Entry& entry = download.entry;
        const Engine::WebRequest& request = *download.request;
        // Text is saved only after it has parsed, so a bad answer cannot push out the good copy
        // kept earlier.
        if (request.Succeeded() && loader->_parser->ParseStatic(entry.name, request.Text())) {
            SaveToLocal(entry.name, entry.version, request.Text());
            ++tally.usable;
            continue;
        }
        // Set even when a fallback reads well, and even if that copy has the listed version.
        tally.degraded = true;
        if (FallBack(*loader->_parser, entry, DownloadFailure(request))) ++tally.usable;
    }
    // Finish runs before the listener is told, so the listener can already ask LastOutcome.
    const bool usable = tally.Finish();
    if (Outcome() == LoadOutcome::Degraded)
        Engine::Log::Warning("Helper: the static tables are loaded degraded: some are older copies or empty");
    Report(callback, usable);
}

void Helper::SetServerOptions(const ServerOptions& options) {
    Options() = options;
}

bool Helper::LoadFromResources() {
    Loader* loader = singleton().get();
    // Set first so that the early returns below count as Failed; Finish overwrites it once the
    // tables were tried.
    Outcome() = LoadOutcome::Failed;
    if (loader == nullptr || loader->_parser == nullptr) {
        Engine::Log::Error("Helper: Init must run before the static tables are loaded");
        return false;
    }
    const std::optional<std::string> text = Engine::Resources::LoadText(ShippedVersionsName());
    if (!text) return false;
    // An unreadable list empties the stored one, so staticVersions() gives an empty text
    // afterwards and not the earlier list.
    loader->staticVersionSet = VersionList::Read(*text);
    if (!loader->staticVersionSet) return false;
    Tally tally;
    std::string missing;
    for (const VersionList::Entry& entry : loader->staticVersionSet->Entries()) {
        std::string loaded;
        const bool found = LoadData(entry.name, entry.version, loaded);
        // A listed name the parser does not know gives false here and so degrades the load,
        // whereas the server path skips such names without counting them.
        if (found && loader->_parser->ParseStatic(entry.name, loaded)) {
            ++tally.usable;
            continue;
        }
        tally.degraded = true;
        // Collects names such as "Locale_3, UnitInfo_2". A table that was found but did not parse
        // degrades the load without appearing here.
        if (!found) missing += fmt::format("{}{}_{}", missing.empty() ? "" : ", ", entry.name, entry.version);
    }
    if (!missing.empty())
        Engine::Log::Warning("Helper: listed tables that are not shipped, left empty: " + missing);
    return tally.Finish();
}

bool Helper::LoadData(std::string_view fileName, int version, std::string& loadedString) {
    std::optional<std::string> text =
        Engine::Resources::LoadText(fmt::format("text{0}statics{1}{2}_{3}", SEP, SEP, fileName, version));
    if (!text) return false;
    loadedString = std::move(*text);
    return true;
}

void Helper::SaveToLocal(std::string_view fileName, int version, std::string_view loadedString) {
    const std::filesystem::path folder = KeptFolder();
    if (!Engine::Files::CreateDirectories(folder)) return;
    const std::string name = KeptName(fileName, version);
    // The new copy is written before the older ones are deleted, so a failed write leaves the
    // earlier copy in place.
    if (!Engine::Files::WriteAllTextAtomic(folder / name, loadedString)) return;
    for (const std::string& other : Engine::Files::ListDirectory(folder))
        if (other != name && KeptVersion(other, fileName)) Engine::Files::Delete(folder / other);
}

Helper::LoadOutcome Helper::LastOutcome() {
    return Outcome();
}

std::string Helper::URL() {
    return BuildTools::BuildSetting::FIREBASE_URL() + std::string(SEP) + BuildTools::BuildSetting::CODE();
}

std::string Helper::staticVersions() {
    const Loader* loader = singleton().get();
    return loader && loader->staticVersionSet ? loader->staticVersionSet->Text() : std::string();
}

void Helper::Reset() {
    singleton().reset();
    Options() = {};
    Outcome() = LoadOutcome::NotLoaded;
}

}  // namespace Kelvaro::Statics
