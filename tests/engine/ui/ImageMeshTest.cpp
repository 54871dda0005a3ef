/*
 * Checks the geometry an image generates for filled, sliced and simple drawing. One 200 x 100
 * image is reconfigured through its setters, and each read of the mesh first runs a canvas update,
 * because the setters take effect when the mesh is rebuilt. Shapes are compared by triangle area
 * together with bounding rectangle, since either alone could match a wrong shape. Texture range
 * and preferred width are checked alongside.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"

using namespace Engine;
using namespace Engine::UI;
using UiTestSupport::UiFixture;

namespace {

// Bounding rectangle of the vertex positions. The bounds start inverted at plus and minus 1e9, so
// an empty mesh yields a meaningless rectangle and callers must rule that out first.
Rect Extent(const VertexHelper& mesh) {
    Vector2 min(1e9f);
    Vector2 max(-1e9f);
    for (const UIVertex& vertex : mesh.Vertices()) {
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    return Rect::MinMax(min.x, min.y, max.x, max.y);
}

// A 200 x 100 image centred on its pivot: its rectangle spans (-100, -50) to (100, 50).
class ImageMeshTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        image = &MakeWidget<Image>("Image", Root(), {540.0f, 960.0f}, {200.0f, 100.0f});
    }

    // Updates before returning, so pending setter changes are in the mesh. The result refers to
    // the image's mesh and changes with the next rebuild, so finish with it before calling this
    // again.
    const VertexHelper& Built() {
        UpdateCanvases();
        return image->Mesh();
    }

    Image* image = nullptr;
};

TEST_F(ImageMeshTest, FilledImagesCoverTheirFillAmount) {
    struct Case {
        const char* label;
        Image::FillMethod method;
        int origin;
        float amount;
        float expectedArea;
        Rect expectedExtent;  // ignored for empty meshes
    };
    // The full area is 200 * 100 = 20000, so a half is 10000 and a quarter 5000. For radial fills,
    // origin 0 is the bottom, 1 the right and 2 the top. A clockwise quarter from the right sweeps
    // down to the bottom, covering x 0 to 100 and y -50 to 0.
    const Case cases[] = {
        {"horizontal empty", Image::FillMethod::Horizontal, 0, 0.0f, 0.0f, {}},
        {"horizontal half from the left",
         Image::FillMethod::Horizontal,
         0,
         0.5f,
         10000.0f,
         {-100, -50, 100, 100}},
        {"horizontal half from the right",
         Image::FillMethod::Horizontal,
         1,
         0.5f,
         10000.0f,
         {0, -50, 100, 100}},
        {"horizontal full", Image::FillMethod::Horizontal, 0, 1.0f, 20000.0f, {-100, -50, 200, 100}},
        {"vertical half from the top", Image::FillMethod::Vertical, 1, 0.5f, 10000.0f, {-100, 0, 200, 50}},
        {"radial empty", Image::FillMethod::Radial360, 0, 0.0f, 0.0f, {}},
        {"radial half from the bottom, clockwise: the left half",
         Image::FillMethod::Radial360,
         0,
         0.5f,
         10000.0f,
         {-100, -50, 100, 100}},
        {"radial half from the top, clockwise: the right half",
         Image::FillMethod::Radial360,
         2,
         0.5f,
         10000.0f,
         {0, -50, 100, 100}},
        {"radial quarter from the right, clockwise: the lower right",
         Image::FillMethod::Radial360,
         1,
         0.25f,
         5000.0f,
         {0, -50, 100, 50}},
        {"radial full", Image::FillMethod::Radial360, 0, 1.0f, 20000.0f, {-100, -50, 200, 100}},
    };
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        const VertexHelper& mesh = Built();
        EXPECT_NEAR(mesh.TriangleArea(), c.expectedArea, 1e-2f) << c.label;
        // An empty fill must produce no vertices at all, and it has no extent to compare.
        if (c.expectedArea == 0.0f) {
            EXPECT_EQ(mesh.CurrentVertCount(), 0) << c.label;
            continue;
        }
        const Rect extent = Extent(mesh);
        EXPECT_NEAR(extent.x, c.expectedExtent.x, 1e-3f) << c.label;
        EXPECT_NEAR(extent.y, c.expectedExtent.y, 1e-3f) << c.label;
        EXPECT_NEAR(extent.width, c.expectedExtent.width, 1e-3f) << c.label;
        EXPECT_NEAR(extent.height, c.expectedExtent.height, 1e-3f) << c.label;
    }
    // Amounts outside 0 to 1 are clamped on the way in.
    image->SetFillAmount(7.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(-1.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
}

TEST_F(ImageMeshTest, FillCropsTheSpriteTextureAndCounterClockwiseMirrors) {
    image->SetSprite(
        Sprites::Register("Textures/Test/Bar", Sprite{"", {64.0f, 16.0f}, {}, {0.5f, 0.0f, 1.0f, 0.5f}}));
    // The name comes from the last part of the registered path.
    EXPECT_EQ(image->GetSprite()->name, "Bar");
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.5f);
    float maxU = 0.0f;
    for (const UIVertex& vertex : Built().Vertices())
        maxU = std::max(maxU, vertex.uv.x);
    // The sprite's u range runs from 0.5 to 1, so half of the fill stops at 0.5 + 0.5 * 0.5 = 0.75
    // and not at 0.5 of the whole texture.
    EXPECT_FLOAT_EQ(maxU, 0.75f) << "half of the sprite's own texture range";

    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(Image::Origin360::Bottom);
    image->SetFillClockwise(false);
    // The same start and amount turned clockwise would cover the left half, so the extent now
    // begins at x = 0.
    EXPECT_NEAR(Extent(Built()).x, 0.0f, 1e-3f) << "from the bottom, counter-clockwise: the right half";
}

TEST_F(ImageMeshTest, SlicedImagesKeepTheirBordersAndPreserveAspectFitsInside) {
    image->SetSprite(
        std::make_shared<const Sprite>(Sprite{"Frame", {40.0f, 40.0f}, {10.0f, 10.0f, 10.0f, 10.0f}}));
    image->SetType(Image::Type::Sliced);
    const VertexHelper& sliced = Built();
    // Three columns by three rows with four vertices to each quad: 36. The area check that follows
    // shows that the pieces add up to the whole image.
    EXPECT_EQ(sliced.CurrentVertCount(), 9 * 4);
    EXPECT_NEAR(sliced.TriangleArea(), 20000.0f, 1e-2f);
    int corners = 0;  // quads that stay 10 x 10 however the image is stretched
    for (int quad = 0; quad < 9; ++quad) {
        const auto& v = sliced.Vertices();
        // Vertices 0 and 2 of a quad are opposite corners, so their difference is its size. With
        // borders of 10 the columns are 10, 180 and 10 wide and the rows 10, 80 and 10 high, which
        // leaves just the four corners at 10 x 10.
        const Vector3 size = v[static_cast<std::size_t>(quad * 4 + 2)].position -
                             v[static_cast<std::size_t>(quad * 4)].position;
        corners += (size.x == 10.0f && size.y == 10.0f) ? 1 : 0;
    }
    EXPECT_EQ(corners, 4);
    image->SetFillCenter(false);
    EXPECT_EQ(Built().CurrentVertCount(), 8 * 4);
    // Left and right borders of 10 each; the middle may shrink to nothing.
    EXPECT_FLOAT_EQ(image->PreferredWidth(), 20.0f) << "a sliced image needs its borders";

    image->SetType(Image::Type::Simple);
    image->SetPreserveAspect(true);
    // The 40 x 40 sprite could grow 5 times in width but 2.5 times in height. The smaller factor
    // wins, giving 100 x 100 centred on the pivot.
    EXPECT_EQ(Extent(Built()), (Rect{-50.0f, -50.0f, 100.0f, 100.0f})) << "a square sprite in a wide box";
    EXPECT_FLOAT_EQ(image->PreferredWidth(), 40.0f);
}

}  // namespace
