/*
 * Builds the visible pieces of effects and bullets from the recipe tables and hands their motion
 * to an EffectLook. AddPiece fetches a recipe, adds its shape rows through AddRow, then its
 * patterns through AddPattern, then calls itself for the pieces inside. AddRow collects the nodes
 * it makes in a list that later rows and patterns index as their parent, so this order matters.
 * Flying and rising speeds are distances divided by the look's life time, which therefore has to
 * be above zero.
 */
#include "content/battle/LookRecipes.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "content/battle/EffectLook.h"
#include "content/battle/PieceRecipes.h"
#include "content/battle/ShapeParts.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "engine/Transform.h"

namespace Content::Battle {

using Engine::Color;
using Engine::ShapeKind;
using Engine::ShapeRenderer;
using Engine::Transform;
using Engine::Vector3;

using namespace PieceRecipes;

namespace {
constexpr float GoldenAngle = 2.3999632f;  // radians; spreads burst directions evenly without a draw

ShapeRenderer& Glow(const char* name, Transform& parent, ShapeKind kind, const Vector3& position,
                    const Vector3& size, const Color& color, const Vector3& euler = {}) {
    return AddShape(name, parent, kind, position, size, MakeMaterial(name, color, Engine::Shading::Unlit),
                    euler);
}

// The range, period and velocity keep LookPart's defaults; a caller that needs others sets them
// before AddPart.
LookPart PartOf(ShapeRenderer& shape, LookMotion motion, bool fade) {
    LookPart part;
    part.transform = &shape.GetTransform();
    part.shape = &shape;
    part.motion = motion;
    part.fade = fade;
    return part;
}

// The shape stays null because a node has nothing of its own to fade; shapes under it carry their
// own fading.
LookPart NodePart(Transform& node, LookMotion motion) {
    LookPart part;
    part.transform = &node;
    part.motion = motion;
    return part;
}

void AddArc(EffectLook& look, Transform& root, const PieceSpec& spec, float sweepFrom, float sweepTo) {
    Transform& arc = AddNode("Arc", root).GetTransform();
    constexpr int Segments = 9;
    const float radius = spec.size;
    for (int i = 0; i < Segments; ++i) {
        // Dividing by Segments - 1 puts a segment on both ends: a sweep from -70 to 70 degrees
        // advances by 17.5, with the fifth segment at 0.
        const float f = static_cast<float>(i) / static_cast<float>(Segments - 1);
        const float angle = glm::radians(sweepFrom + (sweepTo - sweepFrom) * f);
        // Thickest in the middle of the swing, thin at the tips.
        const float thickness = 0.05f + 0.12f * std::sin(f * 3.1415927f);
        // Angle 0 lies on +z and 90 degrees on +x, hence sine for x and cosine for z.
        const Vector3 position{radius * std::sin(angle), 0.0f, radius * std::cos(angle)};
        ShapeRenderer& segment =
            Glow("ArcSegment", arc, ShapeKind::Box, position, {radius * 0.4f, thickness, thickness * 1.5f},
                 WithAlpha(spec.color, 0.85f), {0.0f, glm::degrees(angle) + 90.0f, 0.0f});
        look.AddPart(PartOf(segment, LookMotion::Hold, true));
    }
    // The segments themselves only fade. The growth sits on their shared node, so the arc widens
    // about the root as one, from 0.75 to 1.1 times its radius.
    LookPart grow = NodePart(arc, LookMotion::Grow);
    grow.from = 0.75f;
    grow.to = 1.1f;
    look.AddPart(grow);
}

void AddBurst(EffectLook& look, Transform& root, const PieceSpec& spec, int count, float pieceSize,
              float gravity, ShapeKind kind) {
    for (int i = 0; i < count; ++i) {
        const float angle = GoldenAngle * static_cast<float>(i);
        // Scrambles the upward share so that neighbouring sparks differ: with count 10, i = 1
        // gives 0.4 + 0.6 * 0.7 = 0.82. This relies on count not being a multiple of 7; with 7
        // sparks the remainder would be 0 each time.
        const float up = 0.4f + 0.6f * static_cast<float>((i * 7) % count) / static_cast<float>(count);
        ShapeRenderer& spark =
            Glow("Spark", root, kind, {}, Vector3(pieceSize), spec.color,
                 {static_cast<float>(i * 53 % 180), static_cast<float>(i * 97 % 360), 0.0f});
        LookPart part = PartOf(spark, LookMotion::Fly, false);
        // The sideways direction has length 1, so a spark covers `size` sideways in one life: size
        // 2 over 0.5 s gives 4 units/s.
        part.velocity = Vector3{std::cos(angle), up, std::sin(angle)} * (spec.size / look.LifeTime());
        part.gravity = gravity;
        look.AddPart(part);
    }
}

void AddRising(EffectLook& look, Transform& root, const PieceSpec& spec, int count, float pieceSize,
               bool lit) {
    for (int i = 0; i < count; ++i) {
        const float angle = GoldenAngle * static_cast<float>(i);
        // Cycles through three distances from the centre, 0.3, 0.65 and 1.0 of half the size, so
        // the start points fill the disc instead of its rim.
        const float spread = spec.size * 0.5f * (0.3f + 0.7f * static_cast<float>(i % 3) / 2.0f);
        const Vector3 start{spread * std::cos(angle), 0.2f * static_cast<float>(i % 2),
                            spread * std::sin(angle)};
        ShapeRenderer& puff =
            lit ? AddShape("Puff", root, ShapeKind::Sphere, start, Vector3(pieceSize),
                           MakeMaterial("Puff", spec.color))
                : Glow("Glint", root, ShapeKind::Sphere, start, Vector3(pieceSize), spec.color);
        // Lit puffs keep their material's own blending; only glints add their light to what is
        // behind.
        if (!lit) puff.SharedMaterial()->SetBlending(Engine::Blending::Additive);
        LookPart part = PartOf(puff, LookMotion::Rise, true);
        // The climb over a whole life is 1.2, 1.6 or 2.0 world units, whatever the piece's size.
        part.velocity = {0.0f, (1.2f + 0.4f * static_cast<float>(i % 3)) / look.LifeTime(), 0.0f};
        look.AddPart(part);
    }
}

void AddZigzag(EffectLook& look, Transform& root, const PieceSpec& spec) {
    constexpr int Steps = 5;
    const float s = spec.size;
    for (int i = 0; i < Steps; ++i) {
        // Centres of five equal steps: size 2 gives 0.2, 0.6, 1.0, 1.4 and 1.8. Each box is 15%
        // longer than its step, so that neighbours still meet when they lean.
        const float y = s * (static_cast<float>(i) + 0.5f) / Steps;
        const float lean = i % 2 == 0 ? 25.0f : -25.0f;
        look.AddPart(
            PartOf(Glow("Bolt", root, ShapeKind::Box, {i % 2 == 0 ? 0.12f : -0.12f, y, 0.0f},
                        {0.1f, s / Steps * 1.15f, 0.1f}, Shade(spec.color, 1.4f), {0.0f, 0.0f, lean}),
                   LookMotion::Hold, true));
    }
}

// Registers nothing with the look: the stars hold still under `parent`, and circle only if that
// node spins.
void AddCircle(Transform& parent, const PieceSpec& spec, const PatternRow& row) {
    for (int i = 0; i < row.count; ++i) {
        const float angle = glm::radians(360.0f / static_cast<float>(row.count) * static_cast<float>(i));
        Glow("Star", parent, row.kind, {spec.size * std::cos(angle), 0.0f, spec.size * std::sin(angle)},
             Vector3(row.pieceSize.At(spec.size)), spec.color, {45.0f, 0.0f, 45.0f});
    }
}

// A Motion holds no velocity or gravity, so Fly and Rise would stay in place when used in a shape
// row; the patterns fill those in themselves.
LookPart MotionPart(Transform& transform, ShapeRenderer* shape, const Motion& motion) {
    LookPart part;
    part.transform = &transform;
    part.shape = shape;
    part.motion = motion.motion;
    part.fade = motion.fade;
    part.from = motion.from;
    part.to = motion.to;
    part.period = motion.period;
    part.spinDegrees = motion.spinDegrees;
    return part;
}

void AddRow(EffectLook& look, Transform& root, std::vector<Transform*>& nodes, const ShapeRow& row,
            const PieceSpec& spec) {
    // A parent index must name a node row that came earlier in the same table; it is not checked
    // here.
    Transform& parent = row.parent < 0 ? root : *nodes[static_cast<std::size_t>(row.parent)];
    const float s = spec.size;
    if (row.node) {
        Transform& node = AddNode(row.name, parent, row.position.At(s)).GetTransform();
        if (row.euler != Vector3(0.0f)) node.SetLocalEulerAngles(row.euler);
        // The place in this list is the number that later rows use as `parent`, so moving a node
        // row in its table renumbers the nodes.
        nodes.push_back(&node);
        look.AddPart(MotionPart(node, nullptr, row.motion));
        return;
    }
    ShapeRenderer& shape = AddShape(
        row.name, parent, row.kind, row.position.At(s), row.size.At(s),
        MakeMaterial(row.material != nullptr ? row.material : row.name, row.tone.Of(spec.color), row.shading),
        row.euler);
    // Only the base is tested, so Sized(0.4f), whose base is 0, counts as set and gives 0.8 at
    // size 2.
    if (row.inner.base >= 0.0f) shape.SetInnerRadius(row.inner.At(s));
    if (row.tone.glows) shape.SharedMaterial()->SetBlending(Engine::Blending::Additive);
    look.AddPart(MotionPart(shape.GetTransform(), &shape, row.motion));
}

void AddPattern(EffectLook& look, Transform& root, const std::vector<Transform*>& nodes,
                const PatternRow& row, const PieceSpec& spec) {
    Transform& parent = row.parent < 0 ? root : *nodes[static_cast<std::size_t>(row.parent)];
    // Scales how far the pattern reaches, not its pieces: spread 0.6 at size 2 throws sparks 1.2
    // units, while pieceSize is still taken at size 2. Only Burst uses it.
    const PieceSpec reach{spec.piece, spec.color, spec.size * row.spread};
    switch (row.pattern) {
        case Pattern::Arc:
            AddArc(look, parent, spec, row.from, row.to);
            return;
        case Pattern::Burst: {
            const int count = row.countWhenSmall > 0 && spec.size < 1.0f ? row.countWhenSmall : row.count;
            AddBurst(look, parent, row.spread == 1.0f ? spec : reach, count, row.pieceSize.At(spec.size),
                     row.gravity, row.kind);
            return;
        }
        case Pattern::Rising:
            AddRising(look, parent, spec, row.count, row.pieceSize.At(spec.size), row.lit);
            return;
        case Pattern::Zigzag:
            AddZigzag(look, parent, spec);
            return;
        case Pattern::Circle:
            AddCircle(parent, spec, row);
            return;
    }
}
}  // namespace

void AddPiece(EffectLook& look, Transform& root, const PieceSpec& spec) {
    const Recipe& recipe = PieceRecipes::For(spec.piece);
    // Local to each call, so an inner piece counts its own nodes from 0 and cannot hang under the
    // outer piece's nodes.
    std::vector<Transform*> nodes;
    for (const ShapeRow& row : recipe.shapes)
        AddRow(look, root, nodes, row, spec);
    for (const PatternRow& row : recipe.patterns)
        AddPattern(look, root, nodes, row, spec);
    // The recursion ends because inner pieces lead to recipes without further ones (Bolt to Flash,
    // Shield to Whirl). A recipe that reached itself again would never finish.
    for (const SubRow& sub : recipe.subs)
        AddPiece(look, root, {sub.piece, spec.color, sub.size.At(spec.size)});
}

}  // namespace Content::Battle
