/*
 * Reads the config asset, a JSON object, into an SO_ConfigData. Tables pair each field's name with
 * a pointer to the member it fills, one table per kind of value; ReadField finds the name in them
 * and passes the value to the reader for that kind. The readers return false on a value of the
 * wrong shape, and Read then logs the field and gives up the whole result, so a caller never gets
 * a half-read config.
 */
#include "dunvarra/SO_ConfigData.h"

#include <utility>

#include <simdjson.h>

#include "dunvarra/TorvinExtension_Numbers.h"
#include "engine/io/Log.h"

namespace Dunvarra {

namespace {

namespace od = simdjson::ondemand;
using Text = std::string SO_ConfigData::*;
using Texts = std::vector<std::string> SO_ConfigData::*;
using Curve = std::vector<SO_ConfigData::CurveKey> SO_ConfigData::*;
using MaterialField = std::shared_ptr<Engine::Material> SO_ConfigData::*;

// Pairs a JSON key with a pointer to member, which names a field without an object; it is applied
// to the actual data later, with data.*member.
template <typename Member>
struct Named {
    std::string_view name;
    Member member;
};

// The member's own name becomes the JSON key, so renaming a member also changes the key the asset
// must use.
#define CONFIG_FIELD(field) \
    { #field, &SO_ConfigData::field }

// A new text field has to be listed here as well as declared, or its key is treated as unknown.
constexpr Named<Text> TextFields[] = {
    CONFIG_FIELD(WeaponButtonIcon_NONE),
    CONFIG_FIELD(Sprite_Gold),
    CONFIG_FIELD(Sprite_Gem),
    CONFIG_FIELD(Sprite_Btn_Blue),
    CONFIG_FIELD(Sprite_Btn_Green),
    CONFIG_FIELD(Sprite_Btn_Red),
    CONFIG_FIELD(Sprite_Btn_Orange),
    CONFIG_FIELD(Sprite_Btn_Yellow),
    CONFIG_FIELD(Sprite_Btn_Gray),
    CONFIG_FIELD(Sprite_Btn_Circle_Gray),
    CONFIG_FIELD(Sprite_Btn_Circle_Yellow),
    CONFIG_FIELD(Sprite_Btn_Skill),
    CONFIG_FIELD(Sprite_Btn_Skill_On),
    CONFIG_FIELD(Sprite_Slider_Blue),
    CONFIG_FIELD(Sprite_Slider_Green),
    CONFIG_FIELD(SFX_ChangeWeapon),
    CONFIG_FIELD(SFX_Hit_Final),
};
constexpr Named<Texts> TextListFields[] = {CONFIG_FIELD(WeaponBasicAnimators), CONFIG_FIELD(UIFrame_Rarity)};
constexpr Named<Curve> CurveFields[] = {CONFIG_FIELD(Airborne_JumpCurve), CONFIG_FIELD(Airborne_MoveCurve)};
constexpr Named<MaterialField> MaterialFields[] = {
    CONFIG_FIELD(UnitDeadMaterial),  CONFIG_FIELD(UnitDamagedMaterial), CONFIG_FIELD(AllyUnitMaterial),
    CONFIG_FIELD(EnemyUnitMaterial), CONFIG_FIELD(WhiteUnitMaterial),   CONFIG_FIELD(NecromancedUnitMaterial),
};

#undef CONFIG_FIELD

// The array size is deduced, so one search serves all four tables. The result points into a static
// table and stays valid; null means the name is not of this kind.
template <typename Member, std::size_t N>
const Member* FindField(const Named<Member> (&fields)[N], std::string_view name) {
    for (const Named<Member>& field : fields)
        if (field.name == name) return &field.member;
    return nullptr;
}

bool ReadFloat(od::value value, float& out) {
    double number = 0.0;
    // simdjson's get returns an error code that is zero on success, so a true condition here and
    // in the readers below means failure.
    if (value.get_double().get(number)) return false;
    out = static_cast<float>(number);
    return true;
}

bool ReadTexts(od::value value, std::vector<std::string>& out) {
    od::array array;
    if (value.get_array().get(array)) return false;
    // Clearing first means that a key given twice ends with the last list, not both joined. A
    // failure further down can leave the list partly filled, which does no harm because Read drops
    // the data.
    out.clear();
    for (auto element : array) {
        std::string_view text;
        if (std::move(element).get_string().get(text)) return false;
        // Copies the text, as the view belongs to the parser.
        out.emplace_back(text);
    }
    return true;
}

// Takes an array of objects, one per key of the curve. Members may come in any order, and one left
// out keeps the value CurveKey starts with.
bool ReadCurve(od::value value, std::vector<SO_ConfigData::CurveKey>& out) {
    od::array array;
    if (value.get_array().get(array)) return false;
    out.clear();
    for (auto element : array) {
        od::object object;
        if (std::move(element).get_object().get(object)) return false;
        SO_ConfigData::CurveKey key;
        for (auto result : object) {
            od::field field;
            std::string_view name;
            if (std::move(result).get(field) || field.unescaped_key().get(name)) return false;
            // Chooses the float to fill by name. An unknown name gives null and fails the whole
            // curve, stricter than ReadField, which only warns.
            float* target = name == "time"         ? &key.time
                            : name == "value"      ? &key.value
                            : name == "inTangent"  ? &key.inTangent
                            : name == "outTangent" ? &key.outTangent
                                                   : nullptr;
            if (target == nullptr || !ReadFloat(field.value(), *target)) return false;
        }
        out.push_back(key);
    }
    return true;
}

// {"name": text, "color": "RRGGBB", "alpha": number (optional, 1 by default)}
bool ReadMaterial(od::value value, std::shared_ptr<Engine::Material>& out) {
    // The defaults below stand for members left out: {"name": "Dead", "alpha": 0.5} gives white at
    // half opacity.
    od::object object;
    if (value.get_object().get(object)) return false;
    std::string name;
    std::string color = "FFFFFF";
    float alpha = 1.0f;
    for (auto result : object) {
        od::field field;
        std::string_view key;
        std::string_view text;
        if (std::move(result).get(field) || field.unescaped_key().get(key)) return false;
        // Handled apart because it is the one number; the other members are read as strings.
        if (key == "alpha") {
            if (!ReadFloat(field.value(), alpha)) return false;
            continue;
        }
        if ((key != "name" && key != "color") || field.value().get_string().get(text)) return false;
        (key == "name" ? name : color) = text;
    }
    // Built only after the loop, since name, color and alpha can come in any order.
    out = std::make_shared<Engine::Material>(name, TorvinExtension::ParseColor_Hex(color, alpha));
    return true;
}

// Tries the tables one after another; a name stands in one of them at most, so their order does
// not matter.
bool ReadField(std::string_view name, od::value value, SO_ConfigData& data) {
    if (const Text* member = FindField(TextFields, name)) {
        std::string_view text;
        if (value.get_string().get(text)) return false;
        data.*(*member) = text;
        return true;
    }
    if (const Texts* member = FindField(TextListFields, name)) return ReadTexts(value, data.*(*member));
    if (const Curve* member = FindField(CurveFields, name)) return ReadCurve(value, data.*(*member));
    if (const MaterialField* member = FindField(MaterialFields, name))
        return ReadMaterial(value, data.*(*member));
    Engine::Log::Warning("SO_ConfigData: ignored the unknown field " + std::string(name));
    // Counts as success, so an asset with extra fields still loads; the iteration skips the unread
    // value.
    return true;
}

}  // namespace

std::optional<SO_ConfigData> SO_ConfigData::Read(std::string_view text) {
    od::parser parser;
    // simdjson reads a little past the end of its input, so the text is copied into a padded
    // buffer. Parser and buffer must outlive the document, which refers to both.
    const simdjson::padded_string padded(text);
    od::document document;
    od::object object;
    if (parser.iterate(padded).get(document) || document.get_object().get(object)) {
        Engine::Log::Error("SO_ConfigData: the config asset is not a JSON object");
        return std::nullopt;
    }
    // Fields the asset does not mention keep the defaults set here.
    SO_ConfigData data;
    for (auto result : object) {
        od::field field;
        std::string_view name;
        // The document is parsed as the loop advances, so broken JSON may show up only here, after
        // earlier fields have been read.
        if (std::move(result).get(field) || field.unescaped_key().get(name)) {
            Engine::Log::Error("SO_ConfigData: the config asset is not well-formed JSON");
            return std::nullopt;
        }
        const std::string fieldName(name);
        if (!ReadField(fieldName, field.value(), data)) {
            Engine::Log::Error("SO_ConfigData: the field " + fieldName + " does not hold what it should");
            return std::nullopt;
        }
    }
    return data;
}

}  // namespace Dunvarra
