/*
 * Loads the static tables and gathers what is wrong with them as a list of problems, each with
 * table, row, field and message. LoadAndCheck runs the load first, since it fills the DataBase
 * that most checks read. CheckLoad then turns logged errors into problems and goes over the
 * version list and the raw text of each table, where rows the store drops can still be seen.
 * CheckTables follows with checks on the loaded rows: named keys, ranges, references, sequences
 * and texts. The checks do not stop at the first finding; they append to the shared _problems
 * list, so their order is the order of the report.
 */
#include "dunvarra/tools/TableChecker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/common/EconomySettings.h"
#include "dunvarra/tools/NamedKeys.h"
#include "dunvarra/tools/TableLoad.h"
#include "engine/io/Log.h"
#include "engine/io/PrintableText.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/EffectInfo.h"
#include "kelvaro/statics/GachaRateInfo.h"
#include "kelvaro/statics/Helper.h"
#include "kelvaro/statics/LevelUpInfo_Summon.h"
#include "kelvaro/statics/Locale.h"
#include "kelvaro/statics/Parser.h"
#include "kelvaro/statics/PowGraphInfo.h"
#include "kelvaro/statics/PowSample.h"
#include "kelvaro/statics/RemoteConfig.h"
#include "kelvaro/statics/SkillInfo.h"
#include "kelvaro/statics/StageBosses.h"
#include "kelvaro/statics/StageHuddleInfo.h"
#include "kelvaro/statics/StageInfo.h"
#include "kelvaro/statics/SummonInfo.h"
#include "kelvaro/statics/UnitInfo.h"
#include "kelvaro/statics/VersionList.h"
#include "kelvaro/statics/WeaponInfo.h"
#include "kelvaro/util/CollectionExtensions.h"
#include "kelvaro/util/JsonRows.h"

