#pragma once

namespace Dunvarra::Battle {
class BattleSkillPreview;
}
namespace Engine {
class GameObject;
}

namespace Content::Battle {

/// Builds the aiming area under the preview's object and binds it: a translucent area reaching
/// forward from its pivot (scaled to the skill's width and length).
void AttachSkillPreviewLook(Dunvarra::Battle::BattleSkillPreview& preview);

/// The aiming veil: a darkening over the whole view, first under everything of the HUD whose
/// root is `hudRoot` (its buttons and bars stay bright), bound to the preview.
void AttachSkillPreviewVeil(Dunvarra::Battle::BattleSkillPreview& preview, Engine::GameObject& hudRoot);

}  // namespace Content::Battle
