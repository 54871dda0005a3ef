#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "kelvaro/statics/IParser.h"

namespace Kelvaro::Statics {

/// The static-table loader: reads the version list, fetches each listed table's text (from the
/// shipped resources, or from the static-data server) and hands it to the parser. Main thread only.
class Helper {
public:
    /// Told once at the end of a load: true when loading succeeded (a degraded load included: the
    /// game can run on it).
    using LoadingListener = std::function<void(bool)>;

    /// How the last load ended: none ran yet; every listed table read as listed; some table read
    /// from an older good copy or left empty (the game runs, on older numbers); or no table usable.
    enum class LoadOutcome { NotLoaded, Loaded, Degraded, Failed };

    static constexpr std::string_view POST_FIX = ".json";
    static constexpr std::string_view VERSION = "versions";
    static constexpr std::string_view DATA = "data";
    static constexpr std::string_view SEP = "/";

    /// Makes the loader with the game's parser; must run before Load or Co_LoadFromServer.
    static void Init(std::unique_ptr<IParser> parser);

    /// Loads every table from the shipped resources, then tells `callback` (if any) the result of
    /// LoadFromResources. Before Init it logs an error and reports false.
    static void Load(const LoadingListener& callback);

    /// The limits of the server refresh. Every request has a time-out of its own, so that a server
    /// that never answers cannot hold the loading up, and a cap on the answer's size.
    struct ServerOptions {
        /// Frame time (scaled) that the version list may take before the shipped tables are used.
        double versionListSeconds = 15.0;
        /// Real time that any one request may take, connecting included; then it counts as failed.
        double requestSeconds = 15.0;
        /// Real time that all table downloads share: they start together and end by then.
        double tablesSeconds = 15.0;
        double connectSeconds = 10.0;
        std::size_t versionListMaximumBytes = 64 * 1024;
        std::size_t tableMaximumBytes = 8 * 1024 * 1024;
    };

    /// A timed routine that refreshes the tables from the static-data server (URL()) and falls back
    /// to the shipped resources when the version list does not arrive as a JSON object; tells
    /// `callback` (if any) the result at its end. Only names of the parser's tables are fetched, all
    /// at once; a table whose download fails takes its newest good copy (shipped, or kept from an
    /// earlier download) and makes the load degraded. The address must be https, or plain http to
    /// a loopback host; another is refused (logged) and the shipped tables are used.
    static Engine::Routine Co_LoadFromServer(LoadingListener callback);

    /// Replaces the server limits (the defaults until Reset).
    static void SetServerOptions(const ServerOptions& options);

    /// Reads the shipped version list "text/statics/versions" and every listed table; false when
    /// the list is missing or is not a JSON object (nothing is parsed then), or when no listed
    /// table could be read. A listed table that is missing or damaged makes the load degraded.
    static bool LoadFromResources();

    /// The shipped text of table `fileName` at `version` into `loadedString`; false when that
    /// resource does not exist.
    static bool LoadData(std::string_view fileName, int version, std::string& loadedString);

    /// Called after each table that came from the server and read well: keeps it in the folder
    /// "statics" of the persistent data folder as "<name>_<version>.json", the one copy of that
    /// table kept, for a later download that fails.
    static void SaveToLocal(std::string_view fileName, int version, std::string_view loadedString);

    /// How the last Load, LoadFromResources or Co_LoadFromServer ended.
    static LoadOutcome LastOutcome();

    /// The static-data root: the build settings' FIREBASE_URL, "/", CODE.
    static std::string URL();

    /// The version list last read, as the JSON text it was read from; empty when none was read.
    static std::string staticVersions();

    /// Back to the start-up state: no loader, no version list.
    static void Reset();
};

}  // namespace Kelvaro::Statics