namespace Dunvarra::Tools {

namespace {

namespace Statics = Kelvaro::Statics;
using Statics::DataBase;
using TYPE_BY = DataBase::TYPE_BY;

// Rows taken from the key index. Checks on tables whose rows are named by key use this one,
// because they put row->key into the problem.
template <typename T>
std::vector<const T*> ByKey() {
    return DataBase::GetValues<T>(TYPE_BY::KEY);
}

// Rows taken from the id index. CheckIdsRunFromOne and CheckRising compare neighbours in exactly
// the order this returns, so sorting or filtering the result would change what they report.
template <typename T>
std::vector<const T*> ById() {
    return DataBase::GetValues<T>(TYPE_BY::ID);
}

// Gives "id 7" for 7. The word keeps an id apart from a key in the brackets of Problem::Text and
// from the "row 7" form, which is a place in the file.
std::string IdRow(int id) {
    return fmt::format("id {}", id);
}

// A table may be filed by id, by key or by both. The larger index is taken and not the sum, since
// a row with both stands in each: 10 rows under both count as 10, not 20.
template <typename T>
int RowCount() {
    return static_cast<int>(std::max(ById<T>().size(), ByKey<T>().size()));
}

using Kelvaro::Util::FieldKind;

// One field of a record type as the game reads it: the column name to look for and the kind its
// text is parsed as.
struct Column {
    std::string_view name;
    FieldKind kind;
};

// The names are views, so the texts behind T::TypeName and the field list must outlive the record.
// CheckColumns keeps these records in a static, which means for the rest of the program.
struct RecordColumns {
    std::string_view table;
    std::vector<Column> columns;
};

// The columns come from the record type's own field list, the one source for names and kinds, so a
// field added there is checked here without further work.
template <typename T>
RecordColumns ColumnsOf() {
    RecordColumns record{T::TypeName, {}};
    for (const auto& field : T::Fields().Fields())
        record.columns.push_back({field.name, field.Kind()});
    return record;
}

// Carries a set of record types and expands it once per type, so row counts and column lists cover
// the same tables in the same order. A new table is added to AllRecords; without that it is
// missing from Counts and CheckColumns passes over it.
template <typename... T>
struct RecordList {
    static std::vector<TableChecker::Count> Counts() {
        return {TableChecker::Count{T::TypeName, RowCount<T>()}...};
    }
    static std::vector<RecordColumns> Columns() { return {ColumnsOf<T>()...}; }
};

using AllRecords =
    RecordList<Statics::BulletInfo, Statics::EffectInfo, Statics::GachaRateInfo, Statics::LevelUpInfo_Summon,
               Statics::Locale, Statics::PowGraphInfo, Statics::PowSample, Statics::RemoteConfig,
               Statics::SkillInfo, Statics::StageBosses, Statics::StageHuddleInfo, Statics::StageInfo,
               Statics::SummonInfo, Statics::UnitInfo, Statics::WeaponInfo>;

// The match is exact, including case. The pointer leads into record.columns, so it is valid only
// as long as that vector lives and does not grow.
const Column* FindColumn(const RecordColumns& record, std::string_view name) {
    const auto found = std::ranges::find(record.columns, name, &Column::name);
    return found == record.columns.end() ? nullptr : &*found;
}

// The word a header row gives for a column of `kind`.
std::string_view KindWord(FieldKind kind) {
    // Int and Long share one word because a header does not tell the widths apart, and Enum is
    // written as text. There is no default branch, so a compiler can warn when a new kind has no
    // case.
    switch (kind) {
        case FieldKind::Bool:
            return "bool";
        case FieldKind::Int:
        case FieldKind::Long:
            return "int";
        case FieldKind::Float:
            return "float";
        case FieldKind::Text:
        case FieldKind::Enum:
            return "text";
    }
    return "text";
}

// These must stay the same four words that KindWord returns. A word known only there would make
// CheckColumns reject a correct header.
bool IsKindWord(std::string_view word) {
    return word == "int" || word == "float" || word == "bool" || word == "text";
}

// Long texts (a hostile number, a pasted paragraph) are cut so that a problem stays one short line.
std::string Shown(std::string_view text) {
    // The limit counts bytes, not characters. An ASCII text of 50 bytes becomes its first 40
    // followed by "... (50 bytes)"; a text of exactly 40 is shown whole.
    constexpr std::size_t Longest = 40;
    if (text.size() <= Longest) return std::string(text);
    std::size_t cut = Longest;
    // Bytes of the form 10xxxxxx continue a character. If a three-byte character starts at byte
    // 39, byte 40 is such a byte, so the cut moves back to 39 and the whole character is left out.
    // Reading text[cut] is within bounds since the text is longer than 40 bytes here.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a UTF-8 sequence
    return fmt::format("{}... ({} bytes)", text.substr(0, cut), text.size());
}

// What is wrong with `text` as a value of a column of `kind` that the game reads; nullopt when fine.
std::optional<std::string> BrokenValue(FieldKind kind, std::string_view text) {
    namespace Read = Kelvaro::Util::CollectionExtensions;
    // Two fallbacks tell a text of the kind from one that falls back.
    switch (kind) {
        // The text "7" gives 7 with either fallback, so the two reads agree. A text that cannot be
        // read gives 0 and then 1, and the difference marks it. A single read with fallback 0
        // could not tell it from a real "0".
        case FieldKind::Int:
            if (Read::IntValue(text, 0) == Read::IntValue(text, 1)) return std::nullopt;
            return fmt::format("\"{}\" is no integer: the game reads 0", Shown(text));
        case FieldKind::Long:
            if (Read::LongValue(text, 0) == Read::LongValue(text, 1)) return std::nullopt;
            return fmt::format("\"{}\" is no integer: the game reads 0", Shown(text));
        // The method is the same for floats. A text read as NaN would be reported as well, because
        // NaN does not equal itself.
        case FieldKind::Float:
            if (Read::FloatValue(text, 0.0f) == Read::FloatValue(text, 1.0f)) return std::nullopt;
            return fmt::format("\"{}\" is no number: the game reads 0", Shown(text));
        // The value the message names depends on the text: false for an empty one, true for any
        // other that is not understood.
        case FieldKind::Bool:
            if (Read::BoolValue(text, false) == Read::BoolValue(text, true)) return std::nullopt;
            return fmt::format("\"{}\" is neither true nor false: the game reads {}", Shown(text),
                               text.empty() ? "false" : "true");
        // Any text is accepted as a value for these two kinds, so there is nothing to compare.
        case FieldKind::Text:
        case FieldKind::Enum:
            return std::nullopt;
    }
    return std::nullopt;
}

// How a problem names data row `index`: its key, else its id, else its place in the file.
std::string RowName(const Kelvaro::Util::JsonRow& row, std::size_t index) {
    std::string_view key;
    std::optional<std::string_view> id;
    // The whole row is walked because members may come in any order; if a name is repeated, the
    // last one counts.
    for (const Kelvaro::Util::JsonMember& member : row) {
        if (member.name == "key") key = member.text;
        if (member.name == "id") id = member.text;
    }
    if (!key.empty()) return Shown(key);
    // Only an id of 1 or more serves as a name, the same bound CheckRowsReachable uses. A row with
    // id 0 is named by its place instead.
    if (id && Kelvaro::Util::CollectionExtensions::IntValue(*id, 0) >= 1)
        return IdRow(Kelvaro::Util::CollectionExtensions::IntValue(*id, 0));
    // The index counts the header as 0, so the first data row is "row 1".
    return fmt::format("row {}", index);
}

// Whether a column must name a row, or may be left empty.
enum class Reference : unsigned char { Required, Optional };

// What is wrong with a reference from a column to a row of Target; nullopt when it resolves.
template <typename Target>
std::optional<std::string> BrokenReference(const std::string& key, Reference reference) {
    // The empty key is settled before the lookup, since for an optional column it means no
    // reference and not a broken one. The messages begin with a verb because Problem::Text puts
    // the table, row and field in front of them.
    if (key.empty()) {
        if (reference == Reference::Optional) return std::nullopt;
        return fmt::format("is empty: it must name a {} row", Target::TypeName);
    }
    // The answer depends on the target table being in the store. If that table failed to load,
    // every reference to it that is not empty is reported.
    if (DataBase::Get<Target>(key) != nullptr) return std::nullopt;
    return fmt::format("names \"{}\", which is no {} row", key, Target::TypeName);
}

// The game reads a big number with ToBigInt, which logs an error for text that is no number.
bool ReadsAsNumber(std::string_view text) {
    // The lambda holds a reference to this local flag, so the listener must be removed before the
    // function returns. Once set, the flag stays set, even if messages of other types follow the
    // error.
    bool failed = false;
    const Engine::ListenerId listener = Engine::Log::MessageReceived().AddListener(
        [&failed](const std::string&, const std::string&, Engine::LogType type) {
            failed = failed || type == Engine::LogType::Error;
        });
    // The number itself is dropped; only whether an error was logged during the call matters.
    TorvinExtension::ToBigInt(text);
    Engine::Log::MessageReceived().RemoveListener(listener);
    return !failed;
}

// The empty text gets its own message and is tested first, so it never reaches ToBigInt.
std::optional<std::string> BrokenNumber(const std::string& text) {
    if (text.empty()) return "is empty: the game reads 0";
    if (!ReadsAsNumber(text)) return fmt::format("\"{}\" is no table number: the game reads 0", Shown(text));
    return std::nullopt;
}

// An empty text counts as blank too, because nothing is found in it either.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The numbered placeholders of a text as the text lookup reads them: "{{" and "}}" are braces,
// "{n...}" is placeholder n, and any other brace makes the lookup give up formatting.
struct Placeholders {
    // A set, so that order and repetition do not matter: "{1} {0} {0}" and "{0} {1}" compare
    // equal, as a translation may move or repeat a placeholder.
    std::set<std::size_t> indices;
    bool malformed = false;
};

// One pass from left to right. In "{0:N0} {{x}}" the first brace closes at position 5 and gives
// index 0, and the two doubled braces are skipped, so the result is {0} and not malformed. A bad
// brace sets the flag but does not end the scan, so the remaining placeholders are still
// collected.
Placeholders ScanPlaceholders(std::string_view text) {
    Placeholders found;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        // Doubled braces must be tested before single ones, or "{{" would be taken for the start
        // of a placeholder. In "}}}" the first two form a pair and the third stands alone, which
        // is malformed.
        if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
            at += 2;
            continue;
        }
        if (c == '}') found.malformed = true;
        if (c != '{') {
            ++at;
            continue;
        }
        // When there is no closing brace, close is npos, the largest value. The digit loop is then
        // bounded by text.size(), which is why it tests both.
        const std::size_t close = text.find('}', at);
        std::size_t digit = at + 1;
        std::size_t index = 0;
        // The limit on index keeps a long run of digits from overflowing. Once the value passes
        // 1000000 the loop stops, so it can reach 10000009 at most; the digits left over are
        // skipped together with the rest of the placeholder.
        while (digit < close && digit < text.size() && text[digit] >= '0' && text[digit] <= '9' &&
               index <= 1000000)
            index = index * 10 + static_cast<std::size_t>(text[digit++] - '0');
        // Covers an open brace that is never closed, and one with no digit right after it, such as
        // "{}" or "{name}". Only the brace itself is stepped over, so in "{x {0}" the later {0} is
        // still found.
        if (close == std::string_view::npos || digit == at + 1) {
            found.malformed = true;
            ++at;
            continue;
        }
        found.indices.insert(index);
        // Whatever stands between the number and the closing brace, such as ":N0", is skipped and
        // does not take part in the comparison between languages.
        at = close + 1;
    }
    return found;
}

