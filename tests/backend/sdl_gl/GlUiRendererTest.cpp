/*
 * Lays out small interfaces on canvases, draws them offscreen and checks both the pixels and the
 * renderer's own frame counters. Most tests build widgets with MakeRect and MakeImage, capture,
 * then sample single points with At or tally an area with Count. Positions are in screen pixels
 * from the bottom-left, and a child's are measured from its parent's bottom-left corner.
 * LastFrame() describes the newest frame, so the counters are read straight after the capture they
 * belong to, before another one replaces them.
 */
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/sdl_gl/UiOffscreenFixture.h"
#include "content/SpriteArt.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

using namespace Engine;
using namespace Engine::UI;
using SdlGlBackend::CapturedImage;
using Pixel = std::array<std::uint8_t, 3>;

namespace {

using UiRenderTest = TestSupport::UiOffscreenFixture;
using TestSupport::MakeCanvas;
using TestSupport::MakeRect;

// Screen pixels with the origin at the bottom-left, as the interface places things.
Pixel At(const CapturedImage& image, int x, int y) {
    // Image rows run from the top down, so y 0 maps to the last row, height - 1.
    return image.Pixel(x, image.height - 1 - y);
}

void ExpectPixelNear(const Pixel& actual, const Pixel& expected, const std::string& what, int tolerance = 3) {
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(actual[channel], expected[channel], tolerance) << what << " channel " << channel;
}

// Pixels of a screen rectangle for which `test` holds.
int Count(const CapturedImage& image, const Rect& area, const std::function<bool(const Pixel&)>& test) {
    // The lower edges are counted and the upper ones are not, so a rectangle from 220 to 320 spans
    // exactly 100 columns. Areas may reach past the screen, as grown ones can: the bounds are
    // tested before At, and pixels outside are skipped.
    int count = 0;
    for (int y = static_cast<int>(area.YMin()); y < static_cast<int>(area.YMax()); ++y) {
        for (int x = static_cast<int>(area.XMin()); x < static_cast<int>(area.XMax()); ++x) {
            if (x >= 0 && y >= 0 && x < image.width && y < image.height && test(At(image, x, y))) ++count;
        }
    }
    return count;
}

bool IsLit(const Pixel& pixel) {
    // Strictly above 128, so white or a full colour at half strength over black does not count as
    // lit.
    return pixel[0] > 128 || pixel[1] > 128 || pixel[2] > 128;
}

// With no sprite set, the image is a plain block of its colour.
Image& MakeImage(Transform& parent, Vector2 center, Vector2 size, const Color& color) {
    Image& image = TestSupport::MakeRect("IMG", parent, center, size).AddComponent<Image>();
    image.SetColor(color);
    return image;
}

// The glyph box of character `index` of a text, in screen pixels.
Rect GlyphOnScreen(const Text& text, std::size_t index) {
    // The box is in the text's own space, and at() throws if the character has no glyph.
    // Transforming two opposite corners is enough as long as the text is not rotated.
    const Rect& box = text.Glyphs().at(index).box;
    const Matrix4x4 toScreen = text.GetTransform().LocalToWorldMatrix();
    const Vector4 low = toScreen * Vector4(box.XMin(), box.YMin(), 0.0f, 1.0f);
    const Vector4 high = toScreen * Vector4(box.XMax(), box.YMax(), 0.0f, 1.0f);
    return Rect::MinMax(low.x, low.y, high.x, high.y);
}

// Adds the amount on each side, so 200 by 100 grown by 20 becomes 240 by 140.
Rect Grown(const Rect& rect, float amount) {
    return Rect::MinMax(rect.XMin() - amount, rect.YMin() - amount, rect.XMax() + amount,
                        rect.YMax() + amount);
}

TEST_F(UiRenderTest, ImagesShowTheirColourSpriteTintAndInheritedAlpha) {
    // The sprites must be registered before Load can find the circle by its name.
    Content::SpriteArt::RegisterAll();
    Transform& canvas = MakeCanvas();
    MakeImage(canvas, {60, 60}, {80, 80}, Color::Red());
    Image& circle = MakeImage(canvas, {200, 60}, {100, 100}, Color::Blue());
    circle.SetSprite(Sprites::Load(Content::SpriteArt::Circle));
    GameObject& faded = MakeRect("group", canvas, {340, 60}, {80, 80});
    // The group's alpha reaches the child image: white at 0.5 over black gives 128.
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    MakeImage(faded.GetTransform(), {40, 40}, {80, 80}, Color::White());
    // The renderer tint multiplies the image's colour, so white under a green tint shows green.
    MakeImage(canvas, {470, 60}, {80, 80}, Color::White()).SetRendererColor({0, 1, 0, 1});
    MakeImage(canvas, {60, 200}, {80, 80}, Color::Red());
    MakeImage(MakeCanvas(1), {60, 200}, {80, 80}, Color::Blue());  // a later canvas draws on top

    const CapturedImage image = RunAndCapture(2);
    ExpectPixelNear(At(image, 60, 60), {255, 0, 0}, "plain colour");
    // The red block ends at y 100, so this point is five pixels above it.
    ExpectPixelNear(At(image, 60, 105), {0, 0, 0}, "above the plain colour");
    ExpectPixelNear(At(image, 200, 60), {0, 0, 255}, "tinted sprite");
    // Inside the image's square, which starts at 150, 10, but about 66 pixels from its centre
    // while the circle's radius is 50. A plain block would be blue here.
    ExpectPixelNear(At(image, 153, 13), {0, 0, 0}, "corner outside the circle sprite");
    ExpectPixelNear(At(image, 340, 60), {128, 128, 128}, "half the alpha of a canvas group");
    ExpectPixelNear(At(image, 470, 60), {0, 255, 0}, "renderer tint");
    ExpectPixelNear(At(image, 60, 200), {0, 0, 255}, "higher sorting order");
    EXPECT_GT(_ui->LastFrame().graphics, 0);
    // Six images are on screen, so a limit of 3 fails if they stop sharing batches.
    EXPECT_LE(_ui->LastFrame().drawCalls, 3) << "one atlas and the white block batch together";
}

// A clear graphic (a touch area, an open curtain) changes no pixel, so it is not drawn at all; it
// is again once it shows.
TEST_F(UiRenderTest, AClearGraphicIsDrawnOnlyOnceItShows) {
    Transform& canvas = MakeCanvas();
    MakeImage(canvas, {270, 480}, {200, 200}, Color::Blue());
    RunAndCapture(2);
    // The vertex count with the blue image alone, which a clear curtain must leave unchanged.
    const int alone = _ui->LastFrame().vertices;
    Image& curtain = MakeImage(MakeCanvas(1), {270, 480}, {540, 960}, Color{0.0f, 0.0f, 0.0f, 0.0f});
    CapturedImage image = RunAndCapture(1);
    EXPECT_EQ(_ui->LastFrame().vertices, alone);
    ExpectPixelNear(At(image, 270, 480), {0, 0, 255}, "under the clear curtain");
    // Raising the alpha of the same widget must bring it back; half black over blue leaves 128.
    curtain.SetColor(Color{0.0f, 0.0f, 0.0f, 0.5f});
    image = RunAndCapture(1);
    EXPECT_GT(_ui->LastFrame().vertices, alone);
    ExpectPixelNear(At(image, 270, 480), {0, 0, 128}, "under the half-drawn curtain");
}

// Hundreds of widgets come and go (as a fight's numbers and bars do): the kept triangles of the
// ones that stay are packed together once most are gone, and they still draw where and as they
// are, moved or recoloured after the packing.
TEST_F(UiRenderTest, WidgetsThatStayDrawRightAfterMostOthersWent) {
    Transform& canvas = MakeCanvas();
    // 27 cells spaced 20 pixels apart span 540 pixels. The constant Count below hides the function
    // of that name inside this test.
    constexpr int Columns = 27;
    constexpr int Count = 800;
    std::vector<Image*> cells;
    auto centreOf = [](int index) {
        return Vector2{10.0f + 20.0f * static_cast<float>(index % Columns),
                       10.0f + 20.0f * static_cast<float>(index / Columns)};
    };
    for (int i = 0; i < Count; ++i)
        cells.push_back(
            &MakeImage(canvas, centreOf(i), {16, 16}, i % 2 == 0 ? Color::Red() : Color::Green()));
    RunAndCapture(1);
    // Keeps 80 of the 800 cells. Multiples of 10 are even, so the kept cells are red.
    for (int i = 0; i < Count; ++i)
        cells[static_cast<std::size_t>(i)]->GetGameObject().SetActive(i % 10 == 0);
    // These frames are drawn before the changes below, so the recolouring and the move act on
    // triangles that have already been packed.
    RunAndCapture(3);
    cells[10]->SetColor(Color::Blue());
    // Moves cell 20 into the place of cell 21, which is hidden and was green, so red there can
    // come from the moved cell alone.
    cells[20]->GetRectTransform()->SetAnchoredPosition(centreOf(21));
    const CapturedImage image = RunAndCapture(1);
    auto at = [&](int index) {
        const Vector2 centre = centreOf(index);
        return At(image, static_cast<int>(centre.x), static_cast<int>(centre.y));
    };
    ExpectPixelNear(at(0), {255, 0, 0}, "a kept cell");
    ExpectPixelNear(at(1), {0, 0, 0}, "a hidden cell");
    ExpectPixelNear(at(10), {0, 0, 255}, "a cell recoloured after the packing");
    ExpectPixelNear(at(20), {0, 0, 0}, "where the moved cell was");
    ExpectPixelNear(at(21), {255, 0, 0}, "where the moved cell went");
    // Index 790 sits in column 7 of row 29, so its centre is at 150, 590.
    ExpectPixelNear(at(790), {255, 0, 0}, "the last kept cell");
}

TEST_F(UiRenderTest, TextShowsGlyphsInTheirBoxesInTheirTagColours) {
    Transform& canvas = MakeCanvas();
    Text& text = MakeRect("TXT", canvas, {270, 480}, {500, 200}).AddComponent<Text>();
    text.SetFontSize(120.0f);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Color::Green());
    // The tag overrides the text's green for the first W; the second, after the closing tag, keeps
    // it.
    text.SetText("<color=#ff0000>W</color>W");

