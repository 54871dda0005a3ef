#pragma once

#include "Signal.h"

namespace SoundSynth {

// The game's sound effects. Each is short, starts and ends at rest, and is made the same way on
// every run.

/// The dual blades' basic attack; played at a random pitch, so a plain, full swing.
Signal SwordSwing3_1();
/// The frenzy's sword waves, up to ten within a second: two quick, lighter swings to alternate.
Signal SwordSwing1_2();
Signal SwordSwing1_3();
/// The whirlwind's hits, ten a second under the fire: a soft, low whoosh.
Signal Whoosh6_1();
/// The dash slash: a very fast cut and a ringing blade.
Signal Ilsum();

/// The whirlwind's fire: an ignition and a crackling rumble as long as the skill.
Signal FireSpell01();
/// The lightning ball: a falling zap, a crackle and a distant rumble.
Signal LightningSpell06();

/// A weapon card picked up: a bright rising arpeggio.
Signal TicketGet();
/// Weapons swapped: two metal clicks and a short rising tone.
Signal ChangeWeapon();
/// The stage's last hit: a heavy, booming impact.
Signal HitFinal();

}  // namespace SoundSynth
