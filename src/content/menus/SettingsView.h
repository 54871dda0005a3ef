#pragma once

#include "engine/GameObject.h"

namespace Dunvarra::UI {
class SettingsPopup;
}

namespace Content::Menus {

/// The settings popup: a dimmed backdrop, a panel with the sound and music switches, the fourteen
/// language buttons (two columns) and a close button.
namespace SettingsView {

Dunvarra::UI::SettingsPopup& Build(Engine::GameObject& popups);

}  // namespace SettingsView

}  // namespace Content::Menus
