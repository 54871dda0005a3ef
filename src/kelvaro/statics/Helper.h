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
    /// Told once at the end of a load: true when loading succeeded.
    using LoadingListener = std::function<void(bool)>;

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
        double connectSeconds = 10.0;
        std::size_t versionListMaximumBytes = 64 * 1024;
        std::size_t tableMaximumBytes = 8 * 1024 * 1024;
    };

    /// A timed routine that refreshes the tables from the static-data server (URL()) and falls back
    /// to the shipped resources when the version list does not arrive as a JSON object; tells
    /// `callback` (if any) the result at its end. Only names of the parser's tables are fetched.
    static Engine::Routine Co_LoadFromServer(LoadingListener callback);

    /// Replaces the server limits (the defaults until Reset).
    static void SetServerOptions(const ServerOptions& options);

    /// Reads the shipped version list "text/statics/versions" and every listed table; false when
    /// the list is missing or is not a JSON object (nothing is parsed then).
    static bool LoadFromResources();

    /// The shipped text of table `fileName` at `version` into `loadedString`; false when that
    /// resource does not exist.
    static bool LoadData(std::string_view fileName, int version, std::string& loadedString);

    /// Called after each table that came from the server; downloaded tables are not kept.
    static void SaveToLocal(std::string_view fileName, int version, std::string_view loadedString);

    /// The static-data root: the build settings' FIREBASE_URL, "/", CODE.
    static std::string URL();

    /// The version list last read, as the JSON text it was read from; empty when none was read.
    static std::string staticVersions();

    /// Back to the start-up state: no loader, no version list.
    static void Reset();
};

}  // namespace Kelvaro::Statics
