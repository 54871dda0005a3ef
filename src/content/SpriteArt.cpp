#include "content/SpriteArt.h"

#include <functional>

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Sprites.h"

namespace Content {

using Engine::Vector2;
using Engine::Vector4;
using Engine::UI::Bitmap;

namespace {
struct Picture {
    std::string_view path;
    std::function<Bitmap()> paint;
    float border = 0.0f;  // the same on every side
};

std::vector<Picture> Pictures() {
    return {
        {SpriteArt::LogoKelvaro, SpriteArt::PaintKelvaroLogo},
        {SpriteArt::LogoPartner, SpriteArt::PaintPartnerLogo},
        {SpriteArt::LoadingHint1, [] { return SpriteArt::PaintLoadingHint(0); }},
        {SpriteArt::LoadingHint2, [] { return SpriteArt::PaintLoadingHint(1); }},
        {SpriteArt::LoadingHint3, [] { return SpriteArt::PaintLoadingHint(2); }},
        {SpriteArt::GaugeFrame, SpriteArt::PaintGaugeFrame, SpriteArt::GaugeBorder},
        {SpriteArt::GaugeFill, SpriteArt::PaintGaugeFill, SpriteArt::GaugeBorder},
        {SpriteArt::Frame, SpriteArt::PaintFrame, SpriteArt::FrameBorder},
        {SpriteArt::White, SpriteArt::PaintWhite},
        {SpriteArt::Circle, SpriteArt::PaintCircle},
        {SpriteArt::Gold, SpriteArt::PaintGold},
        {SpriteArt::Gem, SpriteArt::PaintGem},
        {SpriteArt::Sword, SpriteArt::PaintSword},
        {SpriteArt::SummonStar, SpriteArt::PaintSummonStar},
        {SpriteArt::ArrowLeft,
         [] {
             return SpriteArt::PaintArrow({-1.0f, 0.0f});
         }},
        {SpriteArt::ArrowRight,
         [] {
             return SpriteArt::PaintArrow({1.0f, 0.0f});
         }},
        {SpriteArt::ArrowUp,
         [] {
             return SpriteArt::PaintArrow({0.0f, 1.0f});
         }},
        {SpriteArt::ArrowDown,
         [] {
             return SpriteArt::PaintArrow({0.0f, -1.0f});
         }},
    };
}
}  // namespace

std::shared_ptr<const Engine::UI::Texture> SpriteArt::RegisterAll() {
    // The pictures never change, so they are painted once per process; later calls (after a
    // facade reset) register the same sprites again.
    static std::vector<std::pair<std::string_view, std::shared_ptr<const Engine::UI::Sprite>>> painted;
    if (painted.empty()) {
        Engine::UI::SpriteAtlas atlas;
        for (const Picture& picture : Pictures())
            atlas.Add(std::string(picture.path), picture.paint(), Vector4(picture.border));
        atlas.Build("SpriteArt");
        for (const Picture& picture : Pictures())
            painted.emplace_back(picture.path, Engine::UI::Sprites::Load(picture.path));
    }
    for (const auto& [path, sprite] : painted)
        Engine::UI::Sprites::Register(std::string(path), *sprite);
    return painted.front().second->texture;
}

std::vector<std::string_view> SpriteArt::Paths() {
    std::vector<std::string_view> paths;
    for (const Picture& picture : Pictures())
        paths.push_back(picture.path);
    return paths;
}

}  // namespace Content
