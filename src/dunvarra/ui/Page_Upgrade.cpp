/*
 * Adds two steps to a popup's opening and closing: both are passed on to the page's contents, and
 * the battle camera's finish offset is shifted while the page is up. Each Pop needs its Close,
 * since that is what sets the offset back to zero.
 */
#include "dunvarra/ui/Page_Upgrade.h"

#include "dunvarra/battle/camera/BattleCameraManager.h"
#include "dunvarra/battle/camera/Tracker.h"
#include "dunvarra/ui/Page_Upgrade_Contents.h"

namespace Dunvarra::UI {

void Page_Upgrade::Bind(Page_Upgrade_Contents* contents, Battle::BattleCameraManager* cameraManager) {
    _contents = contents;
    _cameraManager = cameraManager;
}

void Page_Upgrade::Pop() {
    BasePopup::Pop();
    if (_contents) _contents->Pop(*this);
    SetCameraOffset(OpenCameraOffset);
}

void Page_Upgrade::Close() {
    BasePopup::Close();
    if (_contents) _contents->Close();
    SetCameraOffset(Engine::Vector3{0.0f});
}

void Page_Upgrade::RefreshTexts() {
    if (_contents) _contents->RefreshTexts();
}

void Page_Upgrade::SetCameraOffset(const Engine::Vector3& offset) {
    if (!_cameraManager) return;
    if (Battle::Tracker* tracker = _cameraManager->GetTracker()) tracker->SetFinishOffset(offset);
}

}  // namespace Dunvarra::UI