// For the indices 0 and 2 this gives "{0} {2}". In the format string the doubled braces print one
// brace each, and the placeholder between them takes the index.
std::string Listed(const std::set<std::size_t>& indices) {
    if (indices.empty()) return "none";
    std::string text;
    for (std::size_t index : indices)
        text += fmt::format("{}{{{}}}", text.empty() ? "" : " ", index);
    return text;
}

// The language columns of Locale: its text fields after the index columns.
std::vector<std::pair<std::string_view, std::string Statics::Locale::*>> Languages() {
    std::vector<std::pair<std::string_view, std::string Statics::Locale::*>> languages;
    for (const auto& field : Statics::Locale::Fields().Fields()) {
        // Each field holds a pointer to a member of one of several types, and get_if yields null
        // for those that are no std::string, which drops the numeric columns. The key is a string
        // as well, so it is excluded by name.
        const auto* member = std::get_if<std::string Statics::Locale::*>(&field.member);
        if (member != nullptr && field.name != "key") languages.emplace_back(field.name, *member);
    }
    return languages;
}

// Walks the bullets that a bullet spawns (on a hit, at the end of its life) and reports each loop
// once, at the reference that closes it.
class BulletLoops {
public:
    using Report = std::function<void(const Statics::BulletInfo&, std::string_view field, std::string)>;

    // The report function is called in the middle of the walk, so whatever it captures must live
    // as long as this object is used.
    explicit BulletLoops(Report report) : _report(std::move(report)) {}

    // A depth-first walk. The bullet is marked Open and put on the path before its references are
    // followed, so that a way back to it is recognised, and marked Done after both are finished. A
    // bullet already Open or Done returns at once, which bounds the recursion by the number of
    // bullets and keeps a loop from being reported again from another start.
    void Visit(const Statics::BulletInfo& bullet) {
        if (_marks[bullet.key] != Mark::Unseen) return;
        _marks[bullet.key] = Mark::Open;
        _path.push_back(bullet.key);
        Follow(bullet, "HitBullet", bullet.HitBullet);
        Follow(bullet, "LifeTimeDeadBullet", bullet.LifeTimeDeadBullet);
        _path.pop_back();
        _marks[bullet.key] = Mark::Done;
    }

private:
    // Unseen must stay first: _marks[key] creates a missing entry with the value zero, which has
    // to mean Unseen. Open means on the current path, Done means fully followed.
    enum class Mark { Unseen, Open, Done };

