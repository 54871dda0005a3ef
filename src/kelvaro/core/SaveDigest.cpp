/*
 * Keeps a SHA-256 record in a file beside each save file and compares bytes in memory with it.
 * Record writes the digits, Recorded reads and normalises them, and Verify compares them with a
 * fresh digest; the other methods remove, share or move the record. The class holds no state, so
 * callers must keep file and record in step.
 */
#include "kelvaro/core/SaveDigest.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/io/Sha256.h"

namespace Kelvaro::Core {

namespace {
using Engine::Files;

// The recorded digits in lowercase; nullopt when the record is not one (a crash right after its
// rename can leave it empty).
std::optional<std::string> Recorded(const std::filesystem::path& record) {
    std::optional<std::string> text = Files::ReadAllText(record);
    if (!text) return std::nullopt;
    // Drops the newline that Record appends, which would otherwise make the length 65 instead of
    // 64.
    while (!text->empty() && std::isspace(static_cast<unsigned char>(text->back())))
        text->pop_back();
    if (text->size() != 64 || !std::all_of(text->begin(), text->end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c));
        }))
        return std::nullopt;
    // Verify compares text, so digits written in uppercase have to be brought to one case first.
    std::transform(text->begin(), text->end(), text->begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}
}  // namespace

std::filesystem::path SaveDigest::PathOf(const std::filesystem::path& file) {
    std::filesystem::path record = file;
    // Appends to the whole name and keeps its extension: "a.txt" becomes "a.txt.sha256".
    record += Extension;
    return record;
}

SaveDigest::Check SaveDigest::Verify(const std::filesystem::path& file, std::string_view stored) {
    const std::optional<std::string> recorded = Recorded(PathOf(file));
    if (!recorded) return Check::Missing;
    return *recorded == Engine::Sha256::HexOf(stored) ? Check::Matches : Check::Mismatch;
}

bool SaveDigest::Record(const std::filesystem::path& file, std::string_view stored) {
    return Files::WriteAllTextAtomic(PathOf(file), Engine::Sha256::HexOf(stored) + "\n",
                                     Engine::WriteDurability::LeftToSystem);
}

bool SaveDigest::Forget(const std::filesystem::path& file) {
    return Files::Delete(PathOf(file));
}

bool SaveDigest::CopyRecord(const std::filesystem::path& file, const std::filesystem::path& copy,
                            std::string_view stored) {
    std::error_code error;
    // The link can be shared because Record replaces a record by a rename and does not write into
    // it, so a later record of `file` leaves the copy's unchanged. If linking fails, for example
    // because the target exists, the digest is made anew from `stored`.
    std::filesystem::create_hard_link(PathOf(file), PathOf(copy), error);
    return !error || Record(copy, stored);
}

void SaveDigest::MoveRecord(const std::filesystem::path& file, const std::filesystem::path& moved) {
    if (Files::Exists(PathOf(file))) Files::Move(PathOf(file), PathOf(moved));
}

}  // namespace Kelvaro::Core
