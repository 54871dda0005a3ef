#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The small key-value store for settings, kept in PrefsFileName inside the persistent data folder.
/// The file is read on first use and rewritten atomically after every change, so a setting that
/// was set is never lost. Each key holds one type, the type of its last Set: reading it as another
/// type returns the given default (an int key read with GetFloat gives the default, not the int).
/// A file that cannot be read as settings is moved aside (PrefsFileName + ".damaged-<n>") and the
/// store starts empty.
class Prefs {
public:
    static constexpr std::string_view PrefsFileName = "prefs.json";

    static void SetInt(std::string_view key, int value);
    /// The int stored under `key`, or `defaultValue` when the key is missing or holds another type.
    static int GetInt(std::string_view key, int defaultValue = 0);

    /// Stores a finite float; NaN and infinities are refused (logged) because the file cannot hold them.
    static void SetFloat(std::string_view key, float value);
    /// The float stored under `key`, or `defaultValue` when the key is missing or holds another type.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    static void SetString(std::string_view key, std::string_view value);
    /// The text stored under `key`, or `defaultValue` when the key is missing or holds another type.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    /// True when `key` holds a value of any type.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes changes that an earlier write could not; true when the file holds every setting.
    static bool Save();

    /// Forgets the settings in memory (the file stays); the next use reads the file again.
    static void Reset();
};

}  // namespace Engine