    const CapturedImage image = RunAndCapture(2);
    // Tags make no glyphs, so two are expected. This must hold before GlyphOnScreen asks for index
    // 1.
    ASSERT_EQ(text.Glyphs().size(), 2u);
    const Rect red = GlyphOnScreen(text, 0);
    const Rect green = GlyphOnScreen(text, 1);
    // The low limit on the other channel leaves out pixels where the two colours mix.
    auto isRed = [](const Pixel& p) { return p[0] > 128 && p[1] < 64; };
    auto isGreen = [](const Pixel& p) { return p[1] > 128 && p[0] < 64; };
    const float boxArea = red.width * red.height;
    // A letter covers part of its box, so a share of 15 percent proves its ink is there without
    // depending on the exact shape of the font.
    EXPECT_GT(Count(image, red, isRed), boxArea * 0.15f);
    EXPECT_GT(Count(image, green, isGreen), boxArea * 0.15f);
    EXPECT_EQ(Count(image, green, isRed), 0);
    const Rect around = Rect::MinMax(0, 0, static_cast<float>(image.width), static_cast<float>(image.height));
    // The two grown boxes may overlap, and lit pixels there are counted twice, so the overlap is
    // subtracted once. The sum then equals the whole screen's count if no ink lies elsewhere. The
    // 2 pixel margin allows for soft glyph edges.
    EXPECT_EQ(Count(image, around, IsLit), Count(image, Grown(red, 2), IsLit) +
                                               Count(image, Grown(green, 2), IsLit) -
                                               Count(image, Grown(red, 2).Intersect(Grown(green, 2)), IsLit))
        << "no ink outside the characters' boxes";
}

