#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace OpenAlBackend {

/// AL buffers of clip samples: a clip is uploaded on its first play and its buffer kept for as
/// long as the clip lives. Needs a current AL context for its whole life.
class OpenAlBufferCache {
public:
    OpenAlBufferCache() = default;
    /// Deletes every buffer; the sources must have let go of them first.
    ~OpenAlBufferCache();
    OpenAlBufferCache(const OpenAlBufferCache&) = delete;
    OpenAlBufferCache& operator=(const OpenAlBufferCache&) = delete;

    /// The buffer of `clip`'s samples, or 0 for a clip without samples or one AL cannot take (the
    /// latter logs an error, once per clip).
    unsigned BufferFor(const Engine::AudioClipRef& clip);
    /// Buffers held now.
    int Count() const;

private:
    struct Entry {
        std::weak_ptr<const Engine::AudioClip> clip;
        unsigned buffer = 0;
    };

    /// Frees the buffers of clips that are gone, whose addresses a new clip may take.
    void DropExpired();

    std::map<const Engine::AudioClip*, Entry> _entries;
};

}  // namespace OpenAlBackend
