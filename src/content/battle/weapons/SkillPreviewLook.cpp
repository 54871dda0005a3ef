/*
 * Builds the two visuals shown while a skill is aimed, a ground area in the world and a dark veil
 * in the HUD, and hands each to the preview. Both start inactive.
 */
#include "content/battle/weapons/SkillPreviewLook.h"

#include "content/battle/ShapeParts.h"
#include "dunvarra/battle/weapon/BattleSkillPreview.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Content::Battle {

using Engine::ShapeKind;

void AttachSkillPreviewLook(Dunvarra::Battle::BattleSkillPreview& preview) {
    Engine::Transform& root = preview.GetTransform();
    Engine::GameObject& area = AddNode("SkillPreview_Area", root);
    // Centred half a unit ahead with a depth of one, so it runs from 0 to 1 along z. Scaling the
    // parent node's z to 5 then stretches it from 0 to 5, with the near edge staying at the pivot.
    AddShape("Area", area.GetTransform(), ShapeKind::Box, {0.0f, 0.05f, 0.5f}, {1.0f, 0.02f, 1.0f},
             MakeMaterial("SkillPreview_Area", {1.0f, 0.55f, 0.15f, 0.5f}, Engine::Shading::Unlit));
    preview.SetSkillPreviewUI(&area);
    area.SetActive(false);
}

void AttachSkillPreviewVeil(Dunvarra::Battle::BattleSkillPreview& preview, Engine::GameObject& hudRoot) {
    Engine::GameObject& veil =
        Engine::UI::RectTransform::CreateObject("SkillPreview_BlackGround", &hudRoot.GetTransform());
    auto* rect = veil.GetComponent<Engine::UI::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    Engine::UI::Image& image = veil.AddComponent<Engine::UI::Image>();
    // Light enough that the aimed area still shows through it.
    image.SetColor({0.0f, 0.0f, 0.0f, 0.35f});
    // Lets presses reach the controls instead of being caught by the full-screen image.
    image.SetRaycastTarget(false);
    veil.GetTransform().SetSiblingIndex(0);
    preview.SetBlackGroundUI(&veil);
    veil.SetActive(false);
}

}  // namespace Content::Battle