TEST_F(UiRenderTest, FilledImagesCoverTheirFillAmount) {
    struct Case {
        const char* what;
        Image::FillMethod method;
        // What the number means depends on the method: 0 is the left for a horizontal fill but the
        // bottom for a radial one.
        int origin;
        float amount;
        float covered;  // of the rectangle
    };
    const Case cases[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, 0, 0.5f, 0.5f},
        {"vertical from the top", Image::FillMethod::Vertical, 1, 0.5f, 0.5f},
        {"radial from the bottom", Image::FillMethod::Radial360, 0, 0.5f, 0.5f},
        {"radial quarter", Image::FillMethod::Radial360, 2, 0.25f, 0.25f},
        {"empty", Image::FillMethod::Horizontal, 0, 0.0f, 0.0f},
    };
    // 200 by 100 pixels, 20000 in all: a half fill should light 10000 and a quarter 5000, give or
    // take the 200 that the 1 percent tolerance allows.
    const Rect area = Rect::MinMax(170, 430, 370, 530);
    for (const Case& c : cases) {
        Image& image = MakeImage(MakeCanvas(), area.Center(), area.Size(), Color::White());
        image.SetType(Image::Type::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        const CapturedImage frame = RunAndCapture(2);
        const float total = area.width * area.height;
        EXPECT_NEAR(Count(frame, area, IsLit), total * c.covered, total * 0.01f) << c.what;
        // Looks at a band of 20 pixels around the image; equal counts mean that nothing lit
        // spilled into it.
        EXPECT_EQ(Count(frame, Grown(area, 20), IsLit), Count(frame, area, IsLit)) << c.what << ": outside";
        // Removes this case's canvas, so its fill does not show beneath the next one.
        World::Reset();
    }
}

