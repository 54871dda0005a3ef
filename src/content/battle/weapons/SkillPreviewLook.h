#pragma once

namespace Dunvarra::Battle {
class BattleSkillPreview;
}

namespace Content::Battle {

/// Builds the aiming looks under the preview's object and binds them: a translucent area reaching
/// forward from its pivot (scaled to the skill's width and length) and a dark veil over the ground.
void AttachSkillPreviewLook(Dunvarra::Battle::BattleSkillPreview& preview);

}  // namespace Content::Battle
