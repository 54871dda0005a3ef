#pragma once

#include <cstdint>
#include <span>

#include "content/battle/EffectLook.h"
#include "content/battle/LookRecipes.h"
#include "content/battle/ShapeParts.h"
#include "engine/Color.h"
#include "engine/Material.h"
#include "engine/MathTypes.h"
#include "engine/ShapeRenderer.h"

namespace Content::Battle::PieceRecipes {

using Engine::Color;
using Engine::ShapeKind;
using Engine::Vector3;

// A length that grows with the piece's size s: base + perSize * s.
struct Span {
    float base = 0.0f;
    float perSize = 0.0f;
    float At(float s) const { return base + perSize * s; }
};
constexpr Span Fixed(float value) {
    return {value, 0.0f};
}
constexpr Span Sized(float factor) {
    return {0.0f, factor};
}

struct Span3 {
    Span x, y, z;
    Vector3 At(float s) const { return {x.At(s), y.At(s), z.At(s)}; }
};
constexpr Span3 Fixed3(float x, float y, float z) {
    return {Fixed(x), Fixed(y), Fixed(z)};
}
constexpr Span3 Cube(Span edge) {
    return {edge, edge, edge};
}

// A shape's colour made from the piece's colour; a glowing one adds its light to what is behind.
struct Tone {
    enum class Kind : std::uint8_t { Same, Shaded, Alpha, Own } kind = Kind::Same;
    float value = 1.0f;
    Color own{};
    bool glows = false;
    Color Of(const Color& c) const {
        switch (kind) {
            case Kind::Same:
                return c;
            case Kind::Shaded:
                return Shade(c, value);
            case Kind::Alpha:
                return WithAlpha(c, value);
            case Kind::Own:
                return own;
        }
        return c;
    }
};
constexpr Tone Shaded(float factor) {
    return {Tone::Kind::Shaded, factor, {}};
}
constexpr Tone Alpha(float alpha) {
    return {Tone::Kind::Alpha, alpha, {}};
}
constexpr Tone Own(Color color) {
    return {Tone::Kind::Own, 1.0f, color};
}
constexpr Tone Glowing(float alpha) {
    return {Tone::Kind::Alpha, alpha, {}, true};
}

// How a shape or node moves over the look's life (see LookPart); a part that holds still and
// does not fade is dropped by the look.
struct Motion {
    LookMotion motion = LookMotion::Hold;
    bool fade = false;
    float from = 1.0f;
    float to = 1.0f;
    float period = 1.0f;
    float spinDegrees = 0.0f;
};

// One child of a piece: a shape, or with `node` set an empty node that later rows hang under
// (`parent` counts the piece's nodes in table order; -1 is the piece's root).
struct ShapeRow {
    const char* name;
    ShapeKind kind;
    Span3 position;
    Span3 size;
    Tone tone;
    Vector3 euler{};
    Motion motion{};
    Engine::Shading shading = Engine::Shading::Unlit;
    const char* material = nullptr;  // the material's name where it is not the shape's
    Span inner{-1.0f, 0.0f};         // a ring's hole radius; a negative base keeps the default
    int parent = -1;
    bool node = false;
};

// Families of shapes laid out by a rule rather than one by one.
enum class Pattern : std::uint8_t {
    Arc,     // segments swept from `from` to `to` degrees at the piece's size, growing
    Burst,   // `count` pieces of `pieceSize` flying out, falling under `gravity`
    Rising,  // `count` puffs (lit) or glints rising and fading
    Zigzag,  // a bolt of five leaning boxes up to the piece's size
    Circle,  // three small stars at the piece's size around the centre
};

struct PatternRow {
    Pattern pattern;
    float from = 0.0f;
    float to = 0.0f;
    int count = 0;
    int countWhenSmall = 0;  // below size 1, where set
    Span pieceSize{};
    float gravity = 0.0f;
    ShapeKind kind = ShapeKind::Sphere;
    bool lit = false;
    float spread = 1.0f;  // the pattern's reach in piece sizes
    int parent = -1;
};

// A whole piece inside this one, in the same colour.
struct SubRow {
    Piece piece;
    Span size;
};

/// What a piece is made of: its shapes and nodes in creation order, then its patterns, then the
/// pieces inside it. AddPiece walks it.
struct Recipe {
    std::span<const ShapeRow> shapes;
    std::span<const PatternRow> patterns;
    std::span<const SubRow> subs;
};

/// The recipe of a piece; an empty one for Piece::None.
const Recipe& For(Piece piece);

}  // namespace Content::Battle::PieceRecipes