    // An empty key or one without a row ends the chain quietly; the reference check in
    // CheckBulletChains has already reported the missing row.
    void Follow(const Statics::BulletInfo& bullet, std::string_view field, const std::string& key) {
        const Statics::BulletInfo* next = key.empty() ? nullptr : DataBase::Get<Statics::BulletInfo>(key);
        if (next == nullptr) return;
        // Only an Open bullet closes a loop. One that is Done was merely reached by a second way,
        // for instance when two bullets spawn the same third one, and that is allowed.
        if (_marks[next->key] == Mark::Open) {
            std::string chain;
            // The chain starts where the repeated bullet stands on the path, leaving out the
            // bullets that only led to the loop. If R spawns P, P spawns Q and Q spawns P, the
            // problem is filed under Q and reads "P -> Q -> P". A bullet that spawns itself gives
            // "P -> P".
            for (auto at = std::find(_path.begin(), _path.end(), next->key); at != _path.end(); ++at)
                chain += *at + " -> ";
            _report(bullet, field, fmt::format("the chain {}{} never ends", chain, next->key));
            return;
        }
        Visit(*next);
    }

    Report _report;
    std::map<std::string, Mark> _marks;
    std::vector<std::string> _path;
};

}  // namespace

// With table T, row "id 3" and field "Rate" the line starts "T[id 3].Rate: ". An empty row or
// field is left out together with its brackets or dot.
std::string TableChecker::Problem::Text() const {
    std::string text = table;
    if (!row.empty()) text += "[" + row + "]";
    if (!field.empty()) text += "." + field;
    // Names and values come from the tables: an escape sequence in one must not reach a terminal.
    return Engine::PrintableText(text + ": " + message);
}

TableChecker TableChecker::LoadAndCheck(std::string_view resourceRoot) {
    TableChecker checker;
    const TableLoad load = TableLoad::Run(resourceRoot);
    checker.CheckLoad(load);
    // Without the version list nothing was loaded, and every check would only repeat that.
    if (load.Loaded()) checker.CheckTables();
    return checker;
}

void TableChecker::CheckLoad(const TableLoad& load) {
    // Errors are copied before the test for a loaded version list, so they are reported even when
    // the load got nowhere. One that belongs to no table is filed under "load".
    for (const TableLoad::Error& error : load.Errors())
        Add(error.table.empty() ? "load" : error.table, "", "", "logged while loading: " + error.text);
    if (!load.Loaded()) {
        Add("versions", "", "", "the version list text/statics/versions is missing or is no JSON object");
        return;
    }
    CheckVersionList();
}

// CheckNamedKeys belongs in every run: the setting checks skip a setting without a row because it
// is reported there.
void TableChecker::CheckTables() {
    CheckNamedKeys();
    CheckSettingRanges();
    CheckCardReferences();
    CheckBulletChains();
    CheckPoolPaths();
    CheckSamples();
    CheckGraphs();
    CheckStages();
    CheckRates();
    CheckTexts();
}

// Counts what the store holds at the time of the call, so dropped rows are not included; it needs
// no checker object.
std::vector<TableChecker::Count> TableChecker::Counts() {
    return AllRecords::Counts();
}

// The views are copied into strings, since a problem is kept longer than the row or parsed text
// they point into.
void TableChecker::Add(std::string_view table, std::string_view row, std::string_view field,
                       std::string message) {
    _problems.push_back({std::string(table), std::string(row), std::string(field), std::move(message)});
}

void TableChecker::CheckVersionList() {
    const std::optional<Statics::VersionList> list =
        Statics::VersionList::Read(Statics::Helper::staticVersions());
    if (!list) return;
    const Statics::Parser parser;
    // The list is compared both ways: here each table the parser knows must be listed, and in the
    // next loop each listed name must be a table the parser knows.
    for (std::string_view table : Statics::Parser::TableNames()) {
        const auto listed = std::ranges::find(list->Entries(), table, &Statics::VersionList::Entry::name);
        if (listed == list->Entries().end())
            Add("versions", table, "", "is not listed, so it is never loaded");
    }
    // The three tests build on each other. A file is looked for only under a known name, and its
    // rows are examined only once the text has been read. Version 3 of a table T is expected at
    // text/statics/T_3.
    for (const Statics::VersionList::Entry& entry : list->Entries()) {
        std::string text;
        if (!parser.IsStatic(entry.name))
            Add("versions", entry.name, "", "names no table");
        else if (!Statics::Helper::LoadData(entry.name, entry.version, text))
            Add(entry.name, "", "",
                fmt::format("has no file for its listed version {0} (text/statics/{1}_{0})", entry.version,
                            entry.name));
        else {
            CheckColumns(entry.name, text);
            CheckRowsReachable(entry.name, text);
        }
    }
}

