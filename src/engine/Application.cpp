/*
 * Keeps the application's process-wide settings in one state object and works out the per-user
 * data and log folders. Folder requests go from an override or environment variable to a default
 * under the home directory, and are then created on first use. The setters only store values here;
 * other code has to read them for anything to happen.
 */
#include "engine/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "engine/FacadeReset.h"
#include "engine/io/Files.h"

namespace Engine {

namespace {
constexpr const char* ApplicationFolder = "dunvarra";

// The member initialisers are the start-up defaults, and Reset restores them by assigning a fresh
// object, so a new setting needs its default here.
struct ApplicationState {
    std::string persistentDataOverride;
    // The folders already created, so that the file system is asked only once per folder.
    std::vector<std::string> createdFolders;
    int targetFrameRate = -1;
    bool multiTouchEnabled = true;
    int sleepTimeout = Application::SystemSetting;
    bool quitRequested = false;
    bool framesDrawn = true;
    SystemLanguage deviceLanguage = SystemLanguage::Unknown;
};

ApplicationState& State() {
    // Built on the first call, so code running during static initialisation can already use it.
    static ApplicationState state;
    return state;
}

const FacadeReset::Registrar applicationReset{"Application", FacadeReset::ServiceOrder,
                                              [] { Application::Reset(); }};

std::string HomeDirectory() {
    // An empty HOME counts as unset; otherwise the result would be a path starting at the root.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    // Last resort when neither HOME nor the password entry gives a directory: the current working
    // directory.
    return ".";
}

// XDG base directories must be absolute; a relative value is ignored as the convention requires.
std::string BaseDirectory(const char* variable, const char* homeRelativeDefault) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') return value;
    return HomeDirectory() + "/" + homeRelativeDefault;
}

// Returns the path even when creation fails, so a caller cannot take a returned path as proof that
// the folder exists.
std::string CreatedOnFirstUse(std::string folder) {
    std::vector<std::string>& created = State().createdFolders;
    for (const std::string& known : created)
        if (known == folder) return folder;
    // Only a success is remembered, so a failed creation is tried again on the next request.
    if (Files::CreateDirectories(folder)) created.push_back(folder);
    return folder;
}
}  // namespace

std::string Application::PersistentDataPath() {
    return CreatedOnFirstUse(ResolvePersistentDataPath());
}

std::string Application::ResolvePersistentDataPath() {
    const std::string& chosen = State().persistentDataOverride;
    if (!chosen.empty()) return chosen;
    return BaseDirectory("XDG_DATA_HOME", ".local/share") + "/" + ApplicationFolder;
}

void Application::SetPersistentDataPath(std::string_view directory) {
    // Nothing is created here; the folder is made when PersistentDataPath is next called.
    State().persistentDataOverride = std::string(directory);
}

std::string Application::StateDirectory() {
    // The persistent data override plays no part here, so logs keep their own folder.
    return CreatedOnFirstUse(BaseDirectory("XDG_STATE_HOME", ".local/state") + "/" + ApplicationFolder);
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

bool Application::MultiTouchEnabled() {
    return State().multiTouchEnabled;
}
void Application::SetMultiTouchEnabled(bool enabled) {
    State().multiTouchEnabled = enabled;
}

int Application::SleepTimeout() {
    return State().sleepTimeout;
}
void Application::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}

std::string_view Application::Version() {
    return DUNVARRA_VERSION;
}

std::string_view Application::ProductName() {
    return "Dunvarra";
}

SystemLanguage Application::DeviceLanguage() {
    return State().deviceLanguage;
}
void Application::SetDeviceLanguage(SystemLanguage language) {
    State().deviceLanguage = language;
}

bool Application::FramesDrawn() {
    return State().framesDrawn;
}
void Application::SetFramesDrawn(bool drawn) {
    State().framesDrawn = drawn;
}

void Application::Quit() {
    State().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return State().quitRequested;
}

void Application::Reset() {
    // Also forgets the created folders, so the next request asks the file system again.
    State() = ApplicationState{};
}

}  // namespace Engine
