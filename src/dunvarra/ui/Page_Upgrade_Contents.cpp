/*
 * Writes the total power, two headings and the stat slots. The power is read from UserData when
 * the page pops or its texts are refreshed; in between, the event subscribed to in Init keeps it
 * current, even while the page is closed.
 */
#include "dunvarra/ui/Page_Upgrade_Contents.h"

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/common/NumberText.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/BasePopup.h"
#include "dunvarra/ui/UI_UpgradeSlot.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::UI {

void Page_Upgrade_Contents::SetSlots(std::vector<UI_UpgradeSlot*> slots) {
    // The slots are plain pointers and not owned. A destroyed slot doesn't become null here, so
    // the list must be replaced before RefreshTexts walks it again.
    _slots = std::move(slots);
}

void Page_Upgrade_Contents::Init() {
    // A non-zero id means already subscribed, so calling Init again is harmless.
    if (_powerListener != 0) return;
    _powerListener =
        Common::UserData::OnChangedTotalPower().AddListener([this](int power) { UpdateTotalPower(power); });
}

void Page_Upgrade_Contents::OnDestroy() {
    // The listener captures this and must not outlive it.
    if (_powerListener != 0) Common::UserData::OnChangedTotalPower().RemoveListener(_powerListener);
    _powerListener = 0;
}

void Page_Upgrade_Contents::Pop(BasePopup& hostPopup) {
    _hostPopup = &hostPopup;
    if (TMP_TotalPower != nullptr)
        TMP_TotalPower->SetText(Common::NumberText::Amount(Common::UserData::TotalPower()));
}

void Page_Upgrade_Contents::UpdateTotalPower(int power) {
    if (TMP_TotalPower != nullptr) TMP_TotalPower->SetText(Common::NumberText::Amount(Engine::BigInt(power)));
}

void Page_Upgrade_Contents::RefreshTexts() {
    if (TMP_TotalPower != nullptr)
        TMP_TotalPower->SetText(Common::NumberText::Amount(Common::UserData::TotalPower()));
    if (TMP_SubTitle_LV != nullptr)
        TMP_SubTitle_LV->SetText(Kelvaro::Statics::ExtensionMethod::Locale("LEVELUP"));
    if (TMP_SubTitle_Perk != nullptr)
        TMP_SubTitle_Perk->SetText(Kelvaro::Statics::ExtensionMethod::Locale("PERKS"));
    for (UI_UpgradeSlot* slot : _slots)
        if (slot != nullptr) slot->UpdateInfo();
}

}  // namespace Dunvarra::UI
