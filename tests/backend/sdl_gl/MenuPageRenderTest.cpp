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

// A frame of a menu scenario as the game draws it, in a window without a display of the given
// size, on the fixed-step clock.
Frame Shoot(const TestSupport::TempDirectory& dir, const char* scene, const char* size, int at) {
    const fs::path executable =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "dunvarra";
    const fs::path shot = dir.Path() / fmt::format("{}_{}.png", scene, size);
    const std::string command = fmt::format(
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1 "
        "GALLIUM_DRIVER=llvmpipe ASAN_OPTIONS=detect_leaks=0 '{}' --scene {} --window-size {} --fixed-step "
        "--frames {} --screenshot '{}' --screenshot-frame {} --data-dir '{}' >/dev/null 2>&1",
        executable.string(), scene, size, at + 1, shot.string(), at,
        (dir.Path() / fmt::format("data_{}", size)).string());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Frame frame;
    int channels = 0;
    frame.rgb.reset(stbi_load(shot.c_str(), &frame.width, &frame.height, &channels, 3));
    EXPECT_TRUE(frame.rgb) << shot;
    return frame;
}

// The stat upgrade page as the game draws it: the "menu-upgrade" scenario (540 x 960), a moment
// after the page opened.
TEST(MenuPageRenderTest, TheStatPageDrawsItsPanelSlotsAndCloseButton) {
    TestSupport::TempDirectory dir;
    const Frame frame = Shoot(dir, "menu-upgrade", "540x960", 270);
    ASSERT_TRUE(frame.rgb);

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

// The settings popup in a landscape window and a small upright one: the frame fits the window
// (scaled by the shorter side, 1080 units) and its close button is drawn where the layout puts it,
// 80 and 75 units in from the frame's top-right corner.
TEST(MenuPageRenderTest, TheSettingsFitALandscapeAndASmallUprightWindowWithTheCloseButtonInView) {
    struct Case {
        const char* size;
        int closeX, closeY;  // the button's centre, pixels from the top-left corner
        int edge;            // 40 units in pixels: from the centre up to the red above the white cross
    };
    const Case cases[] = {
        // 1280 x 720 is 1920 x 1080 units: the 1670-unit popup shrinks to 1032, 24 from the top.
        {"1280x720", 893, 66, 27},
        // 480 x 800 is 1080 x 1800 units: the popup keeps its 1670 units, 65 from the top.
        {"480x800", 409, 62, 18},
    };
    TestSupport::TempDirectory dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The showcase opens the popup at frame 240.
        const Frame frame = Shoot(dir, "menu-settings", c.size, 245);
        ASSERT_TRUE(frame.rgb);
        const Frame::Rgb close = frame(c.closeX, c.closeY - c.edge);
        EXPECT_GT(close.r, close.g + 80) << "the red close button";
        EXPECT_GT(close.r, close.b + 80);
    }
}

}  // namespace