void TableChecker::CheckColumns(std::string_view table, std::string_view text) {
    // Built on the first call and then reused, since the record types do not change while the
    // program runs.
    static const std::vector<RecordColumns> records = AllRecords::Columns();
    const auto record = std::ranges::find(records, table, &RecordColumns::table);
    if (record == records.end()) return;
    // Holds copies of the names, as the parsed row is only at hand during its callback. The
    // std::less<> comparison lets contains take a string view without building a string.
    std::set<std::string, std::less<>> header;
    bool hasHeader = false;
    // Findings are held back until the whole text has been read. Rows can be handed over before a
    // syntax error further on is met, and findings from a broken text would only add noise to the
    // error already logged.
    std::vector<Problem> found;
    const auto add = [&](std::string row, std::string_view field, std::string message) {
        found.push_back({std::string(table), std::move(row), std::string(field), std::move(message)});
    };
    const auto checkHeader = [&](const Kelvaro::Util::JsonRow& row) {
        // One kind word is enough to make row 0 a header. With "int" in one column and a misspelt
        // kind in another it is still taken as a header, and the misspelt column is named by
        // itself.
        hasHeader = std::ranges::any_of(row, [](const auto& member) { return IsKindWord(member.text); });
        if (!hasHeader) {
            add("row 0", "",
                "is no header row (a header gives each column's kind: int, float, bool or text): the loader "
                "takes it for the header and loses the row");
            return;
        }
        for (const Kelvaro::Util::JsonMember& member : row) {
            // The name is remembered before it is judged, unknown ones too, so that an unknown
            // column is reported once at the header and not again for each data row.
            header.emplace(member.name);
            const Column* column = FindColumn(*record, member.name);
            if (column == nullptr)
                add("header", Shown(member.name),
                    fmt::format("is no field of {}: the loader ignores the column", table));
            else if (!IsKindWord(member.text))
                add("header", member.name,
                    fmt::format("\"{}\" is no column kind (int, float, bool or text)", Shown(member.text)));
            else if (member.text != KindWord(column->kind))
                add("header", member.name,
                    fmt::format("is marked {}, but the game reads it as {}", member.text,
                                KindWord(column->kind)));
        }
    };
    // Row 0 is handed over first, so the header names are complete before the first data row is
    // compared with them.
    const auto read =
        Kelvaro::Util::ReadJsonRows(text, [&](std::size_t index, const Kelvaro::Util::JsonRow* row) {
            if (row == nullptr) return;  // the reachability check names it
            if (index == 0) {
                checkHeader(*row);
                return;
            }
            const std::string name = RowName(*row, index);
            for (const Kelvaro::Util::JsonMember& member : *row) {
                // The reachability check already says what an id that is no integer costs.
                if (member.name == "id" && header.contains("id")) continue;
                // Each member is judged by the kind the game reads, not by the one the header
                // claims; a wrong claim has been reported at the header.
                const Column* column = FindColumn(*record, member.name);
                if (column == nullptr) {
                    // A column the header names is reported there, once.
                    if (!header.contains(member.name))
                        add(name, Shown(member.name),
                            fmt::format("is no field of {}: the loader ignores it", table));
                } else if (auto broken = BrokenValue(column->kind, member.text)) {
                    add(name, member.name, std::move(*broken));
                }
            }
        });
    if (!read) return;  // the load already logged the text as broken
    _problems.insert(_problems.end(), found.begin(), found.end());
}

void TableChecker::CheckRowsReachable(std::string_view table, std::string_view text) {
    // The store drops such rows without a word, so only the text shows them.
    std::vector<Problem> found;
    const auto add = [&](std::string row, std::string_view field, std::string message) {
        found.push_back({std::string(table), std::move(row), std::string(field), std::move(message)});
    };
    // Row 0 decides which columns matter: ids are examined only if it has an id column, keys only
    // if it has a key column. A table with both goes through both tests.
    bool byId = false;
    bool byKey = false;
    std::set<int> ids;
    std::set<std::string, std::less<>> keys;
    const auto read =
        Kelvaro::Util::ReadJsonRows(text, [&](std::size_t index, const Kelvaro::Util::JsonRow* row) {
            const std::string at = fmt::format("row {}", index);
            if (row == nullptr) {
                if (index > 0) add(at, "", "is no JSON object: the loader skips it");
                return;
            }
            // Optional, to keep a missing member apart from an empty one. For row 0 only presence
            // counts; for data rows a missing member is treated like an empty one.
            std::optional<std::string_view> id;
            std::optional<std::string_view> key;
            for (const Kelvaro::Util::JsonMember& member : *row) {
                if (member.name == "id") id = member.text;
                if (member.name == "key") key = member.text;
            }
            if (index == 0) {
                byId = id.has_value();
                byKey = key.has_value();
                return;
            }
            if (byId) {
                // A missing, empty or unreadable id becomes 0 and falls under the test for less
                // than 1. Only ids of 1 or more enter the set, so rows without a usable id are not
                // reported as repeats of each other.
                const int value = Kelvaro::Util::CollectionExtensions::IntValue(id.value_or(""), 0);
                if (value < 1)
                    add(at, "id",
                        fmt::format("\"{}\" is no id of 1 or more: no lookup by id finds the row",
                                    id.value_or("")));
                else if (!ids.insert(value).second)
                    add(IdRow(value), "id",
                        fmt::format("comes again in row {}: the later row replaces the earlier", index));
            }
            // Independent of the id test, so one row can give two problems, for instance an id
            // that comes again and an empty key.
            if (byKey) {
                if (key.value_or("").empty())
                    add(at, "key", "is empty: no lookup by key finds the row");
                else if (!keys.emplace(*key).second)
                    add(std::string(*key), "key",
                        fmt::format("comes again in row {}: the later row replaces the earlier", index));
            }
        });
    if (!read) return;  // the load already logged the text as broken
    _problems.insert(_problems.end(), found.begin(), found.end());
}

void TableChecker::CheckNamedKeys() {
    // The lookup goes through the function stored with each list, so this loop needs no record
    // types and covers a new list as soon as AllNamedKeys returns it.
    for (const NamedKeys& named : AllNamedKeys())
        for (std::string_view key : named.keys)
            if (!named.present(key)) Add(named.table, key, "", "is missing: the code names this key");
}

