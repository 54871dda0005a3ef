/*
 * Copies the shipped tables into a temporary folder and edits the copies as lists of text lines.
 * Each row edit reads the whole file, finds its row by substring, changes the lines in memory and
 * writes the file back, so successive edits add up and nothing but the files carries state between
 * calls. The search throws before anything is written, so an edit that finds no match leaves the
 * file as it was.
 */
#include "support/ShippedTablesCopy.h"

#include <fstream>
#include <regex>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace TestSupport {

namespace {

// A file that cannot be opened yields no lines, so the row search that follows in each edit
// throws.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Joins the lines back, keeping the JSON valid where a last row or member went away.
std::string JoinLines(std::vector<std::string> lines) {
    // Only a closing bracket in the first column counts as the end. With the last row gone,
    // `{"id": 1},` stands right before `]` and loses its comma. Comparing `i + 1` also keeps an
    // empty list from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const bool closes = !lines[i + 1].empty() && (lines[i + 1][0] == ']' || lines[i + 1][0] == '}');
        if (closes && !lines[i].empty() && lines[i].back() == ',') lines[i].pop_back();
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The first matching line wins, so the text must be specific: `"id": 1` also matches a line
// holding `"id": 10,`.
std::size_t FindRow(const std::vector<std::string>& lines, std::string_view row,
                    const std::filesystem::path& file) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(row) != std::string::npos) return i;
    throw std::runtime_error("no row " + std::string(row) + " in " + file.string());
}

}  // namespace

ShippedTablesCopy::ShippedTablesCopy() {
    const std::filesystem::path target = _dir.Path() / "text" / "statics";
    std::filesystem::create_directories(target);
    for (const auto& entry : std::filesystem::directory_iterator(ShippedRoot() / "text" / "statics"))
        std::filesystem::copy_file(entry.path(), target / entry.path().filename());
}

std::filesystem::path ShippedTablesCopy::ShippedRoot() {
    return std::filesystem::path(DUNVARRA_SOURCE_DIR) / "data";
}

void ShippedTablesCopy::SetField(std::string_view table, std::string_view row, std::string_view field,
                                 std::string_view json) {
    std::vector<std::string> lines = ReadLines(File(table));
    // A reference into `lines`, so the replacement below changes the text that JoinLines puts
    // together.
    std::string& line = lines[FindRow(lines, row, File(table))];
    // A string value (escapes included) or anything up to the next member.
    const std::string pattern = fmt::format(R"("{}": ("(?:[^"\\]|\\.)*"|[^,}}]*))", field);
    // Group 1 is the value alone: in `"Rarity": 0, "Name"` it is `0`. The pattern wants exactly
    // one space after the colon, and an unquoted value ends at the first comma or closing brace,
    // so this suits plain values, not nested arrays or objects.
    const std::regex member(pattern);
    std::smatch match;
    if (!std::regex_search(line, match, member))
        throw std::runtime_error("no field " + std::string(field) + " in row " + std::string(row));
    // `json` goes in verbatim, so a string value must bring its own quotes.
    line.replace(static_cast<std::size_t>(match.position(1)), static_cast<std::size_t>(match.length(1)),
                 json);
    Write(table, JoinLines(lines));
}

void ShippedTablesCopy::RemoveRow(std::string_view table, std::string_view row) {
    std::vector<std::string> lines = ReadLines(File(table));
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(FindRow(lines, row, File(table))));
    Write(table, JoinLines(lines));
}

void ShippedTablesCopy::MoveRowBefore(std::string_view table, std::string_view row, std::string_view before) {
    std::vector<std::string> lines = ReadLines(File(table));
    std::string moved = lines[FindRow(lines, row, File(table))];
    // The last row has no comma but needs one once another row follows it. The row that becomes
    // last loses its comma in JoinLines.
    if (moved.back() != ',') moved += ',';
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(FindRow(lines, row, File(table))));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(FindRow(lines, before, File(table))), moved);
    Write(table, JoinLines(lines));
}

void ShippedTablesCopy::Write(std::string_view table, const std::string& text) {
    WriteFile(File(table), text);
}

// Unlike the row edits, removing a file that does not exist is no error.
void ShippedTablesCopy::RemoveFile(std::string_view table) {
    std::filesystem::remove(File(table));
}

std::filesystem::path ShippedTablesCopy::File(std::string_view table) const {
    const std::string name = table == "versions" ? "versions.json" : std::string(table) + "_1.json";
    return _dir.Path() / "text" / "statics" / name;
}

}  // namespace TestSupport
