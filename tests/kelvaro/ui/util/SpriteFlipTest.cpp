/*
 * Checks a mesh effect that mirrors an image or lays it on its side inside its own rectangle, by
 * comparing corner positions and triangle indices before and after. Each table case lets the
 * canvas build the plain mesh, adds the effect, updates the canvas again and reads the new mesh. A
 * second test follows the dirty flag through the setters, with a canvas update in between to clear
 * it.
 */
#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "kelvaro/ui/util/SpriteFlip.h"

using namespace Engine;
using namespace Engine::UI;
using Kelvaro::UI::Util::SpriteFlip;
using UiTestSupport::UiFixture;

namespace {

// Every triangle clockwise on screen (y up), as the renderer culls the others.
bool AllClockwise(const VertexHelper& mesh) {
    // The sign of the cross product gives the winding. For (0, 0), (0, 100), (200, 100) it is 0 *
    // 100 - 100 * 200 = -20000, which is negative and so clockwise. A triangle with no area gives
    // 0 and fails too.
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector3 a = v[idx[i]].position;
        const Vector3 ab = v[idx[i + 1]].position - a;
        const Vector3 ac = v[idx[i + 2]].position - a;
        if (ab.x * ac.y - ab.y * ac.x >= 0.0f) return false;
    }
    return true;
}

class SpriteFlipTest : public UiFixture {
protected:
    // A 200 x 100 image; its quad runs bottom-left, top-left, top-right, bottom-right.
    Image& MakeImage(Vector2 pivot) {
        auto& image = MakeWidget<Image>("Picture", Root(), {540.0f, 960.0f}, {200.0f, 100.0f});
        // The pivot is the origin of the vertex positions. With (0, 0) the corners span 0 to 200
        // and 0 to 100; with (0.25, 1) they span -50 to 150 and -100 to 0.
        image.GetRectTransform()->SetPivot(pivot);
        return image;
    }
};

TEST_F(SpriteFlipTest, MirrorsAndTurnsWithinTheRectangleKeepingTheWinding) {
    struct Case {
        const char* label;
        Vector2 pivot;
        bool horizontal, vertical, lay;
        std::array<Vector2, 4> positions;  // where the four corners of the picture end up
        // True when the index list must come out backwards. One mirror flips the winding, two
        // cancel out, and a quarter turn leaves it alone.
        bool reversed;
    };
    // When laying and mirroring combine, the turn comes first. The bottom-left corner turns to
    // (200, 0), and the horizontal mirror then takes it to (0, 0). In the opposite order it would
    // end at (200, 100).
    const Case cases[] = {
        {"horizontal, centred pivot",
         {0.5f, 0.5f},
         true,
         false,
         false,
         {{{100.0f, -50.0f}, {100.0f, 50.0f}, {-100.0f, 50.0f}, {-100.0f, -50.0f}}},
         true},
        {"vertical, corner pivot",
         {0.0f, 0.0f},
         false,
         true,
         false,
         {{{0.0f, 100.0f}, {0.0f, 0.0f}, {200.0f, 0.0f}, {200.0f, 100.0f}}},
         true},
        {"both",
         {0.0f, 0.0f},
         true,
         true,
         false,
         {{{200.0f, 100.0f}, {200.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 100.0f}}},
         false},
        {"laid: a quarter turn counter-clockwise, stretched to fill",
         {0.0f, 0.0f},
         false,
         false,
         true,
         {{{200.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 100.0f}, {200.0f, 100.0f}}},
         false},
        {"laid and mirrored",
         {0.0f, 0.0f},
         true,
         false,
         true,
         {{{0.0f, 0.0f}, {200.0f, 0.0f}, {200.0f, 100.0f}, {0.0f, 100.0f}}},
         true},
        {"off pivot, laid",
         {0.25f, 1.0f},
         false,
         false,
         true,
         {{{150.0f, -100.0f}, {-50.0f, -100.0f}, {-50.0f, 0.0f}, {150.0f, 0.0f}}},
         false},
    };
    for (const Case& c : cases) {
        Image& image = MakeImage(c.pivot);
        UpdateCanvases();
        // Copied by value, since the next canvas update rebuilds the mesh.
        const std::vector<std::uint32_t> before = image.Mesh().Indices();
        image.GetGameObject().AddComponent<SpriteFlip>().Set(c.horizontal, c.vertical, c.lay);
        UpdateCanvases();
        const VertexHelper& mesh = image.Mesh();
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(mesh.Vertices()[i].position.x, c.positions[i].x, 1e-3f)
                << c.label << ", corner " << i;
            EXPECT_NEAR(mesh.Vertices()[i].position.y, c.positions[i].y, 1e-3f)
                << c.label << ", corner " << i;
        }
        // Reading the whole list backwards turns each triangle a, b, c into c, b, a, which
        // reverses its winding, and also swaps the order of the triangles.
        const std::vector<std::uint32_t> reversedBefore(before.rbegin(), before.rend());
        EXPECT_EQ(mesh.Indices(), c.reversed ? reversedBefore : before) << c.label;
        EXPECT_TRUE(AllClockwise(mesh)) << c.label;
        image.GetGameObject().SetActive(false);
    }
}

TEST_F(SpriteFlipTest, FlagSettersRedrawOnlyOnChange) {
    Image& image = MakeImage({0.5f, 0.5f});
    auto& flip = image.GetGameObject().AddComponent<SpriteFlip>();
    UpdateCanvases();
    // A copy again, so that the later meshes can be compared with the unflipped one.
    const VertexHelper plain = image.Mesh();
    // Both flags are already false on a new component, so these calls must leave the mesh that was
    // just built alone.
    flip.SetHorizontal(false);
    flip.SetIsLay(false);
    EXPECT_FALSE(image.IsVerticesDirty()) << "nothing changed";
    flip.SetVertical(true);
    EXPECT_TRUE(image.IsVerticesDirty());
    UpdateCanvases();
    EXPECT_TRUE(flip.Vertical());
    // The vertical mirror moves vertex 0 from y = -50 to y = 50.
    EXPECT_NE(image.Mesh().Vertices()[0].position, plain.Vertices()[0].position);

    flip.Set(false, false);
    EXPECT_TRUE(image.IsVerticesDirty()) << "Set always redraws";
    // Getting the first mesh back exactly shows that the effect starts from a fresh quad on each
    // rebuild and does not flip its own last result.
    UpdateCanvases();
    EXPECT_EQ(image.Mesh().Vertices()[0].position, plain.Vertices()[0].position) << "no flag, no change";
    EXPECT_EQ(image.Mesh().Indices(), plain.Indices());
}

}  // namespace
