/*
 * Resolves sound paths to clips through one map that holds both registered clips and those read
 * from disk. Load asks the map first and reads a WAV file only for an unknown path, storing the
 * result even when it is null. Changing the data folder drops those stored misses, and Reset drops
 * everything.
 */
#include "engine/AudioClips.h"

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "engine/FacadeReset.h"
#include "engine/Log.h"
#include "engine/WavFile.h"

namespace Engine {

namespace {
struct ClipState {
    // Misses are kept as null so a missing sound does not touch the disk on every play.
    std::map<std::string, AudioClipRef, std::less<>> clips;
    std::filesystem::path dataFolder = DUNVARRA_DEFAULT_DATA_DIR;
};

ClipState& State() {
    static ClipState state;
    return state;
}

const FacadeReset::Registrar clipsReset{"AudioClips", FacadeReset::ServiceOrder, [] { AudioClips::Reset(); }};

std::string LastSegment(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

AudioClipRef ReadFile(std::string_view path) {
    std::filesystem::path file = State().dataFolder / std::filesystem::path(path);
    // Appended, not swapped in as an extension, so a path with a dot keeps its name: "Hit.2"
    // becomes "Hit.2.wav".
    file += ".wav";
    std::ifstream in(file, std::ios::binary);
    // A missing file is silent; only one that opens but fails to parse is logged.
    if (!in) return nullptr;
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    std::string error;
    std::optional<AudioClip> clip = WavFile::Parse(LastSegment(path), bytes, error);
    if (!clip) {
        Log::Error("Audio clip '" + std::string(path) + "' could not be read: " + error);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(*clip));
}
}  // namespace

void AudioClips::Register(std::string path, AudioClipRef clip) {
    State().clips[std::move(path)] = std::move(clip);
}

AudioClipRef AudioClips::Register(std::string path, float lengthSeconds) {
    // The name is taken before `path` is moved into the map: "Sounds/SFX/TicketGet" gives
    // "TicketGet".
    auto clip = std::make_shared<const AudioClip>(LastSegment(path), lengthSeconds);
    Register(std::move(path), clip);
    return clip;
}

AudioClipRef AudioClips::Load(std::string_view path) {
    auto& clips = State().clips;
    const auto known = clips.find(path);
    // A stored null is returned here as well, so a file added later is not noticed until
    // SetDataFolder or Reset.
    if (known != clips.end()) return known->second;
    AudioClipRef clip = ReadFile(path);
    clips.emplace(std::string(path), clip);
    return clip;
}

void AudioClips::SetDataFolder(std::filesystem::path folder) {
    State().dataFolder = std::move(folder);
    // Only misses are looked up again; clips already loaded from the former folder stay in use.
    std::erase_if(State().clips, [](const auto& entry) { return entry.second == nullptr; });
}

const std::filesystem::path& AudioClips::DataFolder() {
    return State().dataFolder;
}

void AudioClips::Reset() {
    State() = ClipState{};
}

}  // namespace Engine
