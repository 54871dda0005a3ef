/*
 * Converts the sections of the player's data to JSON members and back. Writing goes through one
 * WriteMembers overload per section, while reading is driven by a table per section that pairs
 * each key with the kind of value it must hold and the setter that stores it. CanRead checks a
 * whole object against that table without changing anything, and Apply then runs the setters.
 * Apply relies on that check: its converters dereference results that are present only for values
 * CanRead accepts. The keys appear both in the writers and in the tables, so the two must be
 * changed together.
 */
#include "dunvarra/common/UserDataJson.h"

#include <charconv>
#include <optional>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "dunvarra/common/AwayClock.h"
#include "engine/io/JsonWriter.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/SummonInfo.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Dunvarra::Common::UserDataJson {

namespace {
using Engine::JsonValue;
using Engine::JsonWriter;
using Kind = JsonValue::Kind;

// ---- writing ----

void WriteBigInt(JsonWriter& json, std::string_view key, const Engine::BigInt& value, BigIntegerForm form) {
    // Both forms carry the full decimal text, so large values are not squeezed through a
    // fixed-size number type. They differ only in whether the digits are quoted.
    if (form == BigIntegerForm::Number)
        json.Key(key).RawNumber(value.ToString());
    else
        json.Key(key).String(value.ToString());
}

template <typename Section>
void WriteCards(JsonWriter& json, const Section& section) {
    json.Key("EquipList").BeginArray();
    // Empty slots are written as empty strings, since a card's place in this array is its slot
    // number.
    for (const std::string& id : section.EquipList())
        json.String(id);
    json.EndArray().Key("OwnList").BeginArray();
    for (const auto& card : section.OwnList()) {
        json.BeginObject();
        json.Key("Id").String(card.Id);
        json.Key("Level").Int(card.Level);
        json.Key("Count").Int(card.Count);
        json.Key("Rarity").Int(card.Rarity);
        json.EndObject();
    }
    json.EndArray();
}

// ---- reading ----

enum class ValueKind { BigInteger, Integer, Boolean, IntegerList, StringList, Cards, ReadOnly };

// One row of a section's reading table: CanRead uses `kind` to check the value, and Apply calls
// `apply` to store it. `apply` is a plain function pointer, so the lambdas in the tables cannot
// capture anything.
template <typename Section>
struct Field {
    std::string_view key;
    ValueKind kind;
    void (*apply)(Section&, const JsonValue&);
};

// Gives no value for anything but a whole number that fits an int. 5000000000 is an integer, but
// from_chars reports it as out of range, so it is refused rather than cut down.
std::optional<int> Int32(const JsonValue& value) {
    if (!value.IsIntegerNumber()) return std::nullopt;
    const std::string& text = value.Text();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses text that is only partly consumed, where from_chars would report
    // success for the leading digits alone.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Text that does not parse becomes zero; IsValid has asked for an integer number before this is
// reached through Apply.
Engine::BigInt Big(const JsonValue& value) {
    return Engine::BigInt::Parse(value.Text()).value_or(Engine::BigInt());
}

// An empty array passes, so a player without cards or equipped items can be read.
bool AllItems(const JsonValue& value, bool (*valid)(const JsonValue&)) {
    if (!value.Is(Kind::Array)) return false;
    for (const JsonValue& item : value.Items())
        if (!valid(item)) return false;
    return true;
}

bool IsInt32(const JsonValue& value) {
    return Int32(value).has_value();
}

bool IsString(const JsonValue& value) {
    return value.Is(Kind::String);
}

// Only a string Id is required. Level, Count and Rarity may be absent, but when present they must
// fit an int, because Card dereferences them unchecked. Other members are accepted and later
// ignored.
bool IsCard(const JsonValue& value) {
    if (!value.Is(Kind::Object)) return false;
    const JsonValue* id = value.Find("Id");
    if (id == nullptr || !id->Is(Kind::String)) return false;
    for (const auto& [key, member] : value.Members())
        if ((key == "Level" || key == "Count" || key == "Rarity") && !IsInt32(member)) return false;
    return true;
}

bool IsValid(ValueKind kind, const JsonValue& value) {
    switch (kind) {
        case ValueKind::BigInteger:
            return value.IsIntegerNumber();
        case ValueKind::Integer:
            return IsInt32(value);
        case ValueKind::Boolean:
            return value.Is(Kind::Bool);
        case ValueKind::IntegerList:
            return AllItems(value, IsInt32);
        case ValueKind::StringList:
            return AllItems(value, IsString);
        case ValueKind::Cards:
            return AllItems(value, IsCard);
        // Accepted whatever it holds, since the value is never used.
        case ValueKind::ReadOnly:
            return true;
    }
    // Reached only by a value outside the enum; a new kind without a case above would also be
    // refused here.
    return false;
}

// Each item must already have passed IsInt32, as the dereference does not check.
std::vector<int> IntList(const JsonValue& value) {
    std::vector<int> list;
    for (const JsonValue& item : value.Items())
        list.push_back(*Int32(item));
    return list;
}

std::vector<std::string> StringList(const JsonValue& value) {
    std::vector<std::string> list;
    for (const JsonValue& item : value.Items())
        list.push_back(item.Text());
    return list;
}

// The pointer is never read; its type only selects the overload, and with it the table searched.
// An id without a row gives no value.
std::optional<int> TableRarity(const WeaponOwnInfo*, std::string_view id) {
    const auto* info = Kelvaro::Statics::DataBase::Get<Kelvaro::Statics::WeaponInfo>(id);
    return info ? std::optional<int>(info->Rarity) : std::nullopt;
}

std::optional<int> TableRarity(const SummonOwnInfo*, std::string_view id) {
    const auto* info = Kelvaro::Statics::DataBase::Get<Kelvaro::Statics::SummonInfo>(id);
    return info ? std::optional<int>(info->Rarity) : std::nullopt;
}

// Builds a card from an object that IsCard has accepted. The rarity starts from the table, or 0
// without a row, and a stored Rarity then replaces it: table 3 and stored 2 give 2, table 3 with
// none stored gives 3. A missing Level or Count keeps the constructor's value.
template <typename OwnInfo>
OwnInfo Card(const JsonValue& value) {
    const std::string& id = value.Find("Id")->Text();
    const std::optional<int> tableRarity = TableRarity(static_cast<const OwnInfo*>(nullptr), id);
    OwnInfo card(id, tableRarity.value_or(0));
    bool rarityStored = false;
    for (const auto& [key, member] : value.Members()) {
        if (key == "Level") card.Level = *Int32(member);
        if (key == "Count") card.Count = *Int32(member);
        if (key == "Rarity") card.Rarity = *Int32(member), rarityStored = true;
    }
    // A card unknown to the tables is reported but still returned, so the player does not lose it
    // when the section is next written.
    if (!tableRarity)
        Engine::Log::Warning(fmt::format("Saves: the card '{}' is not in the tables; kept with rarity {}{}",
                                         id, card.Rarity, rarityStored ? " as stored" : ""));
    return card;
}

template <typename Section>
std::vector<typename Section::OwnInfoType> Cards(const JsonValue& value) {
    std::vector<typename Section::OwnInfoType> cards;
    for (const JsonValue& item : value.Items())
        cards.push_back(Card<typename Section::OwnInfoType>(item));
    return cards;
}

// The setter for ReadOnly keys. Listing them in a table documents that they are written but
// deliberately not taken back.
void Ignore(auto&, const JsonValue&) {}

// Keys in declaration order, as written.
std::span<const Field<UserData_Currency>> Fields(const UserData_Currency*) {
    using S = UserData_Currency;
    // Exp and Level are written but not restored from their own keys; of the experience values
    // only Exp_Acc is applied. The array is static because the returned span points into it.
    static const Field<S> fields[] = {
        {"Gem", ValueKind::BigInteger, [](S& s, const JsonValue& v) { s.SetGem(Big(v)); }},
        {"Gold", ValueKind::BigInteger, [](S& s, const JsonValue& v) { s.SetGold(Big(v)); }},
        {"Exp_Acc", ValueKind::BigInteger, [](S& s, const JsonValue& v) { s.SetExp_Acc(Big(v)); }},
        {"Exp", ValueKind::ReadOnly, Ignore},
        {"Level", ValueKind::ReadOnly, Ignore},
    };
    return fields;
}

std::span<const Field<UserData_Battle>> Fields(const UserData_Battle*) {
    using S = UserData_Battle;
    // LastSeen is 64 bits wide, so it is checked as a BigInteger and read through Big; Int32 would
    // refuse a value beyond the int range. IsBossStage is written but not read back.
    static const Field<S> fields[] = {
        {"Stage", ValueKind::Integer, [](S& s, const JsonValue& v) { s.SetStage(*Int32(v)); }},
        {"IsBossStage", ValueKind::ReadOnly, Ignore},
        {"Stage_Farthest", ValueKind::Integer,
         [](S& s, const JsonValue& v) { s.SetStage_Farthest(*Int32(v)); }},
        {"IsAutoBattle", ValueKind::Boolean,
         [](S& s, const JsonValue& v) { s.SetIsAutoBattle(v.BoolValue()); }},
        {"OnBoardingProgress", ValueKind::Integer,
         [](S& s, const JsonValue& v) { s.SetOnBoardingProgress(*Int32(v)); }},
        // Absent from older files, which read as "never seen" and gain it on their next write.
        {"LastSeen", ValueKind::BigInteger,
         [](S& s, const JsonValue& v) { s.SetLastSeen(Big(v).ToInt64()); }},
    };
    return fields;
}

std::span<const Field<UserData_Upgrade>> Fields(const UserData_Upgrade*) {
    using S = UserData_Upgrade;
    // The levels are identified only by their position, and the length of the list is not checked
    // here.
    static const Field<S> fields[] = {
        {"StatLevels", ValueKind::IntegerList, [](S& s, const JsonValue& v) { s.SetStatLevels(IntList(v)); }},
    };
    return fields;
}

// Weapons and summons share the same two keys. Cards<S> takes the card type from the section,
// which in turn selects the table for the rarity, and each section type gets its own static array.
template <typename S>
std::span<const Field<S>> CardFields() {
    static const Field<S> fields[] = {
        {"EquipList", ValueKind::StringList, [](S& s, const JsonValue& v) { s.SetEquipList(StringList(v)); }},
        {"OwnList", ValueKind::Cards, [](S& s, const JsonValue& v) { s.SetOwnList(Cards<S>(v)); }},
    };
    return fields;
}

std::span<const Field<UserData_Weapon>> Fields(const UserData_Weapon*) {
    return CardFields<UserData_Weapon>();
}

std::span<const Field<UserData_Summon>> Fields(const UserData_Summon*) {
    return CardFields<UserData_Summon>();
}

std::span<const Field<UserData_Option>> Fields(const UserData_Option*) {
    using S = UserData_Option;
    static const Field<S> fields[] = {
        {"Haptic", ValueKind::Boolean, [](S& s, const JsonValue& v) { s.SetHaptic(v.BoolValue()); }},
        {"Sound", ValueKind::Boolean, [](S& s, const JsonValue& v) { s.SetSound(v.BoolValue()); }},
    };
    return fields;
}

// The null pointer only selects the Fields overload and is never dereferenced. Keys must match
// exactly, including case; an unknown key gives null, which CanRead and Apply both skip.
template <typename Section>
const Field<Section>* FindField(std::string_view key) {
    for (const Field<Section>& field : Fields(static_cast<const Section*>(nullptr)))
        if (field.key == key) return &field;
    return nullptr;
}
}  // namespace

// Writes only the members; opening and closing the surrounding object is left to the caller, as in
// the other overloads.
void WriteMembers(JsonWriter& json, const UserData_Currency& section, BigIntegerForm form) {
    WriteBigInt(json, "Gem", section.Gem(), form);
    WriteBigInt(json, "Gold", section.Gold(), form);
    WriteBigInt(json, "Exp_Acc", section.Exp_Acc(), form);
    WriteBigInt(json, "Exp", section.Exp(), form);
    json.Key("Level").Int(section.Level());
}

// LastSeen is taken from the clock at the moment of writing, not from the section, so writing the
// same section twice can give different output. The form parameter is unused because no value here
// goes through WriteBigInt.
void WriteMembers(JsonWriter& json, const UserData_Battle& section, BigIntegerForm) {
    json.Key("Stage").Int(section.Stage());
    json.Key("IsBossStage").Bool(section.IsBossStage());
    json.Key("Stage_Farthest").Int(section.Stage_Farthest());
    json.Key("IsAutoBattle").Bool(section.IsAutoBattle());
    json.Key("OnBoardingProgress").Int(section.OnBoardingProgress());
    // Every write notes when the game was last seen running.
    json.Key("LastSeen").RawNumber(std::to_string(AwayClock::Now()));
}

void WriteMembers(JsonWriter& json, const UserData_Upgrade& section, BigIntegerForm) {
    json.Key("StatLevels").BeginArray();
    for (const int level : section.StatLevels())
        json.Int(level);
    json.EndArray();
}

void WriteMembers(JsonWriter& json, const UserData_Weapon& section, BigIntegerForm) {
    WriteCards(json, section);
}

void WriteMembers(JsonWriter& json, const UserData_Summon& section, BigIntegerForm) {
    WriteCards(json, section);
}

// A key renamed here but not in the section's table would be skipped without an error on reading,
// and the option would keep the value it had before.
void WriteMembers(JsonWriter& json, const UserData_Option& section, BigIntegerForm) {
    json.Key("Haptic").Bool(section.Haptic());
    json.Key("Sound").Bool(section.Sound());
}

// Unknown and missing keys both pass. For the battle section {"Other": 1} is readable, while
// {"Stage": "3"} is not, because the value is a string. One bad value refuses the whole object, so
// a section is not left half applied.
template <typename Section>
bool CanRead(const JsonValue& root) {
    if (!root.Is(Kind::Object)) return false;
    for (const auto& [key, value] : root.Members()) {
        const Field<Section>* field = FindField<Section>(key);
        if (field != nullptr && !IsValid(field->kind, value)) return false;
    }
    return true;
}

// Call only with a root that CanRead accepted for the same section type. Setters run in the order
// of the members in the JSON, not in table order, and a key that is absent leaves the section's
// current value as it is.
template <typename Section>
void Apply(const JsonValue& root, Section& section) {
    for (const auto& [key, value] : root.Members())
        if (const Field<Section>* field = FindField<Section>(key)) field->apply(section, value);
}

// The template bodies are visible only in this source, so other code can link only to the
// instantiations listed here. A new section needs both lines as well as a Fields and a
// WriteMembers overload.
template bool CanRead<UserData_Currency>(const JsonValue&);
template bool CanRead<UserData_Battle>(const JsonValue&);
template bool CanRead<UserData_Upgrade>(const JsonValue&);
template bool CanRead<UserData_Weapon>(const JsonValue&);
template bool CanRead<UserData_Summon>(const JsonValue&);
template bool CanRead<UserData_Option>(const JsonValue&);
template void Apply<UserData_Currency>(const JsonValue&, UserData_Currency&);
template void Apply<UserData_Battle>(const JsonValue&, UserData_Battle&);
template void Apply<UserData_Upgrade>(const JsonValue&, UserData_Upgrade&);
template void Apply<UserData_Weapon>(const JsonValue&, UserData_Weapon&);
template void Apply<UserData_Summon>(const JsonValue&, UserData_Summon&);
template void Apply<UserData_Option>(const JsonValue&, UserData_Option&);

}  // namespace Dunvarra::Common::UserDataJson