void TableChecker::CheckSettingRanges() {
    using Statics::RemoteConfig;
    namespace Read = Kelvaro::Util::CollectionExtensions;
    for (const RemoteConfig::IntRange& range : RemoteConfig::IntRanges()) {
        const RemoteConfig* setting = DataBase::Get<RemoteConfig>(range.key);
        if (setting == nullptr) continue;  // the named-key check lists it
        // Two fallbacks tell a text that reads as an integer from one that does not.
        const int value = Read::IntValue(setting->value, 0);
        const bool integer = value == Read::IntValue(setting->value, 1);
        // With a range of 1 to 10 the text "12" reads as 12 and is held at 10, so the problem says
        // that 12 is outside 1 to 10 and the game uses 10. A value equal to either end passes.
        const int held = std::clamp(value, range.minimum, range.maximum);
        if (integer && held == value) continue;
        const std::string read = integer
                                     ? std::to_string(value)
                                     : fmt::format("\"{}\" is no integer and reads 0, which", setting->value);
        Add(RemoteConfig::TypeName, range.key, "value",
            fmt::format("{} is outside {} to {} ({}): the game uses {}", read, range.minimum, range.maximum,
                        range.use, held));
    }
    for (const auto& range : Common::EconomySettings::Ranges()) {
        const RemoteConfig* setting = DataBase::Get<RemoteConfig>(range.key);
        if (setting == nullptr) continue;  // the named-key check lists it
        // NaN lies in no range, so one read is enough here: an unreadable text fails the isfinite
        // test below. A fallback of 0 would pass as a real value wherever the range includes 0.
        const float value = Read::FloatValue(setting->value, std::nanf(""));
        if (std::isfinite(value) && value >= range.low && value <= range.high) continue;
        Add(RemoteConfig::TypeName, range.key, "value",
            fmt::format("\"{}\" is not a number from {} to {}: {}", setting->value, range.low, range.high,
                        range.without));
    }
}

void TableChecker::CheckCardReferences() {
    using Statics::WeaponInfo;
    // Each column is paired with its member so that one loop reads the value and also has the name
    // for the report. A further skill column needs its line here to be checked.
    const std::pair<std::string_view, std::string WeaponInfo::*> skillColumns[] = {
        {"BA_Id", &WeaponInfo::BA_Id},
        {"Sk1_Id", &WeaponInfo::Sk1_Id},
        {"Sk2_Id", &WeaponInfo::Sk2_Id},
        {"Sk3_Id", &WeaponInfo::Sk3_Id},
    };
    for (const WeaponInfo* weapon : ByKey<WeaponInfo>())
        for (const auto& [field, member] : skillColumns)
            if (auto broken = BrokenReference<Statics::SkillInfo>(weapon->*member, Reference::Optional))
                Add(WeaponInfo::TypeName, weapon->key, field, std::move(*broken));
    for (const Statics::SummonInfo* summon : ByKey<Statics::SummonInfo>()) {
        // A summon needs a unit, so an empty UnitId is a problem, while an empty SkillId just
        // means no skill.
        if (auto broken = BrokenReference<Statics::UnitInfo>(summon->UnitId, Reference::Required))
            Add(Statics::SummonInfo::TypeName, summon->key, "UnitId", std::move(*broken));
        if (auto broken = BrokenReference<Statics::SkillInfo>(summon->SkillId, Reference::Optional))
            Add(Statics::SummonInfo::TypeName, summon->key, "SkillId", std::move(*broken));
        if (auto broken = BrokenNumber(summon->DPS))
            Add(Statics::SummonInfo::TypeName, summon->key, "DPS", std::move(*broken));
    }
    const std::vector<const Statics::StageBosses*> bosses = ById<Statics::StageBosses>();
    // Collected in the order of the rows and tested as a whole after the loop, because a gap shows
    // only in the sequence.
    std::vector<int> slots;
    for (const Statics::StageBosses* boss : bosses) {
        slots.push_back(boss->id);
        if (auto broken = BrokenReference<Statics::UnitInfo>(boss->UnitId, Reference::Required))
            Add(Statics::StageBosses::TypeName, IdRow(boss->id), "UnitId", std::move(*broken));
    }
    // The boss of a stage is slot (ordinal mod count) + 1: a gap leaves a boss stage without a boss.
    CheckIdsRunFromOne(Statics::StageBosses::TypeName, slots);
}

void TableChecker::CheckBulletChains() {
    using Statics::BulletInfo;
    const std::vector<const BulletInfo*> bullets = ByKey<BulletInfo>();
    for (const BulletInfo* bullet : bullets) {
        // All four references are resolved before any is reported, so one bullet can give up to
        // four problems. The first part of each pair is the column name shown in the report.
        const std::pair<std::string_view, std::optional<std::string>> broken[] = {
            {"HitBullet", BrokenReference<BulletInfo>(bullet->HitBullet, Reference::Optional)},
            {"HitFx", BrokenReference<Statics::EffectInfo>(bullet->HitFx, Reference::Optional)},
            {"LifeTimeDeadBullet",
             BrokenReference<BulletInfo>(bullet->LifeTimeDeadBullet, Reference::Optional)},
            {"StartFx", BrokenReference<Statics::EffectInfo>(bullet->StartFx, Reference::Optional)},
        };
        for (const auto& [field, message] : broken)
            if (message) Add(BulletInfo::TypeName, bullet->key, field, *message);
    }
    // A bullet that spawns itself again, directly or through others, never stops spawning.
    BulletLoops loops([this](const BulletInfo& bullet, std::string_view field, std::string message) {
        Add(BulletInfo::TypeName, bullet.key, field, std::move(message));
    });
    // The walk starts from every bullet, since a loop may not be reachable from the first. Bullets
    // already followed return at once, so this costs little.
    for (const BulletInfo* bullet : bullets)
        loops.Visit(*bullet);
}

