/*
 * Checks when an image's mesh is rebuilt and what a mesh effect can do to it. A small effect edits
 * the generated vertices and indices in place, and the tests compare the result with a mesh taken
 * beforehand. Changes mark the graphic dirty and raise its version; asking for the mesh does the
 * building and clears the mark, so the order of reads and setters matters.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshModifier.h"

using namespace Engine;
using namespace Engine::UI;
using UiTestSupport::UiFixture;

namespace {

// Moves every vertex and tints the top ones, as a gradient or a flip would.
class Shift final : public BaseMeshEffect {
public:
    void SetOffset(Vector3 offset) {
        _offset = offset;
        // The offset is read only in ModifyMesh, so a changed value needs a redraw request to
        // show.
        RedrawGraphic();
    }
    void ModifyMesh(VertexHelper& mesh) override {
        for (UIVertex& vertex : mesh.Vertices()) {
            vertex.position += _offset;
            // The position is already shifted, so comparing with the offset asks whether the
            // vertex was above zero before. For a 100-high image that picks y = 50 and leaves y =
            // -50.
            if (vertex.position.y > _offset.y) vertex.color = Color::Red();
        }
        std::reverse(mesh.Indices().begin(), mesh.Indices().end());
    }

private:
    Vector3 _offset{0.0f};
};

using MeshModifierTest = UiFixture;

TEST_F(MeshModifierTest, ModifiersChangeTheMeshInTheAfterUpdatePass) {
    auto& image = MakeWidget<Image>("Image", Root(), {540.0f, 960.0f}, {100.0f, 100.0f});
    RunFrame();
    // A copy, since the image's own mesh is rebuilt later.
    const VertexHelper original = image.Mesh();
    ASSERT_EQ(original.CurrentVertCount(), 4);

    auto& shift = image.GetGameObject().AddComponent<Shift>();
    shift.SetOffset({10.0f, 0.0f, 0.0f});
    EXPECT_TRUE(image.IsVerticesDirty()) << "waits for the pass";
    RunFrame();
    const auto& vertices = image.Mesh().Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i)
        EXPECT_EQ(vertices[i].position, original.Vertices()[i].position + Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(vertices[1].color, Color::Red()) << "top-left tinted";
    EXPECT_EQ(vertices[0].color, Color::White());
    EXPECT_EQ(image.Mesh().Indices().front(), original.Indices().back());

    const auto version = image.MeshVersion();
    RunFrame();
    EXPECT_EQ(image.MeshVersion(), version) << "nothing dirty, nothing rebuilt";

    shift.SetEnabled(false);
    RunFrame();
    EXPECT_EQ(image.Mesh().Vertices()[0].position, original.Vertices()[0].position)
        << "switching it off restores";
}

TEST_F(MeshModifierTest, MeshesAreBuiltOnlyWhenAskedForAndVersionsCountChangesOnce) {
    auto& image = MakeWidget<Image>("Image", Root(), {540.0f, 960.0f}, {100.0f, 100.0f});
    RunFrame();
    EXPECT_TRUE(image.IsVerticesDirty()) << "a frame builds no mesh";
    // Asking for the mesh is what builds it and clears the mark checked next.
    ASSERT_EQ(image.Mesh().CurrentVertCount(), 4);
    EXPECT_FALSE(image.IsVerticesDirty());
    const auto version = image.MeshVersion();
    EXPECT_NE(version, 0u);

    image.SetColor(Color::Blue());
    image.SetFillAmount(0.5f);
    image.GetRectTransform()->SetSizeDelta({50.0f, 50.0f});
    EXPECT_EQ(image.MeshVersion(), version + 1) << "three changes before a build count once";
    RunFrame();
    EXPECT_TRUE(image.IsVerticesDirty());
    EXPECT_EQ(image.Mesh().Vertices()[0].color, Color::Blue());
    EXPECT_EQ(image.MeshVersion(), version + 1) << "building is no change";

    // The last build cleared the mark, so switching off and recolouring together add exactly one.
    image.GetGameObject().SetActive(false);
    image.SetColor(Color::Green());
    EXPECT_EQ(image.MeshVersion(), version + 2) << "an inactive graphic still tells its change";
    image.GetGameObject().SetActive(true);
    RunFrame();
    EXPECT_EQ(image.Mesh().Vertices()[0].color, Color::Green());
}

}  // namespace
