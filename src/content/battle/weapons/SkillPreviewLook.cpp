#include "content/battle/weapons/SkillPreviewLook.h"

#include "content/battle/ShapeParts.h"
#include "dunvarra/battle/weapon/BattleSkillPreview.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Content::Battle {

using Engine::ShapeKind;

void AttachSkillPreviewLook(Dunvarra::Battle::BattleSkillPreview& preview) {
    Engine::Transform& root = preview.GetTransform();
    // The veil lies just above the ground and below the area, wide enough for the whole lane.
    Engine::GameObject& veil = AddNode("SkillPreview_BlackGround", root);
    AddShape("Veil", veil.GetTransform(), ShapeKind::Box, {0.0f, 0.02f, 0.0f}, {1000.0f, 0.01f, 1000.0f},
             MakeMaterial("SkillPreview_Veil", {0.0f, 0.0f, 0.0f, 0.45f}, Engine::Shading::Unlit));
    Engine::GameObject& area = AddNode("SkillPreview_Area", root);
    AddShape("Area", area.GetTransform(), ShapeKind::Box, {0.0f, 0.05f, 0.5f}, {1.0f, 0.02f, 1.0f},
             MakeMaterial("SkillPreview_Area", {1.0f, 0.55f, 0.15f, 0.5f}, Engine::Shading::Unlit));
    preview.SetSkillPreviewUI(&area);
    preview.SetBlackGroundUI(&veil);
    veil.SetActive(false);
    area.SetActive(false);
}

}  // namespace Content::Battle
