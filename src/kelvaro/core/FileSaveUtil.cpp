/*
 * Maps a file name and a Format to a path in the persistent data folder and moves whole texts
 * between memory and that path, coding them on the way. The bool overloads only build a Format and
 * pass on to the Format ones. Loading is layered: Load keeps the text of Read, Read finds the path
 * for ReadPath, and ReadPath sorts the outcome into a ReadState. Nothing is remembered between
 * calls.
 */
#include "kelvaro/core/FileSaveUtil.h"

#include <optional>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "kelvaro/core/ExtensionMethod.h"

namespace Kelvaro::Core {

namespace {
// A failure line: the message, a blank line, then where it happened.
void LogSaveFailure(const std::filesystem::path& path) {
    Engine::Log::Error(
        fmt::format("[FileSaveUtil - Save] cannot write '{}'; the previous file is kept\n\nat "
                    "Kelvaro.Core.FileSaveUtil.Save",
                    path.string()));
}

void LogLoadFailure(std::string_view message) {
    Engine::Log::Message(
        fmt::format("[FileSaveUtil - Load] {}\n\nat Kelvaro.Core.FileSaveUtil.Load", message));
}
}  // namespace

FileSaveUtil::Format FileSaveUtil::FormatOf(bool useEncodeFileName, bool useEncodeData) {
    return {useEncodeFileName ? Coding::Base64 : Coding::Plain,
            useEncodeData ? Coding::Base64 : Coding::Plain};
}

std::string FileSaveUtil::DiskName(std::string_view fileName, Format format) {
    return format.name == Coding::Base64 ? ExtensionMethod::EncodeToBase64(fileName) : std::string(fileName);
}

std::filesystem::path FileSaveUtil::PathOf(std::string_view fileName, Format format) {
    return Engine::Application::PersistentDataPath() + "/" + DiskName(fileName, format);
}

bool FileSaveUtil::Save(std::string_view fileName, std::string_view data, bool useEncodeFileName,
                        bool useEncodeData) {
    return Save(fileName, data, FormatOf(useEncodeFileName, useEncodeData));
}

bool FileSaveUtil::Save(std::string_view fileName, std::string_view data, Format format) {
    if (fileName.empty()) {
        Engine::Log::Error("[Kelvaro.Core.FileSaveUtil.Save] 파일명이 비어있습니다.");
        return false;
    }
    // An empty text is only warned about; the write still goes ahead and leaves an empty file.
    if (data.empty()) Engine::Log::Warning("[Kelvaro.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
    const std::filesystem::path path = PathOf(fileName, format);
    // These are the exact bytes meant for the disk. The check after a failed write compares the
    // file with them, not with `data`.
    const std::string text =
        format.data == Coding::Base64 ? ExtensionMethod::EncodeToBase64(data) : std::string(data);
    if (Engine::Files::WriteAllTextAtomic(path, text)) return true;
    // A failed folder flush still replaced the file; only the earlier steps keep the old one.
    if (Engine::Files::ReadAllText(path) == text) return true;
    LogSaveFailure(path);
    return false;
}

std::string FileSaveUtil::Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
    return Load(fileName, FormatOf(useEncodeFileName, useEncodeData));
}

std::string FileSaveUtil::Load(std::string_view fileName, Format format) {
    ReadResult result = Read(fileName, format);
    // Missing and Unreadable both end as the empty text, the same as a file that holds nothing; a
    // caller that must tell them apart uses Read.
    return result.state == ReadState::Read ? std::move(result.text) : std::string();
}

FileSaveUtil::ReadResult FileSaveUtil::Read(std::string_view fileName, Format format) {
    if (fileName.empty()) {
        Engine::Log::Message("[Kelvaro.Core.FileSaveUtil.Load] 파일명이 비어있습니다.");
        // The default result has the state Missing, so an empty name looks like a file that is not
        // there.
        return {};
    }
    return ReadPath(PathOf(fileName, format), format);
}

FileSaveUtil::ReadResult FileSaveUtil::ReadPath(const std::filesystem::path& path, Format format) {
    std::error_code error;
    // With an error code this overload does not throw. A path that cannot be examined gets the
    // type `none`, which falls to the Unreadable branch below, not to Missing. Links are followed,
    // so a link to a regular file passes.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    // A folder or a pipe where the file belongs is damage too: it must be moved aside, or every
    // later save of the file would fail on it (and reading a pipe would wait for a writer).
    if (status.type() != std::filesystem::file_type::regular) {
        LogLoadFailure(fmt::format("'{}' is not a regular file", path.string()));
        return {ReadState::Unreadable, {}, {}};
    }
    std::optional<std::string> text = Engine::Files::ReadAllText(path);
    if (!text) {
        LogLoadFailure(fmt::format("cannot read '{}'", path.string()));
        return {ReadState::Unreadable, {}, {}};
    }
    // Braced initialisers run from left to right, so the copy for `text` is made before the move
    // into `stored` empties the source.
    if (format.data == Coding::Plain) return {ReadState::Read, *text, std::move(*text)};
    std::optional<std::string> decoded = ExtensionMethod::DecodeFromBase64(*text);
    if (!decoded) {
        LogLoadFailure(fmt::format("'{}' is not a valid Base-64 text", path.string()));
        return {ReadState::Unreadable, {}, {}};
    }
    // The undecoded text goes along because the digest covers the bytes on disk: for the text "A"
    // (bytes 41 00), `text` is "A" and `stored` is "QQA=".
    return {ReadState::Read, std::move(*decoded), std::move(*text)};
}

}  // namespace Kelvaro::Core
