/*
 * Fills the nodes that the HUD layout prepared with the battle controls: the joystick, the attack
 * and skill buttons, and the weapon-swap button. BuildHudControls is the entry point; it registers
 * the art and the gauge template, then builds each part whose node exists. The joystick comes
 * before the skill buttons because each of them is given a pointer to it. The small helpers share
 * one pattern: make a rectangle, add an image, then pass the pieces to a game component that
 * drives them.
 */
#include "content/hud/HudControlsBuilder.h"

#include <string>
#include <vector>

#include "content/RectBuilders.h"
#include "content/hud/BattleHudBuilder.h"
#include "content/hud/ControlsArt.h"
#include "dunvarra/battle/hud/BattleUI_BasicAttackBtn.h"
#include "dunvarra/battle/hud/BattleUI_SwapWeapon.h"
#include "dunvarra/battle/hud/BattleUI_WeapSkillBtn.h"
#include "dunvarra/battle/hud/BattleUI_WeapSkillContainer.h"
#include "dunvarra/battle/hud/CircularGuage.h"
#include "dunvarra/battle/hud/PanelJoypad.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/io/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace Content::Hud {

namespace Game = Dunvarra::Battle;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;

namespace {

// Sizes in HUD units of the 1080 x 1920 reference.
constexpr float RingSize = 260.0f;
// Inside the ring of 260 this leaves 70 units between knob and rim on each side.
constexpr float KnobSize = 120.0f;
constexpr float AttackButtonSize = 230.0f;
constexpr float SkillButtonSize = 150.0f;
// Where the joystick rests: bottom centre, above the experience gauge.
constexpr Vector2 JoypadRestingPoint{0.0f, 340.0f};

// For objects that surely have a RectTransform, such as those from CreateObject; the result is
// dereferenced without a check.
RectTransform& RectOf(GameObject& object) {
    return *object.GetComponent<RectTransform>();
}

// `raycastTarget` is true only for the image that should take the press; decoration passes false,
// so that it does not catch presses meant for what lies beneath.
Image& AddPicture(GameObject& object, std::string_view sprite, bool raycastTarget) {
    auto& image = object.AddComponent<Image>();
    image.SetSprite(Engine::UI::Sprites::Load(sprite));
    image.SetRaycastTarget(raycastTarget);
    return image;
}

/// The dark radial cover that shows the share of a cool-down still to run.
Image& AddRadialGuage(GameObject& parent, float alpha) {
    GameObject& object = StretchedRect("IMG_CoolTimeGuage", parent);
    Image& gauge = AddPicture(object, ControlsArt::RadialGuage, false);
    gauge.SetColor({0.0f, 0.0f, 0.0f, alpha});
    // The cover is a pie that starts at twelve o'clock. An amount of 0 shows nothing, so a new
    // button looks ready.
    gauge.SetType(Image::Type::Filled);
    gauge.SetFillMethod(Image::FillMethod::Radial360);
    gauge.SetFillOrigin(Image::Origin360::Top);
    gauge.SetFillAmount(0.0f);
    return gauge;
}

// Returns the joystick component, which BuildSkillButtons needs.
Game::PanelJoypad* BuildJoypad(GameObject& viewport) {
    // The whole viewport takes the press; the picture is invisible, only its rectangle counts.
    auto& catcher = viewport.AddComponent<Image>();
    catcher.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    GameObject& rest = RectTransform::CreateObject("JoypadDefaultRoot", &viewport.GetTransform());
    // An empty node that only marks the resting point. Anchored to the bottom centre, it stays
    // there whatever the viewport's size.
    RectOf(rest).SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    RectOf(rest).SetAnchoredPosition(JoypadRestingPoint);
    GameObject& group = StretchedRect("JoypadGroup", viewport);
    auto& canvasGroup = group.AddComponent<Engine::UI::CanvasGroup>();
    // Ring and knob lie over the viewport; without this the group could take presses that belong
    // to the catcher.
    canvasGroup.SetBlocksRaycasts(false);
    GameObject& frame = RectTransform::CreateObject("JoypadFrame", &group.GetTransform());
    // Anchored to the group's lower left corner, so the frame's position counts from that corner
    // and not from the centre.
    RectOf(frame).SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    RectOf(frame).SetSizeDelta(Vector2(RingSize));
    AddPicture(frame, ControlsArt::JoypadRing, false);
    // A child of the frame, so the knob travels with the ring and its own position is the offset
    // from the ring's centre.
    GameObject& pad = CentredRect("JoypadPad", frame, {0.0f, 0.0f}, Vector2(KnobSize));
    AddPicture(pad, ControlsArt::JoypadKnob, false);
    Game::PanelJoypad::Bindings bindings;
    bindings._group = &canvasGroup;
    bindings._viewport = &RectOf(viewport);
    bindings._defaultRoot = &RectOf(rest);
    bindings._frame = &RectOf(frame);
    bindings._pad = &RectOf(pad);
    return &viewport.AddComponent<Game::PanelJoypad>(bindings);
}

/// The frame, icon, gauge and seconds of one button on `view`.
void BuildButtonLook(Game::BattleUI_SkillBtn_Base& view, GameObject& object, float iconScale) {
    // The size of `object` must be set before this call, since the icon and the font are sized
    // from it. The background is the button's only raycast target.
    view.SetBtnBg(&AddPicture(object, ControlsArt::BtnSkill, true));
    GameObject& icon = StretchedRect("IMG_SkillIcon", object);
    // On a stretched rectangle the size delta is added to the parent's size. For the attack button
    // 230 x (0.7 - 1) = -69, which gives an icon of 161; for a skill 150 x (0.8 - 1) = -30 gives
    // 120.
    RectOf(icon).SetSizeDelta(RectOf(object).SizeDelta() * (iconScale - 1.0f));
    view.IMG_SkillIcon = &AddPicture(icon, "", false);
    view.IMG_SkillIcon->SetPreserveAspect(true);
    // Added after the icon to darken it, and before the seconds so that the number stays readable
    // on top.
    view.IMG_CoolTimeGuage = &AddRadialGuage(object, 0.6f);
    GameObject& seconds = StretchedRect("TMP_CoolTime", object);
    auto& text = seconds.AddComponent<Engine::UI::Text>();
    // Font size 92 on the attack button and 60 on a skill button.
    text.SetFontSize(RectOf(object).SizeDelta().y * 0.4f);
    text.SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text.SetFontStyle(Engine::UI::Text::FontStyle::Bold);
    text.SetRaycastTarget(false);
    view.TMP_CoolTime = &text;
    // Hidden until there is a cool-down to count.
    seconds.SetActive(false);
}

// `joypad` may be null when the HUD has no viewport; it is passed on to the skill buttons as it
// is.
Game::BattleUI_WeapSkillContainer* BuildSkillButtons(GameObject& area, Game::PanelJoypad* joypad) {
    // The attack button in the corner, the skills on an arc round it towards the screen's middle.
    GameObject& attackObject = RectTransform::CreateObject("BattleUI_BasicAttackBtn", &area.GetTransform());
    // Both kinds of button are anchored to the area's lower right corner, so their positions run
    // left (negative x) and up from it.
    RectOf(attackObject).SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    RectOf(attackObject).SetSizeDelta(Vector2(AttackButtonSize));
    RectOf(attackObject).SetAnchoredPosition({-150.0f, 150.0f});
    auto& attack = attackObject.AddComponent<Game::BattleUI_BasicAttackBtn>();
    BuildButtonLook(attack, attackObject, 0.7f);
    // Each place is 230 to 235 units from the attack button at (-150, 150); the first, for
    // example, is 230 left and 40 down, about 233. The radii add up to 115 + 75 = 190, which
    // leaves a gap of about 40.
    const std::vector<Vector2> skillPlaces{{-380.0f, 110.0f}, {-330.0f, 300.0f}, {-160.0f, 380.0f}};
    std::vector<Game::BattleUI_WeapSkillBtn*> skills;
    // The count must match the number of places above. The index names the slot, picks its place
    // and tells the component which skill it is.
    for (int i = 0; i < 3; ++i) {
        GameObject& slot =
            RectTransform::CreateObject("BattleUI_WeapSkillBtn_" + std::to_string(i), &area.GetTransform());
        RectOf(slot).SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
        RectOf(slot).SetSizeDelta(Vector2(SkillButtonSize));
        RectOf(slot).SetAnchoredPosition(skillPlaces[static_cast<std::size_t>(i)]);
        auto& skill = slot.AddComponent<Game::BattleUI_WeapSkillBtn>(i, joypad);
        BuildButtonLook(skill, slot, 0.8f);
        skills.push_back(&skill);
    }
    return &area.AddComponent<Game::BattleUI_WeapSkillContainer>(&attack, skills);
}

// The button already exists, so only its look and component are added. Without an Image the face
// is skipped, but the gauge and the component are still made.
Game::BattleUI_SwapWeapon* BuildSwapWeapon(GameObject& button) {
    if (auto* face = button.GetComponent<Image>())
        face->SetSprite(Engine::UI::Sprites::Load(ControlsArt::BtnSwap));
    return &button.AddComponent<Game::BattleUI_SwapWeapon>(&AddRadialGuage(button, 0.6f));
}

}  // namespace

