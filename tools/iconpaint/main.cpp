// Writes the game's icon as PNG files, one per size, for the desktop's icon theme:
//   iconpaint OUTPUT_FOLDER NAME SIZE...  ->  OUTPUT_FOLDER/SIZExSIZE/apps/NAME.png
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <stb_image_write.h>

#include "content/AppIcon.h"

namespace {
// The whole text must be a number: "48px" stops before the end and an empty string gives an error,
// so both fail. A number outside the range, such as 5000, is still stored in `size`, so use it
// only when this returns true.
bool ReadSize(const char* text, int& size) {
    const std::string value(text);
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    return error == std::errc() && end == value.data() + value.size() && size >= 1 && size <= 4096;
}

bool WriteIcon(const std::filesystem::path& folder, const std::string& name, int size) {
    const std::filesystem::path file =
        folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / (name + ".png");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Test the error code, not the return value: create_directories also returns false when the
    // folder already exists.
    if (error) {
        std::fprintf(stderr, "iconpaint: cannot make %s: %s\n", file.parent_path().c_str(),
                     error.message().c_str());
        return false;
    }
    const Engine::UI::Bitmap icon = Content::PaintAppIcon(size);
    // The bitmap's rows run from the bottom up, a PNG's from the top down.
    stbi_flip_vertically_on_write(1);
    // Four bytes per pixel with no padding between rows, so a 48-pixel icon has a stride of 192
    // bytes.
    if (stbi_write_png(file.c_str(), size, size, 4, icon.Bytes().data(), size * 4) == 0) {
        std::fprintf(stderr, "iconpaint: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: iconpaint OUTPUT_FOLDER NAME SIZE...\n");
        return 2;
    }
    // Sizes are read and written one by one, so "48 0" leaves the 48-pixel icon on disk before
    // exiting with 2.
    for (int i = 3; i < argc; ++i) {
        int size = 0;
        if (!ReadSize(argv[i], size)) {
            std::fprintf(stderr, "iconpaint: '%s' is not a size from 1 to 4096 pixels\n", argv[i]);
            return 2;
        }
        if (!WriteIcon(argv[1], argv[2], size)) return 1;
    }
    return 0;
}
