/*
 * Keeps typed settings in memory and mirrors them to one JSON file in the persistent data folder.
 * The first access loads the file through Loaded; later reads come from the map, and each write
 * that changes something goes through Persist, which replaces the whole file. A key holds one
 * value of one type, so setting it with another type replaces the old value. A damaged file is
 * moved aside before new settings are written, and if that fails nothing is saved until Reset.
 */
#include "engine/io/Prefs.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include <fmt/format.h>
#include <simdjson.h>

#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/io/Files.h"
#include "engine/io/JsonWriter.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The file groups keys by type, so that the type survives without guessing from the number's text:
// {"int":{"sa_l":10},"float":{"volume":0.5},"string":{"name":"x"}}. Listed in the order of Value's types.
constexpr std::string_view SectionNames[] = {"int", "float", "string"};

struct PrefsState {
    bool loaded = false;
    // Off when a damaged file could not be moved aside: writing would replace it.
    bool writable = true;
    // Set when the last Persist failed, so that Save knows there is something to retry.
    bool unsaved = false;
    std::string path;
    Values values;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

const FacadeReset::Registrar prefsReset{"Prefs", FacadeReset::ServiceOrder, [] { Prefs::Reset(); }};

// std::visit in ToJson picks the overload by the stored type. Another type in Value needs an
// overload here, a name in SectionNames and a branch in ReadValue.
void Write(JsonWriter& writer, int value) {
    writer.Int(value);
}
void Write(JsonWriter& writer, float value) {
    writer.Float(value);
}
void Write(JsonWriter& writer, const std::string& value) {
    writer.String(value);
}

std::string ToJson(const Values& values) {
    JsonWriter writer;
    writer.BeginObject();
    // Goes over the whole map once per type and opens a section at its first key, so types without
    // keys leave no section and an empty map gives "{}".
    for (std::size_t type = 0; type < std::size(SectionNames); ++type) {
        bool opened = false;
        for (const auto& [key, value] : values) {
            if (value.index() != type) continue;
            if (!opened) writer.Key(SectionNames[type]).BeginObject();
            opened = true;
            writer.Key(key);
            std::visit([&](const auto& v) { Write(writer, v); }, value);
        }
        if (opened) writer.EndObject();
    }
    writer.EndObject();
    return writer.Text();
}

std::optional<Value> ReadValue(std::size_t type, simdjson::ondemand::value& json) {
    if (type == 0) {
        std::int64_t number = 0;
        // The range is checked before narrowing: 2147483648 is refused rather than wrapped, and
        // the file then counts as damaged.
        if (json.get_int64().get(number) || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            return std::nullopt;
        return Value(static_cast<int>(number));
    }
    if (type == 1) {
        double number = 0.0;
        if (json.get_double().get(number)) return std::nullopt;
        // Float writes the shortest single-precision text, so 0.1f is stored as 0.1, read as a
        // double and narrowed to 0.1f again.
        return Value(static_cast<float>(number));
    }
    std::string_view text;
    if (json.get_string().get(text)) return std::nullopt;
    return Value(std::string(text));
}

// One member of the wrong type fails the section and with it the file. Values read before that
// point are discarded by FromJson.
bool ReadSection(std::size_t type, simdjson::ondemand::value& json, Values& values) {
    simdjson::ondemand::object members;
    if (json.get_object().get(members)) return false;
    for (auto memberResult : members) {
        simdjson::ondemand::field member;
        std::string_view key;
        if (std::move(memberResult).get(member) || member.unescaped_key().get(key)) return false;
        std::string name(key);
        std::optional<Value> value = ReadValue(type, member.value());
        if (!value) return false;
        // The map is shared by all sections, so a key that occurs twice keeps the value that comes
        // last in the file.
        values.insert_or_assign(std::move(name), std::move(*value));
    }
    return true;
}

// Sections of unknown name are skipped, so that a newer build's file still loads.
std::optional<Values> FromJson(const std::string& text) {
    // Parser and padded copy must outlive the document, which reads from both.
    simdjson::ondemand::parser parser;
    const simdjson::padded_string padded(text);
    simdjson::ondemand::document document;
    simdjson::ondemand::object root;
    if (parser.iterate(padded).get(document) || document.get_object().get(root)) return std::nullopt;
    Values values;
    for (auto fieldResult : root) {
        simdjson::ondemand::field field;
        std::string_view section;
        if (std::move(fieldResult).get(field) || field.unescaped_key().get(section)) return std::nullopt;
        for (std::size_t type = 0; type < std::size(SectionNames); ++type) {
            if (section == SectionNames[type] && !ReadSection(type, field.value(), values))
                return std::nullopt;
        }
    }
    // Anything after the root object means the file is not what this store wrote.
    const char* trailing = nullptr;
    if (document.current_location().get(trailing) != simdjson::OUT_OF_BOUNDS) return std::nullopt;
    return values;
}

void SetAside(PrefsState& state) {
    // Takes the first free number, so earlier damaged files are kept. A failed move ends the
    // search instead of trying further names.
    for (int number = 1; number < 1000; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", state.path, number);
        if (Files::Exists(aside)) continue;
        if (Files::Move(state.path, aside)) {
            Log::Error(fmt::format("Prefs: '{}' is damaged; moved it to '{}' and started with no settings",
                                   state.path, aside));
            return;
        }
        break;
    }
    Log::Error(
        fmt::format("Prefs: '{}' is damaged and could not be moved aside; settings will not be "
                    "saved in this run",
                    state.path));
    state.writable = false;
}

PrefsState& Loaded() {
    PrefsState& state = State();
    if (state.loaded) return state;
    // Set before reading, so a failed load is not repeated. It also matters for re-entry: SetAside
    // logs, and a listener that reads a setting then gets the state as it stands.
    state.loaded = true;
    state.path = Application::PersistentDataPath() + "/" + std::string(Prefs::PrefsFileName);
    // No file is the normal first run: no settings, and saving stays on.
    if (!Files::Exists(state.path)) return state;
    const std::optional<std::string> text = Files::ReadAllText(state.path);
    // A file that exists but cannot be read is treated like a damaged one.
    std::optional<Values> values = text ? FromJson(*text) : std::nullopt;
    if (values)
        state.values = std::move(*values);
    else
        SetAside(state);
    return state;
}

bool Persist(PrefsState& state) {
    // With writing off the file is not touched, and the changes stay marked as unsaved.
    state.unsaved = !state.writable || !Files::WriteAllTextAtomic(state.path, ToJson(state.values));
    return !state.unsaved;
}

void Store(std::string_view key, Value value) {
    PrefsState& state = Loaded();
    const auto found = state.values.find(key);
    // Comparing variants includes the type, so storing int 1 over float 1.0 is a change, while
    // repeating the same value costs no disk write.
    if (found != state.values.end() && found->second == value) return;
    state.values.insert_or_assign(std::string(key), std::move(value));
    Persist(state);
}

// Null for a missing key and also for one stored with another type, so GetFloat on a key set by
// SetInt returns the default. The pointer refers into the map; the getters copy the value at once.
template <typename T>
const T* Find(std::string_view key) {
    const Values& values = Loaded().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}
}  // namespace

void Prefs::SetInt(std::string_view key, int value) {
    Store(key, value);
}
int Prefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
    // JsonWriter writes NaN and infinities as null, which ReadValue refuses for a float; one such
    // value would make the whole file count as damaged at the next load.
    if (!std::isfinite(value)) {
        Log::Error(fmt::format("Prefs: '{}' cannot hold {}; only finite floats are stored", key, value));
        return;
    }
    Store(key, value);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

// True whatever the type, so a getter of another type may still return its default.
bool Prefs::HasKey(std::string_view key) {
    return Loaded().values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    PrefsState& state = Loaded();
    const auto found = state.values.find(key);
    if (found == state.values.end()) return;
    state.values.erase(found);
    Persist(state);
}

void Prefs::DeleteAll() {
    PrefsState& state = Loaded();
    // An empty map can still be unsaved when an earlier write failed and the file holds old keys;
    // in that case it is written again.
    if (state.values.empty() && !state.unsaved) return;
    state.values.clear();
    Persist(state);
}

bool Prefs::Save() {
    PrefsState& state = Loaded();
    // True without touching the disk when nothing is waiting.
    return !state.unsaved || Persist(state);
}

void Prefs::Reset() {
    // Drops the values in memory without saving them; the next access determines the path and
    // loads the file anew.
    State() = PrefsState{};
}

}  // namespace Engine
