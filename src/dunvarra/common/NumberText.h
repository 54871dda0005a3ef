#pragma once

#include <string>

#include "engine/BigInt.h"
#include "engine/Event.h"

namespace Dunvarra::Common {

/// How amounts of 1,000 and more are written: with the game's letter units (1.50A, 2.83B) or in
/// scientific notation (1.50e3, 2.83e9). The player picks it in the settings.
enum class E_Notation : int { Letters = 0, Scientific = 1 };

/// The one way each kind of number is written on every screen:
/// - levels (the character's, a stat's, a card's): Level, "Lv.12" from the text table;
/// - amounts (gold, gems, prices, power, health, damage): Amount, whole below 1,000, else three
///   significant digits (cut, never rounded up) with a letter unit or a power of ten;
/// - the full value of an amount, when the player asks: FullValue, digits grouped by thousands.
/// The notation is stored with the other settings ("NumberNotation", 0 letters, 1 scientific).
namespace NumberText {

inline constexpr const char* NotationKey = "NumberNotation";

E_Notation Notation();
/// Stores the choice and raises OnNotationChanged when it changes.
void SetNotation(E_Notation notation);
Engine::Event<>& OnNotationChanged();

std::string Level(int level);
std::string Amount(const Engine::BigInt& value);
/// Amount written into `text`, reusing its storage (the damage numbers of a crowded stage).
void WriteAmount(const Engine::BigInt& value, std::string& text);
/// An amount as `notation` writes it, whatever the setting (the setting's own example); it does
/// not count as a letter unit shown.
std::string AmountIn(const Engine::BigInt& value, E_Notation notation);
/// Every digit, grouped by thousands with commas: "1,234,567".
std::string FullValue(const Engine::BigInt& value);
/// What a shortened amount stands for: "2.50A = 2,500 (A = 1,000)", or "2.50e3 = 2,500"; an
/// amount under 1,000 is its own full value.
std::string Explanation(const Engine::BigInt& value);

/// Whether an amount has been written with a letter unit since start-up (the first one earns the
/// player a word on what the letters mean).
bool LetterUnitShown();

}  // namespace NumberText

}  // namespace Dunvarra::Common
