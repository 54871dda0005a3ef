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

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

// A saved frame of the game's boss-stage showcase in a window without a display, on the
// fixed-step clock, read back by pixels (from the top-left corner of the 540 x 960 window).
class HudRenderTest : public testing::Test {
protected:
    struct Frame {
        int width = 0, height = 0;
        std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, &stbi_image_free};
        Pixel At(int x, int y) const {
            if (!pixels || x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
            const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
            return {p[0], p[1], p[2]};
        }
    };

    Frame Shoot(int frame) {
        const fs::path executable =
            fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "dunvarra";
        const fs::path shot = _dir.Path() / fmt::format("frame{}.png", frame);
        const std::string command = fmt::format(
            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1 "
            "GALLIUM_DRIVER=llvmpipe ASAN_OPTIONS=detect_leaks=0 '{}' --fixed-step --scene hud-boss-stage "
            "--frames {} --screenshot '{}' --screenshot-frame {} --data-dir '{}' >/dev/null 2>&1",
            executable.string(), frame + 1, shot.string(), frame,
            (_dir.Path() / fmt::format("data{}", frame)).string());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        Frame read;
        int channels = 0;
        read.pixels.reset(stbi_load(shot.c_str(), &read.width, &read.height, &channels, 3));
        EXPECT_NE(read.pixels, nullptr) << shot;
        return read;
    }

    TestSupport::TempDirectory _dir;
};

int Brightness(const Pixel& p) {
    return p.r + p.g + p.b;
}

TEST_F(HudRenderTest, TheCurtainOpensOnTheBossStageAndItsBarShowsTheBossAndItsLimit) {
    // Frame 5: the stage starts behind the black curtain, HUD and all.
    const Frame closed = Shoot(5);
    for (const auto& [x, y] : {std::pair{270, 480}, std::pair{305, 158}, std::pair{40, 940}})
        EXPECT_LT(Brightness(closed.At(x, y)), 10) << x << "," << y << " " << closed.At(x, y);

    // Frame 30: half way through the 0.6 s fade the lane shows through, darkened.
    const Frame opening = Shoot(30);
    // Frame 200: the fight is on and the boss bar is up under the stage track.
    const Frame open = Shoot(200);
    const Pixel lane = open.At(270, 560), dimmed = opening.At(270, 560);
    EXPECT_GT(Brightness(dimmed), 40) << dimmed;
    EXPECT_LT(Brightness(dimmed), Brightness(lane) - 100) << dimmed << " against " << lane;

    // The health fill is red and full; the time fill yellow, nearly full; the face frame gold.
    // The bar hangs under the menus' top bar (60 pixels at this size).
    for (const int x : {200, 305, 420}) {
        const Pixel hp = open.At(x, 210);
        EXPECT_GT(hp.r, 180) << x << " " << hp;
        EXPECT_LT(hp.g, 120) << x << " " << hp;
    }
    const Pixel time = open.At(250, 244);
    EXPECT_GT(time.r, 180) << time;
    EXPECT_GT(time.g, 140) << time;
    EXPECT_LT(time.b, 90) << time;
    const Pixel frame = open.At(103, 250);
    EXPECT_GT(frame.r, 150) << frame;
    EXPECT_GT(frame.g, 110) << frame;
    EXPECT_LT(frame.b, 80) << frame;
}

}  // namespace
