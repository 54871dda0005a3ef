#pragma once

#include <span>
#include <string_view>

#include "Signal.h"

namespace SoundSynth {

/// One sound the game loads: its resource path under the resource root, without the extension
/// ("Sounds/SFX/TicketGet" is written to "Sounds/SFX/TicketGet.wav"), and how it is made.
struct CatalogueEntry {
    std::string_view path;
    Signal (*make)();
};

/// Every sound the game names, music included.
std::span<const CatalogueEntry> Catalogue();

}  // namespace SoundSynth
