#include "app/LaunchOptions.h"

#include <charconv>
#include <limits>

namespace App {

namespace {
template <typename Number>
bool ParseNumber(const std::string& text, Number& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end;
}

// Takes the value that follows a flag; false when there is none.
bool TakeValue(const std::vector<std::string>& arguments, std::size_t& index, std::string& value) {
    if (index + 1 >= arguments.size()) return false;
    value = arguments[++index];
    return true;
}
}  // namespace

ParseResult ParseLaunchOptions(const std::vector<std::string>& arguments) {
    ParseResult result;
    LaunchOptions& options = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        std::string value;
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else if (flag == "--auto") {
            options.autoPlay = true;
        } else if (flag == "--check-save") {
            options.checkSave = true;
        } else if (flag == "--frames") {
            std::int64_t frames = 0;
            if (!TakeValue(arguments, i, value) || !ParseNumber(value, frames) || frames < 0) {
                result.error = "--frames needs a whole number of frames, 0 or more";
                return result;
            }
            options.frames = frames;
        } else if (flag == "--seed") {
            std::uint32_t seed = 0;
            if (!TakeValue(arguments, i, value) || !ParseNumber(value, seed)) {
                result.error = "--seed needs a whole number from 0 to " +
                               std::to_string(std::numeric_limits<std::uint32_t>::max());
                return result;
            }
            options.seed = seed;
            options.seedGiven = true;
        } else if (flag == "--data-dir") {
            if (!TakeValue(arguments, i, options.dataDir) || options.dataDir.empty()) {
                result.error = "--data-dir needs a folder";
                return result;
            }
        } else if (flag == "--resources") {
            if (!TakeValue(arguments, i, options.resourcesDir) || options.resourcesDir.empty()) {
                result.error = "--resources needs a folder";
                return result;
            }
        } else if (flag == "--fixed-step") {
            options.fixedStep = true;
        } else if (flag == "--screenshot") {
            if (!TakeValue(arguments, i, options.screenshotPath) || options.screenshotPath.empty()) {
                result.error = "--screenshot needs a file name";
                return result;
            }
        } else if (flag == "--screenshot-frame") {
            if (!TakeValue(arguments, i, value) || !ParseNumber(value, options.screenshotFrame) ||
                options.screenshotFrame < 1) {
                result.error = "--screenshot-frame needs a frame number, 1 or more";
                return result;
            }
        } else if (flag == "--scene") {
            int scene = 0;
            if (!TakeValue(arguments, i, value) || !ParseNumber(value, scene) || scene < 0) {
                result.error = "--scene needs a build index, 0 or more";
                return result;
            }
            options.scene = scene;
        } else {
            result.error = "unknown option: " + flag;
            return result;
        }
    }
    // The null backend draws nothing, so there would be no picture to save.
    if (options.headless && !options.screenshotPath.empty())
        result.error = "--screenshot needs the window; it cannot be used with --headless";
    return result;
}

std::string UsageText() {
    return "usage: dunvarra [options]\n"
           "  (no options)        play in a window\n"
           "  --headless          run without a window on the fixed-step clock\n"
           "  --frames N          stop after N frames, as if the game were quit\n"
           "  --fixed-step        play the window on the fixed-step clock (1/60 s a frame)\n"
           "  --screenshot PATH   save a frame of the window as a PNG file\n"
           "  --screenshot-frame K  the frame to save, counted from 1 (default 1)\n"
           "  --scene N           start in the scene with build index N (default 0)\n"
           "  --seed S            seed the random source with S\n"
           "  --data-dir DIR      keep saves and settings in DIR\n"
           "  --resources DIR     read shipped resources from DIR\n"
           "  --auto              let the game play itself\n"
           "  --check-save        inspect the save files (writing nothing), print a JSON report;\n"
           "                      exit status 1 when a section file is damaged\n"
           "  --version           print the version\n"
           "  --help              print this text\n"
           "Every run prints a one-line JSON report as its last line.\n"
           "SDL_VIDEODRIVER=offscreen draws the window without a display.\n";
}

}  // namespace App
