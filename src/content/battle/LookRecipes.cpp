/*
 * Turns a PieceSpec (a shape kind, a colour and a size) into engine shapes under a root transform
 * and registers the moving or fading ones with an EffectLook, which plays them. AddPiece picks the
 * recipe; the helpers above it build arcs, bursts and rising puffs, and some recipes call AddPiece
 * again to add a second piece. Everything has to be built and posed before the look's Awake,
 * because Awake records each part's position, rotation, scale and colour as the rest state that
 * later motion is applied to. A part added after Awake makes the part and rest lists differ in
 * length, and ShowAt then moves nothing at all.
 */
#include "content/battle/LookRecipes.h"

#include <cmath>
#include <string>

#include "content/battle/EffectLook.h"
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

namespace {
constexpr float GoldenAngle = 2.3999632f;  // radians; spreads burst directions evenly without a draw

// Unlit shape whose one name serves both the object and its material. Nothing is registered with a
// look here, so a result that is not wrapped in a LookPart simply stays as built or follows its
// parent.
ShapeRenderer& Glow(const char* name, Transform& parent, ShapeKind kind, const Vector3& position,
                    const Vector3& size, const Color& color, const Vector3& euler = {}) {
    return AddShape(name, parent, kind, position, size, MakeMaterial(name, color, Engine::Shading::Unlit),
                    euler);
}

// Fading needs both the shape and the flag: Grow by itself changes only scale and Rise only
// position. `from`, `to` and `period` keep their defaults of 1, so a caller using Grow or Pulse
// must set its range or the shape keeps its rest size.
LookPart PartOf(ShapeRenderer& shape, LookMotion motion, bool fade) {
    LookPart part;
    part.transform = &shape.GetTransform();
    part.shape = &shape;
    part.motion = motion;
    part.fade = fade;
    return part;
}

// Moves an empty node and thereby all its children as one group. With no shape set, such a part
// cannot fade; children that should fade need parts of their own.
LookPart NodePart(Transform& node, LookMotion motion) {
    LookPart part;
    part.transform = &node;
    part.motion = motion;
    return part;
}

// Angles are in degrees around y, with 0 straight ahead on +z and positive towards +x. Nine
// segments include both ends, so a sweep from -70 to 70 places one every 17.5 degrees.
void AddArc(EffectLook& look, Transform& root, const PieceSpec& spec, float sweepFrom, float sweepTo) {
    Transform& arc = AddNode("Arc", root).GetTransform();
    constexpr int Segments = 9;
    const float radius = spec.size;
    for (int i = 0; i < Segments; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(Segments - 1);
        const float angle = glm::radians(sweepFrom + (sweepTo - sweepFrom) * f);
        // Thickest in the middle of the swing, thin at the tips.
        const float thickness = 0.05f + 0.12f * std::sin(f * 3.1415927f);
        const Vector3 position{radius * std::sin(angle), 0.0f, radius * std::cos(angle)};
        ShapeRenderer& segment =
            Glow("ArcSegment", arc, ShapeKind::Box, position, {radius * 0.4f, thickness, thickness * 1.5f},
                 WithAlpha(spec.color, 0.85f), {0.0f, glm::degrees(angle) + 90.0f, 0.0f});
        // Hold with fade still counts as work for AddPart, so each segment stays registered and
        // fades while the shared node does the growing.
        look.AddPart(PartOf(segment, LookMotion::Hold, true));
    }
    // Scaling the node about its origin also pushes the segments outwards, so the arc's radius
    // runs from 0.75 to 1.1 times the spec's size.
    LookPart grow = NodePart(arc, LookMotion::Grow);
    grow.from = 0.75f;
    grow.to = 1.1f;
    look.AddPart(grow);
}

// Throws `count` pieces out from the root, using only the spec's colour and size; its piece kind
// is not read. The directions come from the index alone, so a burst looks the same each time it
// plays.
void AddBurst(EffectLook& look, Transform& root, const PieceSpec& spec, int count, float pieceSize,
              float gravity, ShapeKind kind) {
    for (int i = 0; i < count; ++i) {
        const float angle = GoldenAngle * static_cast<float>(i);
        // Multiplying by 7 shuffles the heights so neighbours do not climb in order: a count of 5
        // gives steps 0, 2, 4, 1, 3 and upward shares from 0.4 to 0.88. A count divisible by 7
        // would give every piece the same 0.4.
        const float up = 0.4f + 0.6f * static_cast<float>((i * 7) % count) / static_cast<float>(count);
        ShapeRenderer& spark =
            Glow("Spark", root, kind, {}, Vector3(pieceSize), spec.color,
                 {static_cast<float>(i * 53 % 180), static_cast<float>(i * 97 % 360), 0.0f});
        // No fade is needed, since Fly shrinks a piece to nothing over the last 30% of the life.
        LookPart part = PartOf(spark, LookMotion::Fly, false);
        // Dividing by the life makes each piece travel spec.size sideways whatever the duration:
        // size 2 over 0.5 s is 4 units/s. Gravity is not scaled this way, so longer effects fall
        // much further. LifeTime is at least 0.01, so the division never meets zero.
        part.velocity = Vector3{std::cos(angle), up, std::sin(angle)} * (spec.size / look.LifeTime());
        part.gravity = gravity;
        look.AddPart(part);
    }
}

void AddRising(EffectLook& look, Transform& root, const PieceSpec& spec, int count, float pieceSize,
               bool lit) {
    for (int i = 0; i < count; ++i) {
        const float angle = GoldenAngle * static_cast<float>(i);
        // The index modulo 3 sorts pieces into three rings at 0.3, 0.65 and 1.0 times half the
        // size.
        const float spread = spec.size * 0.5f * (0.3f + 0.7f * static_cast<float>(i % 3) / 2.0f);
        const Vector3 start{spread * std::cos(angle), 0.2f * static_cast<float>(i % 2),
                            spread * std::sin(angle)};
        ShapeRenderer& puff =
            lit ? AddShape("Puff", root, ShapeKind::Sphere, start, Vector3(pieceSize),
                           MakeMaterial("Puff", spec.color))
                : Glow("Glint", root, ShapeKind::Sphere, start, Vector3(pieceSize), spec.color);
        LookPart part = PartOf(puff, LookMotion::Rise, true);
        // The climb over a whole life is 1.2, 1.6 or 2.0 units, independent of spec.size, and the
        // outer ring rises fastest.
        part.velocity = {0.0f, (1.2f + 0.4f * static_cast<float>(i % 3)) / look.LifeTime(), 0.0f};
        look.AddPart(part);
    }
}
}  // namespace

