#pragma once

#include <bitset>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "kelvaro/util/CollectionExtensions.h"
#include "kelvaro/util/JsonRows.h"

namespace Kelvaro::Util {

/// The kinds of field a row can fill.
enum class FieldKind { Bool = 0, Int = 1, Long = 2, Float = 3, Text = 4, Enum = 5 };

/// The decodable fields of a type, in declaration order: each one's exact name, its kind and where
/// it lives in the object. It stands in for run-time reflection: a type declares its table once,
/// next to its fields, and rows are matched against it by name.
template <typename T>
class FieldTable {
public:
    /// Reads an enumeration member by its exact name; nullopt when `name` names no member.
    using EnumNames = std::optional<int> (*)(std::string_view name);

    struct EnumMember {
        void (*set)(T& object, int value);
        EnumNames names;
    };

    struct Field {
        Field(std::string_view fieldName, bool T::*target) : name(fieldName), member(target) {}
        Field(std::string_view fieldName, int T::*target) : name(fieldName), member(target) {}
        Field(std::string_view fieldName, std::int64_t T::*target) : name(fieldName), member(target) {}
        Field(std::string_view fieldName, float T::*target) : name(fieldName), member(target) {}
        Field(std::string_view fieldName, std::string T::*target) : name(fieldName), member(target) {}
        Field(std::string_view fieldName, EnumMember target) : name(fieldName), member(target) {}

        FieldKind Kind() const { return static_cast<FieldKind>(member.index()); }

        std::string_view name;
        // The alternatives are in FieldKind order.
        std::variant<bool T::*, int T::*, std::int64_t T::*, float T::*, std::string T::*, EnumMember> member;
    };

    /// An enumeration field: `Member` is a pointer to a member of an enumeration type.
    template <auto Member>
    static Field Enum(std::string_view name, EnumNames names) {
        return Field(name, EnumMember{[](T& object, int value) {
                                          using E = std::remove_reference_t<decltype(object.*Member)>;
                                          object.*Member = static_cast<E>(value);
                                      },
                                      names});
    }

    static constexpr std::size_t MaximumFields = 64;

    /// At most MaximumFields fields; more is a programming error and throws std::length_error.
    explicit FieldTable(std::vector<Field> fields) : _fields(std::move(fields)) {
        if (_fields.size() > MaximumFields) throw std::length_error("FieldTable: too many fields");
    }
    FieldTable(std::initializer_list<Field> fields) : FieldTable(std::vector<Field>(fields)) {}

    const std::vector<Field>& Fields() const { return _fields; }

    /// Fills objects member by member, as a reader meets a row's members: which field each
    /// member's place fills is learnt from the first row and only checked on the next ones, as
    /// table rows nearly always repeat their member names in the same order.
    class Filler {
    public:
        explicit Filler(const FieldTable& table) : _table(&table) {}

        /// The members that follow go into `object`.
        void Begin(T& object) {
            _object = &object;
            _at = 0;
            _filled.reset();
        }

        /// Writes the member's text into the field of its name; a member that names no field is
        /// passed over. Of two members with one name the last one wins.
        void Member(std::string_view name, std::string_view text) {
            const std::size_t at = _at++;
            if (at == _fieldOf.size()) _fieldOf.push_back(NoField);
            std::uint8_t index = _fieldOf[at];
            if (index == NoField || !SameName(_table->_fields[index].name, name)) {
                index = _table->IndexOf(name, at);
                _fieldOf[at] = index;
                if (index == NoField) return;
            }
            _filled.set(index);
            Assign(_table->_fields[index], text, *_object);
        }

        /// Gives every field that no member of this object filled the empty value of its kind.
        void ClearUnfilled() {
            for (std::size_t index = 0; index < _table->_fields.size(); ++index)
                if (!_filled.test(index)) Assign(_table->_fields[index], {}, *_object);
        }

    private:
        static constexpr std::uint8_t NoField = 0xFF;
        const FieldTable* _table;
        T* _object = nullptr;
        std::size_t _at = 0;
        std::vector<std::uint8_t> _fieldOf;  // per member place: its field, or NoField
        std::bitset<MaximumFields> _filled;
    };

    /// Fills every field of `object` from the member of the same name in `row`; a field without a
    /// member gets the empty value of its kind. Members that name no field are ignored.
    void Decode(const JsonRow& row, T& object) const {
        Filler filler(*this);
        filler.Begin(object);
        for (const JsonMember& member : row)
            filler.Member(member.name, member.text);
        filler.ClearUnfilled();
    }

private:
    // Rows usually list their members in the fields' order, so the search starts at the
    // member's own place. 0xFF when no field has the name.
    std::uint8_t IndexOf(std::string_view name, std::size_t hint) const {
        const std::size_t count = _fields.size();
        std::size_t index = hint < count ? hint : 0;
        for (std::size_t step = 0; step < count; ++step) {
            if (SameName(_fields[index].name, name)) return static_cast<std::uint8_t>(index);
            if (++index == count) index = 0;
        }
        return 0xFF;
    }

    // Names are short: a plain loop beats a call into the library's memcmp.
    static bool SameName(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    // Most table integers are a few plain digits; anything else takes the full reader.
    static int ReadInt(std::string_view text) {
        const bool negative = !text.empty() && text.front() == '-';
        const std::size_t first = negative ? 1 : 0;
        if (text.size() <= first || text.size() - first > 9) return CollectionExtensions::IntValue(text, 0);
        int value = 0;
        for (std::size_t i = first; i < text.size(); ++i) {
            const char c = text[i];
            if (c < '0' || c > '9') return CollectionExtensions::IntValue(text, 0);
            value = value * 10 + (c - '0');
        }
        return negative ? -value : value;
    }

    static void Assign(const Field& field, std::string_view text, T& object) {
        std::visit([&](const auto& member) { Assign(member, text, object); }, field.member);
    }
    static void Assign(bool T::*member, std::string_view text, T& object) {
        // "true"/"false" in any letter case; any other text that is not empty counts as true.
        // The reader gives JSON's own words exactly as written, so those skip the full reader.
        if (text == "false") {
            object.*member = false;
            return;
        }
        object.*member = !text.empty() && (text == "true" || CollectionExtensions::BoolValue(text, true));
    }
    static void Assign(int T::*member, std::string_view text, T& object) { object.*member = ReadInt(text); }
    static void Assign(std::int64_t T::*member, std::string_view text, T& object) {
        object.*member = CollectionExtensions::LongValue(text, 0);
    }
    static void Assign(float T::*member, std::string_view text, T& object) {
        // A plain decimal number (what a JSON number is) reads the same through the bare
        // conversion; signs, spaces and the rest take the full reader.
        const std::size_t digit = !text.empty() && text.front() == '-' ? 1 : 0;
        if (text.size() > digit && text[digit] >= '0' && text[digit] <= '9') {
            float value = 0.0f;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error == std::errc{} && end == text.data() + text.size()) {
                object.*member = value;
                return;
            }
        }
        object.*member = CollectionExtensions::FloatValue(text, 0.0f);
    }
    static void Assign(std::string T::*member, std::string_view text, T& object) {
        (object.*member).assign(text);
    }
    static void Assign(const EnumMember& member, std::string_view text, T& object) {
        std::optional<int> value = text.empty() ? std::nullopt : member.names(text);
        member.set(object, value ? *value : CollectionExtensions::IntValue(text, 0));
    }

    std::vector<Field> _fields;
};

}  // namespace Kelvaro::Util
