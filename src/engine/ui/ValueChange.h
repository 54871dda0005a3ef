#pragma once

namespace Engine::UI {

/// Whether setting a control's value raises its OnValueChanged: a control set from code while the
/// interface is built (or brought back from a save) must not answer as if the player had moved it.
enum class ValueChange : unsigned char { Notify, Silent };

}  // namespace Engine::UI
