#pragma once

#include <string>

#include "dunvarra/common/UserData_Battle.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/common/UserData_Option.h"
#include "dunvarra/common/UserData_Summon.h"
#include "dunvarra/common/UserData_Upgrade.h"
#include "dunvarra/common/UserData_Weapon.h"
#include "engine/io/JsonValue.h"
#include "engine/io/JsonWriter.h"

namespace Dunvarra::Common {

/// The JSON form of the progress sections: compact, every public property and field in declaration
/// order, big integers as bare numbers in full. Reading is split in two so that a text of the wrong
/// shape changes nothing: CanRead checks the whole text first, Apply then assigns it.
namespace UserDataJson {

/// How big integers are written: bare numbers in the save files, decimal strings in reports for
/// readers that would round large numbers.
enum class BigIntegerForm { Number, DecimalString };

/// The section's members, in declaration order, into an object `json` has open.
void WriteMembers(Engine::JsonWriter& json, const UserData_Currency& section, BigIntegerForm form);
void WriteMembers(Engine::JsonWriter& json, const UserData_Battle& section, BigIntegerForm form);
void WriteMembers(Engine::JsonWriter& json, const UserData_Upgrade& section, BigIntegerForm form);
void WriteMembers(Engine::JsonWriter& json, const UserData_Weapon& section, BigIntegerForm form);
void WriteMembers(Engine::JsonWriter& json, const UserData_Summon& section, BigIntegerForm form);
void WriteMembers(Engine::JsonWriter& json, const UserData_Option& section, BigIntegerForm form);

/// The section as one JSON object, as its save file holds it.
template <typename Section>
std::string ToJson(const Section& section, BigIntegerForm form = BigIntegerForm::Number) {
    Engine::JsonWriter json;
    json.BeginObject();
    WriteMembers(json, section, form);
    json.EndObject();
    return json.Text();
}

/// True when `root` is an object whose keys known to `Section` hold values of their kind: integers
/// (any size for big integers, 32 bits otherwise), booleans, lists of those, card objects with a
/// text "Id". Keys it does not know, and its read-only keys ("Exp", "Level", "IsBossStage"), may
/// hold anything.
template <typename Section>
bool CanRead(const Engine::JsonValue& root);

/// Assigns the values of a `root` that CanRead accepted, key by key in the text's order, through
/// the section's setters (so their events and rules run). A card starts from the rarity of its
/// table record, which a stored "Rarity" then replaces; a card the tables no longer have is kept
/// with its stored rarity (logged as a warning).
template <typename Section>
void Apply(const Engine::JsonValue& root, Section& section);

}  // namespace UserDataJson
}  // namespace Dunvarra::Common
