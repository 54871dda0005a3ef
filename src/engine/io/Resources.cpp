/*
 * Turns a resource name into a file under one process-wide root folder. Loading and existence
 * tests both go through Locate, which checks the name and then tries the extensions in order, so
 * they agree on the file. SetRoot changes the folder for later lookups; no found path is kept
 * between calls.
 */
#include "engine/io/Resources.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/FacadeReset.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {
// The order is the priority. The bare name comes first, so a name that already carries its
// extension is found too.
constexpr std::string_view Extensions[] = {"", ".json", ".txt", ".bytes"};

std::string& RootFolder() {
    static std::string root = DUNVARRA_DEFAULT_DATA_DIR;
    return root;
}

const FacadeReset::Registrar resourcesReset{"Resources", FacadeReset::ServiceOrder,
                                            [] { Resources::Reset(); }};

std::optional<std::filesystem::path> Locate(std::string_view name) {
    if (!Resources::StaysInsideRoot(name)) {
        Log::Error(fmt::format("Resources: refused the name '{}': names must stay inside the resource folder",
                               name));
        return std::nullopt;
    }
    const std::string base = RootFolder() + "/" + std::string(name);
    for (std::string_view extension : Extensions) {
        std::filesystem::path candidate = base + std::string(extension);
        if (Files::Exists(candidate)) return candidate;
    }
    return std::nullopt;
}
}  // namespace

const std::string& Resources::Root() {
    return RootFolder();
}

void Resources::SetRoot(std::string_view directory) {
    RootFolder() = directory.empty() ? std::string(DUNVARRA_DEFAULT_DATA_DIR) : std::string(directory);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const std::optional<std::filesystem::path> file = Locate(name);
    return file ? Files::ReadAllText(*file) : std::nullopt;
}

bool Resources::Exists(std::string_view name) {
    return Locate(name).has_value();
}

bool Resources::StaysInsideRoot(std::string_view name) {
    // A zero byte would end the name early once it reaches the system as a C string.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused even though it would
    // resolve inside the root.
    for (const std::filesystem::path& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

void Resources::Reset() {
    SetRoot({});
}

}  // namespace Engine
