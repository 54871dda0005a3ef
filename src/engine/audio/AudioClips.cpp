/*
 * Resolves paths to shared clips through one map that serves both registered clips and files
 * already read. Load looks in the map first, reads the file on a miss and stores the result, null
 * included. A registered clip therefore hides a file of the same path.
 */
#include "engine/audio/AudioClips.h"

#include <map>
#include <optional>

#include "engine/FacadeReset.h"
#include "engine/audio/WavFile.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace Engine {

namespace {
struct ClipState {
    // Misses are kept as null so a missing sound does not touch the disk on every play; they are
    // dropped when the resource root changes.
    std::map<std::string, AudioClipRef, std::less<>> clips;
    std::string missesUnderRoot;
};

ClipState& State() {
    static ClipState state;
    return state;
}

const FacadeReset::Registrar clipsReset{"AudioClips", FacadeReset::ServiceOrder, [] { AudioClips::Reset(); }};

// "Sounds/SFX/TicketGet" gives "TicketGet"; a path without a slash comes back whole.
std::string LastSegment(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The path is checked before it is joined to the root. A file that yields no bytes gives null
// without a log entry, while a refused path or a failed parse is logged. Load keeps the null, so
// repeated plays don't log again.
AudioClipRef ReadFile(std::string_view path) {
    if (!Resources::StaysInsideRoot(path)) {
        Log::Error("Audio clip '" + std::string(path) +
                   "' refused: names must stay inside the resource folder");
        return nullptr;
    }
    const std::optional<std::string> bytes =
        Files::ReadAllText(Resources::Root() + "/" + std::string(path) + ".wav");
    if (!bytes) return nullptr;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
    std::string error;
    std::optional<AudioClip> clip = WavFile::Parse(LastSegment(path), {data, bytes->size()}, error);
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
    auto clip = std::make_shared<const AudioClip>(LastSegment(path), lengthSeconds);
    Register(std::move(path), clip);
    return clip;
}

AudioClipRef AudioClips::Load(std::string_view path) {
    ClipState& state = State();
    // This runs before the lookup, so that a path that missed under the old root is tried again
    // under the new one. Clips that were found stay, even those read from the old root.
    if (state.missesUnderRoot != Resources::Root()) {
        std::erase_if(state.clips, [](const auto& entry) { return entry.second == nullptr; });
        state.missesUnderRoot = Resources::Root();
    }
    auto& clips = state.clips;
    const auto known = clips.find(path);
    if (known != clips.end()) return known->second;
    AudioClipRef clip = ReadFile(path);
    clips.emplace(std::string(path), clip);
    return clip;
}

void AudioClips::Reset() {
    State() = ClipState{};
}

}  // namespace Engine