void TableChecker::CheckPoolPaths() {
    // The pools instantiate each row's template from this path; the art is filed by key.
    const auto check = [this](std::string_view table, std::string_view folder, const auto& rows) {
        // The comparison is exact, including case: a unit with the key X must have
        // "Prefabs/Units/X". An empty path is reported as well.
        for (const auto* row : rows) {
            const std::string wanted = fmt::format("Prefabs/{}/{}", folder, row->key);
            if (row->PoolPath != wanted)
                Add(table, row->key, "PoolPath", fmt::format("\"{}\" is not \"{}\"", row->PoolPath, wanted));
        }
    };
    check(Statics::UnitInfo::TypeName, "Units", ByKey<Statics::UnitInfo>());
    check(Statics::BulletInfo::TypeName, "Bullets", ByKey<Statics::BulletInfo>());
    check(Statics::EffectInfo::TypeName, "Effects", ByKey<Statics::EffectInfo>());
}

void TableChecker::CheckSamples() {
    std::vector<int> ids;
    for (const Statics::PowSample* sample : ById<Statics::PowSample>()) {
        ids.push_back(sample->id);
        if (auto broken = BrokenNumber(sample->Value))
            Add(Statics::PowSample::TypeName, IdRow(sample->id), "Value", std::move(*broken));
    }
    // The sampler reads samples i and i + 1 without looking for a gap.
    CheckIdsRunFromOne(Statics::PowSample::TypeName, ids);
    using Statics::RemoteConfig;
    // Without samples, or without the setting, there is nothing to compare. This also makes sure
    // that the maximum taken below exists, as dereferencing it for an empty list would be
    // undefined.
    if (ids.empty() || DataBase::Get<RemoteConfig>(RemoteConfig::System_SamplingPowMaxLevel) == nullptr)
        return;
    const int top = RemoteConfig::GetInt(RemoteConfig::System_SamplingPowMaxLevel);
    const int last = *std::ranges::max_element(ids);
    // Both directions count. With samples 1 to 100, a setting of 90 leaves the last ten unused,
    // and one of 110 points at samples that do not exist.
    if (top != last)
        Add(RemoteConfig::TypeName, RemoteConfig::System_SamplingPowMaxLevel, "value",
            fmt::format("{} is not the last PowSample id {}: the sampler interpolates up to this id", top,
                        last));
}

void TableChecker::CheckGraphs() {
    const std::vector<const Statics::PowSample*> samples = ById<Statics::PowSample>();
    // Starts at 0, so when there are no samples at all both ends of every graph are reported as
    // outside.
    int top = 0;
    for (const Statics::PowSample* sample : samples)
        top = std::max(top, sample->id);
    for (const Statics::PowGraphInfo* graph : ByKey<Statics::PowGraphInfo>()) {
        const auto add = [&](std::string_view field, std::string message) {
            Add(Statics::PowGraphInfo::TypeName, graph->key, field, std::move(message));
        };
        if (graph->Sampling_NewTotalLv < 1)
            add("Sampling_NewTotalLv",
                fmt::format("{} maps every level onto one sample; it must be 1 or more",
                            graph->Sampling_NewTotalLv));
        const std::pair<std::string_view, int> ends[] = {{"Sampling_StartLv", graph->Sampling_StartLv},
                                                         {"Sampling_EndLv", graph->Sampling_EndLv}};
        // Both ends are tested by themselves and each is named by its own column. With 100
        // samples, 1 and 100 pass, while 0 and 101 do not.
        for (const auto& [field, sample] : ends)
            if (sample < 1 || sample > top)
                add(field, fmt::format("{} is outside the samples 1 to {}", sample, top));
    }
}

