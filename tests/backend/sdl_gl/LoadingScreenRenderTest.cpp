#include <sys/wait.h>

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

struct Pixel {
    int r, g, b;
};

// One frame of the real game as a player starts it: the executable in a window without a
// display, on the fixed-step clock, so frame K is the same moment in every run.
class LoadingScreenRenderTest : public testing::Test {
protected:
    // Runs the game up to frame `frame`, saves that frame and returns its report line.
    std::string Shoot(int frame, const fs::path& shot) {
        const fs::path executable =
            fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "dunvarra";
        const std::string command = fmt::format(
            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1 "
            "GALLIUM_DRIVER=llvmpipe ASAN_OPTIONS=detect_leaks=0 '{}' --fixed-step --frames {} --screenshot "
            "'{}' "
            "--screenshot-frame {} --data-dir '{}' 2>/dev/null",
            executable.string(), frame + 1, shot.string(), frame, (_dir.Path() / "data").string());
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string output;
        char buffer[1024];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        EXPECT_EQ(::pclose(pipe), 0) << command;
        return output;
    }

    // The pixel at (x, y) from the top-left corner of a saved frame.
    static Pixel At(const fs::path& shot, int x, int y) {
        int width = 0, height = 0, channels = 0;
        std::unique_ptr<unsigned char, void (*)(void*)> pixels(
            stbi_load(shot.c_str(), &width, &height, &channels, 3), &stbi_image_free);
        if (!pixels || x >= width || y >= height) return {-1, -1, -1};
        const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }

    TestSupport::TempDirectory _dir;
};

TEST_F(LoadingScreenRenderTest, LogoThenGaugeThenTheBattleLane) {
    // The window is 540 x 960. Frame 20: the maker's logo, blue, in the middle of a dark screen.
    const fs::path logo = _dir.Path() / "logo.png";
    EXPECT_NE(Shoot(20, logo).find("\"activeScene\":\"Loading\""), std::string::npos);
    const Pixel centre = At(logo, 170, 480);
    EXPECT_GT(centre.b, 150);
    EXPECT_GT(centre.b, centre.r + 60);
    const Pixel corner = At(logo, 10, 10);
    EXPECT_LT(corner.r + corner.g + corner.b, 120) << "the loading screen is dark";

    // Frame 140: the game scene has loaded under the loading screen, whose gauge is filling.
    const fs::path gauge = _dir.Path() / "gauge.png";
    EXPECT_NE(Shoot(140, gauge).find("\"activeScene\":\"Battle\""), std::string::npos);
    const Pixel fill = At(gauge, 80, 880);
    EXPECT_GT(fill.g, fill.r + 50);
    EXPECT_GT(fill.g, fill.b + 50);
    const Pixel unfilled = At(gauge, 440, 880);
    EXPECT_LT(unfilled.g, 90) << "the gauge is not full yet";

    // Frame 700: the loading screen is gone and the camera has come round from the intro shot to
    // the fight's framing, looking down the green lane, top to bottom (between the menu layer's
    // top bar and menu bar).
    const fs::path lane = _dir.Path() / "lane.png";
    Shoot(700, lane);
    for (const int y : {150, 820}) {
        const Pixel ground = At(lane, 30, y);
        EXPECT_GT(ground.g, ground.r) << y;
        EXPECT_GT(ground.g, ground.b) << y;
    }
}

}  // namespace
