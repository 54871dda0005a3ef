/*
 * Draws a normal and a critical damage number over a grey ground and judges the picture by
 * counting pixels of certain colours in areas of the screen. Counting suits moving, soft-edged
 * digits, whose exact pixels are not fixed. The templates must be registered before Number can
 * instantiate them by path.
 */
#include <array>
#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

#include "backend/sdl_gl/UiOffscreenFixture.h"
#include "content/hud/NumbersArt.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace {

using SdlGlBackend::CapturedImage;
using Pixel = std::array<std::uint8_t, 3>;
using DamageNumberRenderTest = TestSupport::UiOffscreenFixture;

// Pixels of a screen rectangle (origin bottom-left) for which `test` holds.
int Count(const CapturedImage& image, const Engine::UI::Rect& area,
          const std::function<bool(const Pixel&)>& test) {
    // Coordinates outside the picture are skipped, so an area may reach past its edges. Image rows
    // run from the top, hence the flip of y.
    int count = 0;
    for (int y = static_cast<int>(area.YMin()); y < static_cast<int>(area.YMax()); ++y)
        for (int x = static_cast<int>(area.XMin()); x < static_cast<int>(area.XMax()); ++x)
            if (x >= 0 && y >= 0 && x < image.width && y < image.height &&
                test(image.Pixel(x, image.height - 1 - y)))
                ++count;
    return count;
}

bool IsWhite(const Pixel& p) {
    return p[0] > 220 && p[1] > 220 && p[2] > 220;
}
// White needs more than 220 in blue and gold less than 110, so no pixel counts as both.
bool IsGold(const Pixel& p) {
    return p[0] > 200 && p[1] > 70 && p[1] < 235 && p[2] < 110;
}
// The shadow over the mid-grey background.
bool IsShadow(const Pixel& p) {
    // The ground is about (115, 140, 115), well above this limit, so bare ground is not taken for
    // shadow.
    return p[0] < 50 && p[1] < 50 && p[2] < 50;
}

void Number(std::string_view path, Engine::Transform& canvas, Engine::Vector2 at) {
    Engine::GameObject* object = Engine::Templates::Instantiate(path, &canvas);
    EXPECT_NE(object, nullptr) << path;
    auto* rect = object->GetComponent<Engine::UI::RectTransform>();
    // Both anchors go to the canvas's bottom-left corner, so that the position set next counts
    // from there.
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetAnchoredPosition(at);
    // Both numbers show the same digits, which makes their ink comparable.
    object->GetComponentInChildren<Engine::UI::Text>()->SetText("1234");
}

TEST_F(DamageNumberRenderTest, ANormalNumberIsWhiteOverItsShadowAndACriticalOneIsBigAndGold) {
    Content::Hud::NumbersArt::RegisterTemplates();
    Engine::Transform& canvas = TestSupport::MakeCanvas();
    // A grey ground, as the lane is neither black nor white.
    TestSupport::MakeWidget<Engine::UI::Image>("Ground", canvas, {270, 480}, {540, 960})
        .SetColor({0.45f, 0.55f, 0.45f, 1.0f});
    Number("Prefabs/UIs/DmgFont", canvas, {150, 700});
    Number("Prefabs/UIs/DmgFont_Critical", canvas, {150, 300});

    const CapturedImage image = RunAndCapture(3);
    // The numbers pop up from their spots and start to rise and drift.
    const auto around = [](float x, float y) {
        // Leaves 140 above but 80 below, as the numbers rise. The areas span y 620 to 840 and 220
        // to 440, so neither counts the other's ink.
        return Engine::UI::Rect::MinMax(x - 150, y - 80, x + 150, y + 140);
    };
    const Engine::UI::Rect normal = around(150, 700), critical = around(150, 300);
    const int normalInk = Count(image, normal, IsWhite);
    EXPECT_GT(normalInk, 300) << "white digits";
    EXPECT_GT(Count(image, normal, IsShadow), 150) << "under a dark shadow";
    EXPECT_EQ(Count(image, normal, IsGold), 0);
    EXPECT_GT(Count(image, critical, IsGold), 2 * normalInk)
        << "the critical one: gold digits on an orange burst";
    // Both areas end at x = 300, so this strip starts 30 pixels clear of them. The ground matches
    // neither condition.
    EXPECT_EQ(Count(image, Engine::UI::Rect::MinMax(330, 0, 540, 960),
                    [](const Pixel& p) { return !IsWhite(p) && (p[0] > 200 || IsShadow(p)); }),
              0)
        << "nothing drawn far from the numbers";
}

}  // namespace
