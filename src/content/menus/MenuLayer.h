#pragma once

namespace Dunvarra::Battle {
class BattleCameraManager;
class OutgameUIMain;
class Player;
}  // namespace Dunvarra::Battle

namespace Engine {
class GameObject;
}

namespace Content::Menus {

/// The menu layer over the battle: its own canvas (above the battle's interface, below the
/// curtain), a root fitted to the safe area, the top bar, the menu bar, the stat page, the
/// settings popup and the toasts, all bound to `root`.
///
/// Another page plugs in by building its objects under PageRoot() and calling
/// root.SetPage(type, &page) (see docs/menus.md).
class MenuLayer {
public:
    /// Above the battle's interface, below the curtain (90) and the loading screen (100).
    static constexpr int SortingOrder = 60;
    /// Reference heights of the two bars.
    static constexpr float TopBarHeight = 120.0f;
    static constexpr float MenuBarHeight = 190.0f;

    /// Builds everything and binds it to `root`. Call once, while the game scene is built.
    static void Build(Dunvarra::Battle::OutgameUIMain& root,
                      Dunvarra::Battle::BattleCameraManager* cameraManager, Dunvarra::Battle::Player* player);

    /// The safe-area root that pages go under (between the two bars); null before Build.
    static Engine::GameObject* PageRoot();
    /// The safe-area root of the whole layer; null before Build.
    static Engine::GameObject* SafeRoot();
};

}  // namespace Content::Menus