// Adds one piece to the look, which must already have its final life time because bursts and
// rising pieces derive their speed from it. Spin and Pulse parts make the whole look endless, so
// it keeps updating after its life has passed. A piece value without a case builds nothing.
void AddPiece(EffectLook& look, Transform& root, const PieceSpec& spec) {
    const float s = spec.size;
    const Color& c = spec.color;
    switch (spec.piece) {
        case Piece::None:
            return;
        // Both capsules are turned from y onto z and centred behind the root, so the streak trails
        // it. They hold without fading, so AddPart drops them and they cost nothing per frame.
        case Piece::Tracer: {
            look.AddPart(PartOf(Glow("Core", root, ShapeKind::Capsule, {0.0f, 0.0f, -s * 0.5f},
                                     {0.09f, s, 0.09f}, Shade(c, 1.5f), {90.0f, 0.0f, 0.0f}),
                                LookMotion::Hold, false));
            look.AddPart(PartOf(Glow("Halo", root, ShapeKind::Capsule, {0.0f, 0.0f, -s * 0.5f},
                                     {0.22f, s * 1.1f, 0.22f}, WithAlpha(c, 0.4f), {90.0f, 0.0f, 0.0f}),
                                LookMotion::Hold, false));
            return;
        }
        case Piece::Orb: {
            // Pulses do not fade: they run on past the life, when a fading part would already be
            // at zero alpha. A pulse starts midway in its range, here at scale 1.0.
            LookPart core =
                PartOf(Glow("Orb", root, ShapeKind::Sphere, {}, Vector3(s), c), LookMotion::Pulse, false);
            core.from = 0.85f;
            core.to = 1.15f;
            core.period = 0.25f;
            look.AddPart(core);
            look.AddPart(
                PartOf(Glow("OrbGlow", root, ShapeKind::Sphere, {}, Vector3(s * 1.7f), WithAlpha(c, 0.3f)),
                       LookMotion::Hold, false));
            return;
        }
        case Piece::Arc:
            AddArc(look, root, spec, -70.0f, 70.0f);
            return;
        case Piece::ArcLeft:
            AddArc(look, root, spec, -110.0f, 20.0f);
            return;
        case Piece::ArcRight:
            AddArc(look, root, spec, -20.0f, 110.0f);
            return;
        case Piece::Ring: {
            ShapeRenderer& ring =
                Glow("Ring", root, ShapeKind::Ring, {0.0f, 0.05f, 0.0f}, {s, 1.0f, s}, WithAlpha(c, 0.8f));
            ring.SetInnerRadius(s * 0.4f);
            // Grow eases out: halfway through the life the scale is 0.25 + 0.75 * 0.75, about 0.81
            // of full size, and the alpha is 0.75 of its start.
            LookPart part = PartOf(ring, LookMotion::Grow, true);
            part.from = 0.25f;
            part.to = 1.0f;
            look.AddPart(part);
            return;
        }
        case Piece::Burst:
            // Small hit sparks come by the hundred in a crowded fight; fewer pieces read as well.
            AddBurst(look, root, spec, s < 1.0f ? 6 : 10, 0.12f + s * 0.04f, 6.0f, ShapeKind::Sphere);
            return;
        case Piece::Column: {
            ShapeRenderer& column = Glow("Column", root, ShapeKind::Cylinder, {0.0f, s * 1.25f, 0.0f},
                                         {s, s * 2.5f, s}, WithAlpha(c, 0.45f));
            // Running Grow backwards thins the column. All axes scale together, so it also
            // shortens towards its centre at 1.25 times the size.
            LookPart part = PartOf(column, LookMotion::Grow, true);
            part.from = 1.0f;
            part.to = 0.3f;
            look.AddPart(part);
            return;
        }
        case Piece::Flash: {
            LookPart part =
                PartOf(Glow("Flash", root, ShapeKind::Sphere, {}, Vector3(s), WithAlpha(c, 0.85f)),
                       LookMotion::Grow, true);
            part.from = 0.4f;
            part.to = 1.3f;
            look.AddPart(part);
            return;
        }
        // Only the flame is animated; body, nose and fins are plain children of the root and move
        // with it.
        case Piece::Missile: {
            AddShape("Body", root, ShapeKind::Cylinder, {}, {0.22f, s, 0.22f},
                     MakeMaterial("Missile", {0.55f, 0.58f, 0.6f, 1.0f}), {90.0f, 0.0f, 0.0f});
            AddShape("Nose", root, ShapeKind::Sphere, {0.0f, 0.0f, s * 0.5f}, Vector3(0.24f),
                     MakeMaterial("Nose", c));
            for (const float side : {-1.0f, 1.0f})
                AddShape("Fin", root, ShapeKind::Box, {side * 0.14f, 0.0f, -s * 0.4f}, {0.16f, 0.04f, 0.2f},
                         MakeMaterial("Fin", c));
            LookPart flame =
                PartOf(Glow("Flame", root, ShapeKind::Capsule, {0.0f, 0.0f, -s * 0.75f},
                            {0.18f, s * 0.5f, 0.18f}, {1.0f, 0.65f, 0.15f, 0.9f}, {90.0f, 0.0f, 0.0f}),
                       LookMotion::Pulse, false);
            flame.from = 0.7f;
            flame.to = 1.2f;
            flame.period = 0.12f;
            look.AddPart(flame);
            return;
        }
        case Piece::Bolt: {
            constexpr int Steps = 5;
            for (int i = 0; i < Steps; ++i) {
                // With s = 2 the centres lie at 0.2, 0.6, 1.0, 1.4 and 1.8. Each segment is 0.46
                // long against a spacing of 0.4, so the joints still overlap in height once the
                // pieces lean 25 degrees.
                const float y = s * (static_cast<float>(i) + 0.5f) / Steps;
                const float lean = i % 2 == 0 ? 25.0f : -25.0f;
                look.AddPart(PartOf(Glow("Bolt", root, ShapeKind::Box, {i % 2 == 0 ? 0.12f : -0.12f, y, 0.0f},
                                         {0.1f, s / Steps * 1.15f, 0.1f}, Shade(c, 1.4f), {0.0f, 0.0f, lean}),
                                    LookMotion::Hold, true));
            }
            // The flash at the foot has a fixed size, whatever the height of the bolt.
            AddPiece(look, root, {Piece::Flash, c, 0.8f});
            return;
        }
        case Piece::Shield: {
            LookPart bubble = PartOf(Glow("Bubble", root, ShapeKind::Sphere, {0.0f, s * 0.45f, 0.0f},
                                          Vector3(s), WithAlpha(c, 0.28f)),
                                     LookMotion::Pulse, false);
            bubble.from = 0.95f;
            bubble.to = 1.05f;
            bubble.period = 0.6f;
            look.AddPart(bubble);
            AddPiece(look, root, {Piece::Whirl, c, s * 1.05f});
            return;
        }
        case Piece::Coin: {
            // The node turns, not the coin. Spin works around a transform's own y, which for the
            // coin is its axis after the 90 degree tilt, so spinning the coin itself would not
            // show.
            Transform& spin = AddNode("Spin", root, {0.0f, s * 0.6f, 0.0f}).GetTransform();
            AddShape("Coin", spin, ShapeKind::Cylinder, {}, {s, s * 0.15f, s}, MakeMaterial("Coin", c),
                     {90.0f, 0.0f, 0.0f});
            LookPart part = NodePart(spin, LookMotion::Spin);
            part.spinDegrees = 240.0f;
            look.AddPart(part);
            return;
        }
        case Piece::Card: {
            Transform& spin = AddNode("Spin", root, {0.0f, s * 0.7f, 0.0f}).GetTransform();
            AddShape("Card", spin, ShapeKind::Box, {}, {s * 0.7f, s, 0.06f}, MakeMaterial("Card", c));
            // The card's front is at z = 0.03 and the face fills 0.03 to 0.04, so it sits on the
            // surface and shows from that side only.
            AddShape("Face", spin, ShapeKind::Box, {0.0f, 0.0f, 0.035f}, {s * 0.5f, s * 0.75f, 0.01f},
                     MakeMaterial("CardFace", Shade(c, 1.5f), Engine::Shading::Unlit));
            LookPart part = NodePart(spin, LookMotion::Spin);
            part.spinDegrees = 120.0f;
            look.AddPart(part);
            // The floor ring hangs on the root rather than the spin node, so it breathes without
            // turning.
            LookPart glow = PartOf(Glow("CardGlow", root, ShapeKind::Ring, {0.0f, 0.04f, 0.0f},
                                        {s * 1.4f, 1.0f, s * 1.4f}, WithAlpha(c, 0.5f)),
                                   LookMotion::Pulse, false);
            glow.shape->SetInnerRadius(s * 0.35f);
            glow.from = 0.85f;
            glow.to = 1.1f;
            glow.period = 0.8f;
            look.AddPart(glow);
            return;
        }
        case Piece::Stars: {
            // The stars sit 120 degrees apart on the orbit node and are not registered; the node's
            // spin carries them round.
            Transform& orbit = AddNode("Orbit", root).GetTransform();
            for (int i = 0; i < 3; ++i) {
                const float angle = glm::radians(120.0f * static_cast<float>(i));
                Glow("Star", orbit, ShapeKind::Box, {s * std::cos(angle), 0.0f, s * std::sin(angle)},
                     Vector3(0.16f), c, {45.0f, 0.0f, 45.0f});
            }
            LookPart part = NodePart(orbit, LookMotion::Spin);
            part.spinDegrees = 300.0f;
            look.AddPart(part);
            return;
        }
        case Piece::Cross: {
            for (const float lean : {45.0f, -45.0f}) {
                LookPart part = PartOf(Glow("Cut", root, ShapeKind::Box, {0.0f, 0.0f, 0.0f},
                                            {s, 0.08f, 0.04f}, WithAlpha(c, 0.9f), {0.0f, 0.0f, lean}),
                                       LookMotion::Grow, true);
                part.from = 0.5f;
                part.to = 1.2f;
                look.AddPart(part);
            }
            return;
        }
        case Piece::Streak: {
            // The fade flag is what keeps this motionless part in the look; without it the streak
            // would stay at full strength.
            LookPart part = PartOf(Glow("Streak", root, ShapeKind::Box, {0.0f, 0.6f, -s * 0.5f},
                                        {0.5f, 0.08f, s}, WithAlpha(c, 0.75f)),
                                   LookMotion::Hold, true);
            look.AddPart(part);
            return;
        }
        case Piece::Bones:
            AddBurst(look, root, spec, 5, 0.14f, 9.0f, ShapeKind::Box);
            return;
        case Piece::Splat: {
            ShapeRenderer& splat =
                AddShape("Splat", root, ShapeKind::Ring, {0.0f, 0.03f, 0.0f}, {s, 1.0f, s * 0.8f},
                         MakeMaterial("Splat", WithAlpha(c, 0.8f), Engine::Shading::Unlit));
            // A zero inner radius closes the ring into a disc, and the shorter z makes it oval. It
            // lies at 0.03, below the 0.05 of Piece::Ring, so the two do not share a plane.
            splat.SetInnerRadius(0.0f);
            LookPart part = PartOf(splat, LookMotion::Grow, true);
            part.from = 0.3f;
            part.to = 1.0f;
            look.AddPart(part);
            AddBurst(look, root, {Piece::Burst, c, s * 0.6f}, 6, 0.1f, 8.0f, ShapeKind::Sphere);
            return;
        }
        // The box is tilted inside an upright node so that it turns around the vertical instead of
        // its own tilted axis.
        case Piece::Marker: {
            Transform& spin = AddNode("Spin", root, {0.0f, s * 0.5f, 0.0f}).GetTransform();
            Glow("Diamond", spin, ShapeKind::Box, {}, {s * 0.5f, s * 0.5f, s * 0.5f}, c,
                 {45.0f, 0.0f, 45.0f});
            LookPart part = NodePart(spin, LookMotion::Spin);
            part.spinDegrees = 180.0f;
            look.AddPart(part);
            return;
        }
        case Piece::Smoke:
            // Smoke puffs are lit and grow with the size, while the glints of Sparkle are unlit
            // and stay at 0.1.
            AddRising(look, root, spec, 5, s * 0.4f, true);
            return;
        case Piece::Sparkle:
            AddRising(look, root, spec, 7, 0.1f, false);
            return;
        case Piece::Whirl: {
            for (int i = 0; i < 2; ++i) {
                Transform& band =
                    AddNode("Band", root, {0.0f, 0.4f + 0.5f * static_cast<float>(i), 0.0f}).GetTransform();
                // The tilt of 8 or -8 degrees must be set before Awake records it. Spin is applied
                // on top of it, so each band turns around its own leaning axis and keeps its lean.
                band.SetLocalEulerAngles({static_cast<float>(8 - 16 * i), 0.0f, 0.0f});
                ShapeRenderer& ring =
                    Glow("Ring", band, ShapeKind::Ring, {}, {s, 1.0f, s}, WithAlpha(c, 0.55f));
                ring.SetInnerRadius(s * 0.42f);
                LookPart part = NodePart(band, LookMotion::Spin);
                // Opposite signs turn the two bands against each other.
                part.spinDegrees = i == 0 ? 540.0f : -420.0f;
                look.AddPart(part);
                // A gap in the band shows the spin: one bright blade riding on it.
                Glow("Blade", band, ShapeKind::Box, {s * 0.46f, 0.0f, 0.0f}, {0.1f, 0.06f, s * 0.3f},
                     Shade(c, 1.5f));
            }
            return;
        }
    }
}

}  // namespace Content::Battle
