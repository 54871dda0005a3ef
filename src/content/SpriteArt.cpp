/*
 * Keeps one table of the game's pictures and derives both the atlas and the list of paths from it.
 * Each entry pairs a path and a size with a paint function, so the atlas can be laid out before
 * any pixel exists. The first registration builds the atlas and remembers its sprites; each
 * registration then puts the remembered sprites in the registry.
 */
#include "content/SpriteArt.h"

#include <functional>

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Sprites.h"

namespace Content {

using Engine::Vector2;
using Engine::Vector4;
using Engine::UI::Bitmap;

namespace {
// `size` is declared ahead of painting, so it has to equal the size of the bitmap that `paint`
// returns.
struct Picture {
    std::string_view path;
    Engine::Vector2Int size;
    std::function<Bitmap()> paint;
    float border = 0.0f;  // the same on every side
};

// Builds a fresh table on each call, so a caller may move parts out of its copy. The order here is
// the order of Paths().
std::vector<Picture> Pictures() {
    using S = SpriteArt;
    const Engine::Vector2Int logo(S::LogoSize), hint(S::HintWidth, S::HintHeight),
        gauge(S::GaugeWidth, S::GaugeHeight), icon(S::IconSize);
    const auto arrow = [icon](std::string_view path, Vector2 direction) {
        // `direction` is captured by value because the painter runs long after this call has
        // ended.
        return Picture{path, icon, [direction] { return S::PaintArrow(direction); }};
    };
    return {
        {S::LogoKelvaro, logo, S::PaintKelvaroLogo},
        {S::LogoPartner, logo, S::PaintPartnerLogo},
        {S::LoadingHint1, hint, [] { return S::PaintLoadingHint(0); }},
        {S::LoadingHint2, hint, [] { return S::PaintLoadingHint(1); }},
        {S::LoadingHint3, hint, [] { return S::PaintLoadingHint(2); }},
        {S::GaugeFrame, gauge, S::PaintGaugeFrame, S::GaugeBorder},
        {S::GaugeFill, gauge, S::PaintGaugeFill, S::GaugeBorder},
        {S::Frame, Engine::Vector2Int(S::FrameSize), S::PaintFrame, S::FrameBorder},
        {S::White, Engine::Vector2Int(S::WhiteSize), S::PaintWhite},
        {S::Circle, Engine::Vector2Int(S::CircleSize), S::PaintCircle},
        {S::Gold, icon, S::PaintGold},
        {S::Gem, icon, S::PaintGem},
        {S::Sword, icon, S::PaintSword},
        {S::SummonStar, icon, S::PaintSummonStar},
        arrow(S::ArrowLeft, {-1.0f, 0.0f}),
        arrow(S::ArrowRight, {1.0f, 0.0f}),
        arrow(S::ArrowUp, {0.0f, 1.0f}),
        arrow(S::ArrowDown, {0.0f, -1.0f}),
    };
}
}  // namespace

std::shared_ptr<const Engine::UI::Texture> SpriteArt::RegisterAll() {
    // Packed once per process and painted at most once, when a renderer first reads the texture;
    // later calls (after a facade reset) register the same sprites again.
    static std::vector<std::pair<std::string_view, std::shared_ptr<const Engine::UI::Sprite>>> packed;
    if (packed.empty()) {
        Engine::UI::SpriteAtlas atlas;
        for (Picture& picture : Pictures())
            atlas.Add(std::string(picture.path), picture.size, std::move(picture.paint),
                      Vector4(picture.border));
        atlas.Build("SpriteArt");
        // A second table, since the loop above moved the paint functions out of the first. The
        // stored paths stay valid because they view string constants.
        for (const Picture& picture : Pictures())
            packed.emplace_back(picture.path, Engine::UI::Sprites::Load(picture.path));
    }
    for (const auto& [path, sprite] : packed)
        Engine::UI::Sprites::Register(std::string(path), *sprite);
    // All sprites share the one atlas texture, so the first can answer for the rest.
    return packed.front().second->texture;
}

std::vector<std::string_view> SpriteArt::Paths() {
    std::vector<std::string_view> paths;
    for (const Picture& picture : Pictures())
        paths.push_back(picture.path);
    return paths;
}

}  // namespace Content
