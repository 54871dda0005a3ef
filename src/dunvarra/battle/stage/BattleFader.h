#pragma once

#include <functional>

namespace Dunvarra::Battle {

class BattleManager;

/// The stage loop's curtain: the HUD's fades and the lock of the controls while a stage starts
/// or ends. Without a HUD the flow goes on as if each fade had ended at once, so headless runs
/// play like windowed ones. Owned by the scene's BattleManager.
class BattleFader {
public:
    explicit BattleFader(BattleManager& scene) : _scene(scene) {}
    BattleFader(const BattleFader&) = delete;
    BattleFader& operator=(const BattleFader&) = delete;

    void FadeIn(std::function<void()> onFullyFadedIn);
    void FadeOut(std::function<void()> onFullyFadedOut);
    /// The joypad and the weapon-skill buttons.
    void SetControlsInteractable(bool interactable);

private:
    BattleManager& _scene;
};

}  // namespace Dunvarra::Battle
