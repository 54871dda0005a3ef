/*
 * Paints the pictures of the damage numbers and health bars, packs them into an atlas and
 * registers templates that build the objects. Two constant tables drive the templates: each row
 * gives a path, a type and a look, and BuildNumber or BuildBar turns it into an object tree.
 * RegisterTemplates is the entry point and registers the pictures and the controller ahead of the
 * templates, because the builders load both by path. BuildHpBar reaches the same bar builder
 * without a template, so it needs RegisterAll to have run.
 */
#include "content/hud/NumbersArt.h"

#include <memory>
#include <string>
#include <utility>

#include "content/Painter.h"
#include "content/RectBuilders.h"
#include "content/hud/DmgFontMotion.h"
#include "content/hud/TextShadow.h"
#include "dunvarra/battle/pool/BattleDmgFont.h"
#include "dunvarra/battle/pool/BattleHpBar.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "kelvaro/ui/util/UIGradient.h"

namespace Content::Hud {

using Dunvarra::Battle::BattleDmgFont;
using Dunvarra::Battle::BattleHpBar;
using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::Bitmap;
using Engine::UI::Rect;
using Engine::UI::RectTransform;

namespace {
using FontType = BattleDmgFont::E_DmgFontType;
using BarType = BattleHpBar::E_HpBarType;

// Used as the length of both clips in MakeNumberController.
constexpr float NumberLife = 0.5f;  // the number's life: one pass of its clip
constexpr Vector2 NumberBox{320.0f, 110.0f};

struct NumberLook {
    std::string_view path;
    FontType type;
    float fontSize;
    // Adds the burst picture and the gold gradient, and raises the last value given to
    // DmgFontMotion.
    bool critical;
};

// One template is registered for each row, and the template's object is named after the last part
// of the path.
constexpr NumberLook NumberLooks[] = {
    {"Prefabs/UIs/DmgFont_Player", FontType::DF_Player, NumbersArt::PlayerNumberFontSize, false},
    {"Prefabs/UIs/DmgFont", FontType::DF_Normal, NumbersArt::NumberFontSize, false},
    {"Prefabs/UIs/DmgFont_Critical", FontType::DF_Critical, NumbersArt::CriticalFontSize, true},
};

struct BarLook {
    std::string_view path;
    BarType type;
    Color fill;
};

// The order matters: BuildHpBar falls back to the row at index 1, the enemy bar.
constexpr BarLook BarLooks[] = {
    {"Prefabs/UIs/PlayerHPBar", BarType::PlayerHPBar, NumbersArt::PlayerFill},
    {"Prefabs/UIs/EnemyHPBar", BarType::EnemyHPBar, NumbersArt::EnemyFill},
    {"Prefabs/UIs/AllyHPBar", BarType::AllyHPBar, NumbersArt::AllyFill},
};

// "Prefabs/UIs/DmgFont" gives "DmgFont". Without a slash rfind returns npos, and npos + 1 wraps to
// 0, so the whole path is kept.
std::string NameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

GameObject& CentredRoot(std::string name, Transform* parent, Vector2 size) {
    GameObject& root = RectTransform::CreateObject(std::move(name), parent);
    RectTransform& rect = *root.GetComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    return root;
}

// Loads the sprite by path without checking the result, so the pictures have to be registered
// before an object is built.
Engine::UI::Image& AddImage(GameObject& object, std::string_view sprite, const Color& color) {
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetSprite(Engine::UI::Sprites::Load(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Root (pinned to the hit) > "Body" (moved by the clip, faded) > [burst] + "TXT_Dmg".
GameObject& BuildNumber(const NumberLook& look, Transform* parent) {
    GameObject& root = CentredRoot(NameOf(look.path), parent, NumberBox);
    auto& font = root.AddComponent<BattleDmgFont>();
    font.SetDmgFontType(look.type);
    // Loaded by path when a number is built, so the controller must be registered by then.
    auto& anim = root.AddComponent<Engine::Animator>(
        Engine::RuntimeAnimatorController::Load(NumbersArt::DmgFontController));
    GameObject& body = StretchedRect("Body", root);
    // Stays null for the two looks that are not critical, and DmgFontMotion is given that null.
    Engine::UI::Image* backing = nullptr;
    if (look.critical) {
        GameObject& burst = CentredRect("IMG_Burst", body, {0.0f, 0.0f},
                                        Vector2(NumbersArt::BurstDiameter, NumbersArt::BurstDiameter));
        backing = &AddImage(burst, NumbersArt::CritBurst, NumbersArt::BurstColor);
    }
    GameObject& label = StretchedRect("TXT_Dmg", body);
    auto& text = label.AddComponent<Engine::UI::Text>();
    text.SetFontSize(look.fontSize);
    text.SetFontStyle(Engine::UI::Text::FontStyle::Bold);
    text.SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text.SetHorizontalOverflow(Engine::UI::Text::HorizontalWrapMode::Overflow);
    // Markup in the text is drawn as it stands instead of being read as tags.
    text.SetSupportRichText(false);
    text.SetRaycastTarget(false);
    // The gradient multiplies the white the number is shown in: criticals read gold.
    if (look.critical)
        label.AddComponent<Kelvaro::UI::Util::UIGradient>().Set(NumbersArt::CriticalTop,
                                                                NumbersArt::CriticalBottom, 0.0f);
    label.AddComponent<TextShadow>();
    // Gives the number its text and animator, which exist only from this point on.
    font.Bind(&text, &anim);
    root.AddComponent<DmgFontMotion>(&anim, &body.GetTransform(), &text, backing,
                                     look.critical ? 1.6f : 1.25f);
    return root;
}

// Root = the frame (its width is the unit's) > "IMG_Fill" (anchored left, scaled sideways).
GameObject& BuildBar(const BarLook& look, Transform* parent) {
    GameObject& root =
        CentredRoot(NameOf(look.path), parent,
                    Vector2(static_cast<float>(BattleHpBar::DefaultWidth), NumbersArt::BarHeight));
    auto& back = AddImage(root, NumbersArt::HpBarBack, Color::White());
    // The picture is 32 x 16 with borders of 6, so widening the bar stretches its middle and
    // leaves the rounded ends alone.
    back.SetType(Engine::UI::Image::Type::Sliced);
    auto& bar = root.AddComponent<BattleHpBar>();
    bar.SetHpBarType(look.type);
    GameObject& fillObject = StretchedRect("IMG_Fill", root);
    RectTransform& fillRect = *fillObject.GetComponent<RectTransform>();
    // With the pivot on the left edge, scaling x shrinks the fill towards the left instead of
    // towards its middle.
    fillRect.SetPivot({0.0f, 0.5f});
    // On a stretched rectangle this makes the fill 4 smaller than the frame on both axes: the
    // 14-unit bar gets a fill 10 high.
    fillRect.SetSizeDelta({-4.0f, -4.0f});
    // The pivot is on the left edge, so an offset of 2 is needed to split the 4 missing units into
    // 2 at each end. Vertically the pivot is central and needs no offset.
    fillRect.SetAnchoredPosition({2.0f, 0.0f});
    auto& fill = AddImage(fillObject, NumbersArt::HpBarFill, look.fill);
    fill.SetType(Engine::UI::Image::Type::Sliced);
    // Passes the fill together with the root's rectangle, since the root is the frame that carries
    // the bar's width.
    bar.Bind(&fill, root.GetComponent<RectTransform>());
    return root;
}

// Each state shares its name with its clip. The names come from BattleDmgFont's constants, so the
// states match what that class calls them.
std::shared_ptr<Engine::AnimatorController> MakeNumberController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    for (const std::string_view state : {BattleDmgFont::StateLeft, BattleDmgFont::StateRight})
        controller->AddClip(Engine::AnimationClip{std::string(state), NumberLife, false, {}});
    const int layer = controller->AddLayer("Base Layer");
    controller->AddState(layer, std::string(BattleDmgFont::StateRight),
                         std::string(BattleDmgFont::StateRight));
    controller->AddState(layer, std::string(BattleDmgFont::StateLeft), std::string(BattleDmgFont::StateLeft));
    return controller;
}
}  // namespace

Bitmap NumbersArt::PaintHpBarBack() {
    Bitmap picture(BarPictureWidth, BarPictureHeight);
    Painter painter(picture);
    // Half a pixel of inset keeps the edge inside the bitmap. The corners end 5.5 pixels in (0.5 +
    // 5), within the border of 6 that slicing leaves unstretched.
    const Shape box = Shapes::RoundedBox(Rect{0.5f, 0.5f, static_cast<float>(BarPictureWidth) - 1.0f,
                                              static_cast<float>(BarPictureHeight) - 1.0f},
                                         5.0f);
    painter.Fill(box, Rgb(0x1A1A22, 0.85f));
    // Painted after the dark box, so the light rim lies on top of it.
    painter.Fill(Shapes::Outline(box, 1.5f), Rgb(0xF2F2F2, 0.9f));
    return picture;
}

// White, so each kind of bar tints it; a lighter top half gives the fill some body.
Bitmap NumbersArt::PaintHpBarFill() {
    Bitmap picture(BarPictureWidth, BarPictureHeight);
    const auto height = static_cast<float>(BarPictureHeight);
    // Here y grows upward: the gradient starts white at the top (y = 16) and darkens to grey at y
    // = 0. The corner radius of 4 also stays within the border of 6.
    Painter(picture).Fill(
        Shapes::RoundedBox(Rect{0.0f, 0.0f, static_cast<float>(BarPictureWidth), height}, 4.0f),
        LinearGradient({0.0f, height}, Color::White(), {0.0f, 0.0f}, Rgb(0xB8B8B8)));
    return picture;
}

Bitmap NumbersArt::PaintCritBurst() {
    constexpr float size = static_cast<float>(BurstSize);
    const Vector2 centre(size / 2.0f);
    Bitmap picture(BurstSize, BurstSize);
    Painter painter(picture);
    // For the 128-pixel picture the radii are 63 and 35.84, which leaves one pixel free at the
    // tips. It is white so that BurstColor can tint it.
    painter.Fill(Shapes::Star(centre, size / 2.0f - 1.0f, size * 0.28f, 10), Color::White());
    return picture;
}

// Has to agree with the pictures RegisterAll adds to the atlas. One missing here would not be
// registered again by later calls, and one listed here but never packed would leave no sprite to
// register.
std::vector<std::string_view> NumbersArt::Paths() {
    return {HpBarBack, HpBarFill, CritBurst};
}

void NumbersArt::RegisterAll() {
    // Packed once per process; the sprites are registered again after every facade reset.
    static std::vector<std::pair<std::string_view, std::shared_ptr<const Engine::UI::Sprite>>> packed;
    if (packed.empty()) {
        Engine::UI::SpriteAtlas atlas;
        const Engine::Vector2Int bar(BarPictureWidth, BarPictureHeight);
        // The painters are handed over as functions, along with the size each one paints. The two
        // bar pictures also get a border on all four sides; the burst is added without one.
        atlas.Add(std::string(HpBarBack), bar, PaintHpBarBack, Engine::Vector4(BarBorder));
        atlas.Add(std::string(HpBarFill), bar, PaintHpBarFill, Engine::Vector4(BarBorder));
        atlas.Add(std::string(CritBurst), Engine::Vector2Int(BurstSize), PaintCritBurst);
        atlas.Build("NumbersArt");
        // Runs after Build, when the sprites can be loaded by path. The shared pointers keep them
        // alive across a reset, and the path views stay valid because they refer to constants.
        for (const std::string_view path : Paths())
            packed.emplace_back(path, Engine::UI::Sprites::Load(path));
    }
    // Runs on the first call too, where it registers the fresh sprites once more. Each pointer is
    // dereferenced, so every path must have loaded.
    for (const auto& [path, sprite] : packed)
        Engine::UI::Sprites::Register(std::string(path), *sprite);
}

BattleHpBar& NumbersArt::BuildHpBar(BarType type, Transform* parent) {
    for (const BarLook& look : BarLooks)
        if (look.type == type) return *BuildBar(look, parent).GetComponent<BattleHpBar>();
    // A type without a row gets the enemy look, and the bar's own type is then EnemyHPBar, not the
    // one asked for.
    return *BuildBar(BarLooks[1], parent).GetComponent<BattleHpBar>();
}

void NumbersArt::RegisterTemplates() {
    // The pictures come first, since a template may be built at any time after its registration.
    RegisterAll();
    Engine::RuntimeAnimatorController::Register(std::string(DmgFontController), MakeNumberController());
    // The lambdas keep a reference to their row after this function has returned. That holds
    // because the tables have static storage; a local table would leave the references dangling.
    for (const NumberLook& look : NumberLooks)
        Engine::Templates::Register(std::string(look.path), [&look](Transform* parent) -> GameObject& {
            return BuildNumber(look, parent);
        });
    for (const BarLook& look : BarLooks)
        Engine::Templates::Register(std::string(look.path), [&look](Transform* parent) -> GameObject& {
            return BuildBar(look, parent);
        });
}

}  // namespace Content::Hud