TEST_F(UiRenderTest, MaskedChildrenDrawOnlyInsideTheMask) {
    Transform& canvas = MakeCanvas();
    GameObject& viewport = MakeRect("viewport", canvas, {270, 480}, {100, 100});
    viewport.AddComponent<RectMask2D>();
    // Centred in the viewport and 300 wide against its 100, the child overflows the mask by 100
    // pixels on each side.
    MakeImage(viewport.GetTransform(), {50, 50}, {300, 300}, Color::Yellow());
    // The label's centre lies on the viewport's bottom edge, so text is cut by the mask as well as
    // images.
    Text& label = MakeRect("label", viewport.GetTransform(), {50, 0}, {400, 80}).AddComponent<Text>();
    label.SetFontSize(60.0f);
    label.SetColor(Color::Red());
    label.SetText("WWWWWWWW");

    const CapturedImage image = RunAndCapture(2);
    const Rect inside = Rect::MinMax(220, 430, 320, 530);
    const Rect screen = Rect::MinMax(0, 0, static_cast<float>(image.width), static_cast<float>(image.height));
    EXPECT_EQ(Count(image, screen, IsLit), Count(image, inside, IsLit));
    // An exact count, so the mask must cut on whole pixels. Red ink over yellow still counts as
    // lit.
    EXPECT_EQ(Count(image, inside, IsLit), 100 * 100);
    // The label's box ends at y 470, so this point shows the yellow child alone.
    ExpectPixelNear(At(image, 270, 520), {255, 235, 4}, "the child inside the mask");
}

}  // namespace

namespace {

// The interface's triangles are kept between frames: only a changed widget is built again, only
// what differs from the last frame is sent to the GPU, and a fade or a move sends none of a
// widget's vertices (its tint and place go by themselves), while the picture stays the fresh one.
TEST_F(UiRenderTest, OnlyChangedWidgetsAreBuiltAndSent) {
    Transform& canvas = MakeCanvas();
    GameObject& panel = MakeRect("panel", canvas, {270, 480}, {400, 400});
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    Image& backdrop = MakeImage(panel.GetTransform(), {200, 200}, {300, 300}, Color::Blue());
    Text& label = MakeRect("label", panel.GetTransform(), {200, 300}, {380, 80}).AddComponent<Text>();
    label.SetFontSize(50.0f);
    label.SetColor(Color::White());
    label.SetText("HP 100");
    // Lets the first build and upload finish, so the first case really starts from an unchanged
    // interface.
    RunAndCapture(2);
    // The backdrop and the label; the panel holds just a group and draws nothing itself.
    ASSERT_EQ(_ui->LastFrame().graphics, 2);
    // Fewer bytes than the label's own vertices (a quad for each of its six characters).
    const long long lessThanTheLabel = 6 * 4 * static_cast<long long>(sizeof(SdlGlBackend::UiVertex));

    struct Case {
        const char* what;
        std::function<void()> change;
        int built;
        bool sends;
        Pixel centre;  // of the backdrop
        // An upper limit on the bytes sent. Cases that rebuild a widget leave it at the maximum,
        // which makes the check pass for them.
        long long below = std::numeric_limits<long long>::max();
    };
    // The changes add up, as nothing is reset between cases. The fade to 0.5 stays on, so blue
    // reads 128 from then on and the final red reads 128 as well.
    const Case cases[] = {
        {"nothing changed", [] {}, 0, false, {0, 0, 255}},
        {"a fade recolours", [&] { group.SetAlpha(0.5f); }, 0, true, {0, 0, 128}, lessThanTheLabel},
        // A damage number fades this way.
        {"a renderer tint recolours",
         [&] {
             // Tints the label alone, so the sampled backdrop keeps its colour.
             label.SetRendererColor({1.0f, 1.0f, 1.0f, 0.5f});
         },
         0,
         true,
         {0, 0, 128},
         lessThanTheLabel},
        {"a move shifts",
         [&] {
             // Ten pixels to the right still leaves the backdrop, 300 wide, under the sampled
             // point.
             backdrop.GetRectTransform()->SetAnchoredPosition({210, 200});
             label.GetRectTransform()->SetAnchoredPosition({210, 300});
         },
         0,
         true,
         {0, 0, 128},
         lessThanTheLabel},
        {"a new text is laid out again", [&] { label.SetText("HP 99"); }, 1, true, {0, 0, 128}},
        {"a new colour is built again", [&] { backdrop.SetColor(Color::Red()); }, 1, true, {128, 0, 0}},
    };
    for (const Case& c : cases) {
        c.change();
        // One frame per change: a second would find nothing changed, and its counters would
        // replace the ones being checked.
        const CapturedImage image = RunAndCapture(1);
        EXPECT_EQ(_ui->LastFrame().builtGraphics, c.built) << c.what;
        EXPECT_EQ(_ui->LastFrame().uploadedBytes > 0, c.sends) << c.what;
        EXPECT_LT(_ui->LastFrame().uploadedBytes, c.below) << c.what;
        // This point is inside the backdrop and below the label's box, which starts at y 540, so
        // text does not disturb it.
        ExpectPixelNear(At(image, 270, 440), c.centre, c.what);
    }
}

}  // namespace
