/*
 * Runs the game executable as a child process, has it save one frame as a PNG and checks the
 * colours at a few chosen points. Nothing is shared with the game but the command line, its exit
 * status and the image file. Frame owns the decoded image and answers pixel lookups, so the test
 * loads once and then reads as many points as it needs.
 */
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

// A saved frame, read whole.
struct Frame {
    int width = 0;
    int height = 0;
    // Memory from stbi_load must go back through stbi_image_free, hence the custom deleter.
    std::unique_ptr<unsigned char, void (*)(void*)> rgb{nullptr, &stbi_image_free};

    struct Rgb {
        int r, g, b;
    };
    // The pixel at (x, y) from the top-left corner.
    Rgb operator()(int x, int y) const {
        // A failed load or a point outside the image gives -1, which no real channel value can be.
        if (!rgb || x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
        // Rows are stored top down with three bytes a pixel: at width 540, (18, 885) starts at
        // byte (885 * 540 + 18) * 3 = 1433754.
        const unsigned char* p =
            rgb.get() +
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {p[0], p[1], p[2]};
    }
};

// The stat upgrade page as the game draws it: the "menu-upgrade" scenario in a window without a
// display (540 x 960), on the fixed-step clock, a moment after the page opened.
TEST(MenuPageRenderTest, TheStatPageDrawsItsPanelSlotsAndCloseButton) {
    TestSupport::TempDirectory dir;
    // Found from the test binary's own location, so the working directory does not matter.
    const fs::path executable =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "dunvarra";
    const fs::path shot = dir.Path() / "upgrade.png";
    // Frame 270 needs a run of 271 frames, as counting starts at 0. The quotes keep paths with
    // spaces in one piece.
    const std::string command = fmt::format(
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1 "
        "GALLIUM_DRIVER=llvmpipe ASAN_OPTIONS=detect_leaks=0 '{}' --scene menu-upgrade --fixed-step --frames "
        "271 "
        "--screenshot '{}' --screenshot-frame 270 --data-dir '{}' >/dev/null 2>&1",
        executable.string(), shot.string(), (dir.Path() / "data").string());
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Frame frame;
    int channels = 0;
    // The final 3 asks for RGB whatever the file holds, which the pixel lookup relies on; channels
    // receives the file's own count.
    frame.rgb.reset(stbi_load(shot.c_str(), &frame.width, &frame.height, &channels, 3));
    ASSERT_TRUE(frame.rgb) << shot;

    // The checks compare channels with wide margins instead of exact colours, so slight shading
    // differences do not matter.
    const Frame::Rgb close = frame(18, 885);
    EXPECT_GT(close.r, close.g + 80) << "the red close button covers the stat page's menu button";
    const Frame::Rgb buy = frame(505, 445);
    EXPECT_GT(buy.g, buy.r + 60) << "the first slot's buy button is green";
    EXPECT_GT(buy.g, buy.b + 40);
    const Frame::Rgb panel = frame(270, 845);
    EXPECT_LT(panel.r + panel.g + panel.b, 200) << "the page's dark panel";
    EXPECT_GT(panel.b, panel.r);
    const Frame::Rgb coin = frame(32, 30);
    EXPECT_GT(coin.r, 200) << "the gold counter's coin";
    EXPECT_GT(coin.g, 100);
    EXPECT_LT(coin.b, 120);
}

}  // namespace
