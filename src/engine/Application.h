#pragma once

#include <string>
#include <string_view>

#include "engine/SystemLanguage.h"

namespace Engine {

/// Process-wide facts and switches of the running application: where it keeps its files, the
/// frame-rate, touch and screen-sleep settings the game asks for, its version and the quit request.
class Application {
public:
    /// Screen-sleep values: never dim the screen, or leave it to the device's own setting.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    /// The per-user folder for saves and settings, created on first use: the folder given to
    /// SetPersistentDataPath, else $XDG_DATA_HOME/dunvarra, else ~/.local/share/dunvarra.
    static std::string PersistentDataPath();
    /// The folder PersistentDataPath gives, without creating it (for tools that must not write).
    static std::string ResolvePersistentDataPath();

    /// Overrides the persistent data folder (the --data-dir flag); an empty text restores the default.
    static void SetPersistentDataPath(std::string_view directory);

    /// The per-user folder for log files, created on first use: $XDG_STATE_HOME/dunvarra, else
    /// ~/.local/state/dunvarra.
    static std::string StateDirectory();

    /// Frames per second the game asks for; -1 (the default) leaves it to the platform.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Whether more than one touch is reported at a time (on by default, as on phones).
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    /// Seconds of idleness before the screen dims, or NeverSleep / SystemSetting (the default).
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);

    /// The build's version text, e.g. "0.1.0".
    static std::string_view Version();
    /// The product's name as shown to people: "Dunvarra".
    static std::string_view ProductName();

    /// The device's language, taken as the first language when none is stored yet. Unknown until
    /// the program sets it (the window run sets it from the environment), so tests and headless
    /// runs start in the stored or the default language.
    static SystemLanguage DeviceLanguage();
    static void SetDeviceLanguage(SystemLanguage language);

    /// Whether the frames are drawn: true by default and in the window; headless runs and the
    /// simulation switch it off, and what only moves pictures (an effect's flying sparks) may then
    /// leave its work undone until frames are drawn again. Game rules never read it.
    static bool FramesDrawn();
    static void SetFramesDrawn(bool drawn);

    /// Asks the frame loop to end after the current frame.
    static void Quit();
    static bool IsQuitRequested();

    /// Back to the start-up state: default folders, default settings, no quit request.
    static void Reset();
};

}  // namespace Engine
