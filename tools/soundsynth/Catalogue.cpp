#include "Catalogue.h"

#include <array>

#include "Effects.h"
#include "Music.h"

namespace SoundSynth {

namespace {
// Paths as the game code writes them; the configuration's two clips are named after their fields.
constexpr std::array<CatalogueEntry, 11> entries{{
    {"Sounds/BGM/BattleBGM", &BattleBgm},
    {"Sounds/SFX/SFX_Hit_Final", &HitFinal},
    {"Sounds/SFX/SFX_ChangeWeapon", &ChangeWeapon},
    {"Sounds/SFX/TicketGet", &TicketGet},
    {"Sounds/SFX/Sword Swing 3_1", &SwordSwing3_1},
    {"Sounds/SFX/Ilsum", &Ilsum},
    {"Sounds/SFX/Sword Swing 1_2", &SwordSwing1_2},
    {"Sounds/SFX/Sword Swing 1_3", &SwordSwing1_3},
    {"Sounds/SFX/Fire Spelll 01", &FireSpell01},
    {"Sounds/SFX/Whoosh 6_1", &Whoosh6_1},
    {"Sounds/SFX/Lightning Spelll 06", &LightningSpell06},
}};
}  // namespace

std::span<const CatalogueEntry> Catalogue() {
    return entries;
}

}  // namespace SoundSynth
