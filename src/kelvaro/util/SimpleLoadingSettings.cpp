/*
 * Reads the overlay settings from a JSON asset with simdjson's on-demand parser, which walks the
 * text forward as values are asked for. Load visits the root object and hands its two sections to
 * ReadFull and ReadParts, which pass each key they know to a reader for its type. A false from a
 * reader travels back up through ReadObject and makes Load return nullopt, so half-filled settings
 * never get out. Unknown keys are accepted and left unread.
 */
#include "kelvaro/util/SimpleLoadingSettings.h"

#include <string>

#include <simdjson.h>

#include "engine/io/Resources.h"
#include "engine/ui/Sprites.h"

namespace Kelvaro::Util {

namespace {
using simdjson::ondemand::object;
using simdjson::ondemand::value;

bool ReadFloat(value json, float& out) {
    double number = 0.0;
    if (json.get_double().get(number) != simdjson::SUCCESS) return false;
    out = static_cast<float>(number);
    return true;
}

// Takes three or four channels; with three the alpha stays 1, so [1, 0.5, 0] gives {1, 0.5, 0, 1}.
bool ReadColor(value json, Engine::Color& out) {
    simdjson::ondemand::array channels;
    if (json.get_array().get(channels) != simdjson::SUCCESS) return false;
    float read[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    int count = 0;
    for (auto channel : channels) {
        value element;
        // The count test comes before read[count] is used, so a fifth element is refused rather
        // than written past the array.
        if (channel.get(element) != simdjson::SUCCESS || count == 4 || !ReadFloat(element, read[count]))
            return false;
        ++count;
    }
    if (count < 3) return false;
    out = {read[0], read[1], read[2], read[3]};
    return true;
}

bool ReadSprite(value json, std::shared_ptr<const Engine::UI::Sprite>& out) {
    std::string_view path;
    if (json.get_string().get(path) != simdjson::SUCCESS) return false;
    // An empty path is a valid value and means no sprite.
    out = path.empty() ? nullptr : Engine::UI::Sprites::Load(path);
    return true;
}

bool ReadStyle(value json, E_DirectingStyle& out) {
    std::int64_t style = 0;
    // The range must match E_DirectingStyle, as the cast below would accept other numbers too.
    if (json.get_int64().get(style) != simdjson::SUCCESS || style < 0 || style > 1) return false;
    out = static_cast<E_DirectingStyle>(style);
    return true;
}

// Visits the members of `json` as an object; false when it is none or a visit refuses a value.
template <typename Visit>
bool ReadObject(value json, Visit visit) {
    object members;
    if (json.get_object().get(members) != simdjson::SUCCESS) return false;
    for (auto field : members) {
        std::string_view key;
        value member;
        if (field.unescaped_key().get(key) != simdjson::SUCCESS ||
            field.value().get(member) != simdjson::SUCCESS)
            return false;
        if (!visit(key, member)) return false;
    }
    return true;
}

bool ReadFull(value json, SimpleLoadingSettings::FullOfScreen& full) {
    return ReadObject(json, [&](std::string_view key, value member) {
        if (key == "DimdColor") return ReadColor(member, full.DimdColor);
        if (key == "Thumbnail") return ReadSprite(member, full.Thumbnail);
        if (key == "Duration_show") return ReadFloat(member, full.Duration_show);
        if (key == "Duration_hide") return ReadFloat(member, full.Duration_hide);
        return true;
    });
}

bool ReadParts(value json, SimpleLoadingSettings::PartsOfScreen& parts) {
    return ReadObject(json, [&](std::string_view key, value member) {
        if (key == "DimdColor") return ReadColor(member, parts.DimdColor);
        if (key == "LoadingIcon") return ReadSprite(member, parts.LoadingIcon);
        if (key == "DirectingStyle") return ReadStyle(member, parts.DirectingStyle);
        if (key == "DirectingSpeed") return ReadFloat(member, parts.DirectingSpeed);
        return true;
    });
}
}  // namespace

std::optional<SimpleLoadingSettings> SimpleLoadingSettings::Load() {
    const std::optional<std::string> text = Engine::Resources::LoadText(ResourcePath);
    if (!text) return std::nullopt;
    // The parser and the padded text must outlive the values and string views taken from them, so
    // both stay until Load returns.
    simdjson::ondemand::parser parser;
    const simdjson::padded_string padded(*text);
    simdjson::ondemand::document document;
    value root;
    if (parser.iterate(padded).get(document) != simdjson::SUCCESS ||
        document.get_value().get(root) != simdjson::SUCCESS)
        return std::nullopt;
    SimpleLoadingSettings settings;
    const bool read = ReadObject(root, [&](std::string_view key, value member) {
        if (key == "_fullOfScreen") return ReadFull(member, settings._fullOfScreen);
        if (key == "_partsOfScreen") return ReadParts(member, settings._partsOfScreen);
        return true;
    });
    // After a whole root object the parser must stand at the end of the text, which it reports as
    // OUT_OF_BOUNDS; a second object after the first refuses the asset.
    const char* trailing = nullptr;
    if (!read || document.current_location().get(trailing) != simdjson::OUT_OF_BOUNDS) return std::nullopt;
    return settings;
}

}  // namespace Kelvaro::Util
