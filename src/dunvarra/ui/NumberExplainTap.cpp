/*
 * Turns a tap into an explaining toast; the value is fetched at the tap, so the toast gives the
 * current amount.
 */
#include "dunvarra/ui/NumberExplainTap.h"

#include "dunvarra/common/E_ItemType.h"
#include "dunvarra/common/NumberText.h"
#include "dunvarra/ui/PopupManager.h"

namespace Dunvarra::UI {

void NumberExplainTap::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) {
    if (!_value) return;
    PopupManager::CreateToastPopup(Common::NumberText::Explanation(_value()), Common::E_ItemType::NONE, "");
}

}  // namespace Dunvarra::UI
