/*
 * Opens and closes a popup, in both cases updating PopupManager's stack before switching the game
 * object's active state.
 */
#include "dunvarra/ui/BasePopup.h"

#include "dunvarra/ui/PopupManager.h"
#include "engine/GameObject.h"

namespace Dunvarra::UI {

void BasePopup::Pop() {
    PopupManager::RegistPopup(*this, true);
    GetGameObject().SetActive(true);
}

void BasePopup::Close() {
    PopupManager::UnregistLastPopup(*this);
    GetGameObject().SetActive(!_disappearPopupWhenClose);
}

}  // namespace Dunvarra::UI