// The builder captures nothing, so the template can be instantiated at any later time.
void RegisterCircularGuageTemplate() {
    Engine::Templates::Register(
        Game::CircularGuage::TemplatePath, [](Engine::Transform* parent) -> GameObject& {
            GameObject& object = RectTransform::CreateObject("CircularGuage", parent);
            RectOf(object).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            RectOf(object).SetSizeDelta(Vector2(72.0f));
            GameObject& track = StretchedRect("Track", object);
            // The track shows the same picture unfilled and dark, so the full circle stays visible
            // behind the green share.
            AddPicture(track, ControlsArt::RadialGuage, false).SetColor({0.0f, 0.0f, 0.0f, 0.45f});
            GameObject& fill = StretchedRect("IMG_Guage", object);
            Image& gauge = AddPicture(fill, ControlsArt::RadialGuage, false);
            gauge.SetColor({0.55f, 0.95f, 0.55f, 0.9f});
            gauge.SetType(Image::Type::Filled);
            gauge.SetFillMethod(Image::FillMethod::Radial360);
            gauge.SetFillOrigin(Image::Origin360::Top);
            object.AddComponent<Game::CircularGuage>(&gauge);
            return object;
        });
}

// Each missing node is logged and leaves its part unset while the others are still built, so
// callers must check the parts they use.
ControlsParts BuildHudControls(const HudNodes& nodes) {
    // Before any part is built, since the builders load their sprites by path.
    ControlsArt::RegisterAll();
    RegisterCircularGuageTemplate();
    ControlsParts parts;
    if (nodes.joypadViewport != nullptr)
        parts.panelJoypad = BuildJoypad(*nodes.joypadViewport);
    else
        Engine::Log::Error("[BuildHudControls] the HUD has no joystick viewport");
    if (nodes.skillArea != nullptr)
        parts.weapSkillContainer = BuildSkillButtons(*nodes.skillArea, parts.panelJoypad);
    else
        Engine::Log::Error("[BuildHudControls] the HUD has no skill area");
    if (nodes.swapWeaponButton != nullptr)
        parts.swapWeapon = BuildSwapWeapon(*nodes.swapWeaponButton);
    else
        Engine::Log::Error("[BuildHudControls] the HUD has no weapon-swap button");
    return parts;
}

}  // namespace Content::Hud