void TableChecker::CheckStages() {
    using Statics::StageInfo;
    // A Step holds a row's id, for naming it, and the value that must rise. For the id column both
    // are the same number.
    std::vector<Step> ids;
    for (const StageInfo* row : ById<StageInfo>()) {
        ids.push_back({row->id, row->id});
        // A stage's row is found by id (GetStageInfo) and by its Stage (the enemy stats).
        if (row->Stage != row->id)
            Add(StageInfo::TypeName, IdRow(row->id), "Stage",
                fmt::format("{} is not the row's id: the rules find a stage's row both ways", row->Stage));
        const std::pair<std::string_view, const std::string*> numbers[] = {
            {"EnemyAtk", &row->EnemyAtk},
            {"EnemyHp", &row->EnemyHp},
            {"TotalDropEXP", &row->TotalDropEXP},
            {"TotalDropGold", &row->TotalDropGold}};
        for (const auto& [field, text] : numbers)
            if (auto broken = BrokenNumber(*text))
                Add(StageInfo::TypeName, IdRow(row->id), field, std::move(*broken));
    }
    // Stage ids need only rise, unlike boss slots and samples, which must run without gaps: 1, 2,
    // 5 passes here.
    CheckRising(StageInfo::TypeName, "id", ids);

    using Statics::StageHuddleInfo;
    std::vector<Step> milestoneIds;
    std::vector<Step> milestones;
    for (const StageHuddleInfo* row : ById<StageHuddleInfo>()) {
        milestoneIds.push_back({row->id, row->id});
        milestones.push_back({row->id, row->Stage});
    }
    CheckRising(StageHuddleInfo::TypeName, "id", milestoneIds);
    CheckRising(StageHuddleInfo::TypeName, "Stage", milestones);
    const std::vector<const StageInfo*> stages = ById<StageInfo>();
    if (milestones.empty() || stages.empty()) return;
    // The last row stands for the highest milestone, which holds as long as the stages rise;
    // CheckRising has just reported any that do not.
    if (milestones.back().value > stages.back()->Stage)
        Add(StageHuddleInfo::TypeName, IdRow(milestones.back().id), "Stage",
            fmt::format("the last milestone {} lies beyond the last StageInfo stage {}: the stages past it "
                        "get placeholder enemies",
                        milestones.back().value, stages.back()->Stage));
}

void TableChecker::CheckRates() {
    using Statics::GachaRateInfo;
    // Rates must fall from row to row, the opposite of CheckRising, and equal ones are reported
    // too: for 60, 30, 30 the third row is named. Rates of 0 or less are reported by themselves in
    // the first loop.
    std::vector<Step> rates;
    for (const GachaRateInfo* row : ById<GachaRateInfo>()) {
        rates.push_back({row->id, row->Rate});
        if (row->Rate <= 0)
            Add(GachaRateInfo::TypeName, IdRow(row->id), "Rate",
                fmt::format("{} is not above 0: the rarity can never be drawn", row->Rate));
    }
    // Each rarity is rarer than the one before it.
    for (std::size_t i = 1; i < rates.size(); ++i)
        if (rates[i].value >= rates[i - 1].value)
            Add(GachaRateInfo::TypeName, IdRow(rates[i].id), "Rate",
                fmt::format("{} is not below {} of the rarity before (id {})", rates[i].value,
                            rates[i - 1].value, rates[i - 1].id));
}

void TableChecker::CheckTexts() {
    const auto languages = Languages();
    for (const Statics::Locale* row : ByKey<Statics::Locale>()) {
        // The English text is the measure for the row and is scanned once, before the loop over
        // the languages, which includes English itself.
        const Placeholders english = ScanPlaceholders(row->en);
        for (const auto& entry : languages) {
            // Named, not a structured binding: clang 14 (the fuzz build) cannot capture those in a lambda.
            const auto& language = entry.first;
            const std::string& text = row->*entry.second;
            const auto add = [&](std::string message) {
                Add(Statics::Locale::TypeName, row->key, language, std::move(message));
            };
            // A blank text is done after this one problem. Going on would also report each of its
            // placeholders as missing.
            if (IsBlank(text)) {
                add("is empty");
                continue;
            }
            const Placeholders found = language == "en" ? english : ScanPlaceholders(text);
            // A brace matters only in a text that is filled in; the lookup then shows it unformatted.
            if (found.malformed && !(found.indices.empty() && english.indices.empty()))
                add("has a brace that is no placeholder: the text would show unformatted");
            // If English has {0} and {1} and a translation only {0}, the problem reads "has the
            // placeholders {0}, en has {0} {1}". Extra placeholders are reported in the same way.
            if (found.indices != english.indices)
                add(fmt::format("has the placeholders {}, en has {}", Listed(found.indices),
                                Listed(english.indices)));
        }
    }
}

// Walks the ids with the next expected number at hand. For 1, 2, 5 it expects 3 at the third row
// and reports that ids 3 to 4 are missing.
void TableChecker::CheckIdsRunFromOne(std::string_view table, const std::vector<int>& ids) {
    int expected = 1;
    for (int id : ids) {
        if (id == expected) {
            ++expected;
        } else if (id > expected) {
            Add(table, IdRow(id), "id",
                id == expected + 1
                    ? fmt::format("follows a gap: id {} is missing", expected)
                    : fmt::format("follows a gap: ids {} to {} are missing", expected, id - 1));
            // Going on from the id that was found reports each gap once. Had expected stayed at 3,
            // the ids after 5 would be reported as well, though they follow each other correctly.
            expected = id + 1;
        } else {
            // Reached by a repeated id or one that goes backwards. The expected number stays as it
            // is, so one stray row does not upset the rows after it.
            Add(table, IdRow(id), "id",
                fmt::format("comes after id {}: ids must run 1, 2, 3, ...", expected - 1));
        }
    }
}

void TableChecker::CheckRising(std::string_view table, std::string_view field,
                               const std::vector<Step>& steps) {
    // Starts at the second row, so an empty list or a single row passes. Each value is compared
    // with its direct neighbour, not with the highest so far: in 10, 30, 20, 25 only 20 is
    // reported. Equal values count as not rising.
    for (std::size_t i = 1; i < steps.size(); ++i)
        if (steps[i].value <= steps[i - 1].value)
            Add(table, IdRow(steps[i].id), field,
                fmt::format("{} is not above {} of the row before (id {})", steps[i].value,
                            steps[i - 1].value, steps[i - 1].id));
}

}  // namespace Dunvarra::Tools
