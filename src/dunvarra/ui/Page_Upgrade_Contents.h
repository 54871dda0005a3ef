#pragma once

#include <vector>

#include "dunvarra/ui/Page_Upgrade_Contents_Base.h"
#include "engine/BigInt.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Dunvarra::UI {

class BasePopup;
class UI_UpgradeSlot;

/// The stat upgrade page's contents: the total power and one slot per stat.
class Page_Upgrade_Contents : public Page_Upgrade_Contents_Base {
public:
    void SetSlots(std::vector<UI_UpgradeSlot*> slots);
    const std::vector<UI_UpgradeSlot*>& Slots() const { return _slots; }

    /// Follows the total power for the scene's life.
    void Init();
    /// Shows the total power abbreviated.
    void Pop(BasePopup& hostPopup);
    void Close() {}
    /// Shows `power` with grouped thousands.
    void UpdateTotalPower(const Engine::BigInt& power);
    /// Puts the headings and every slot's texts in the chosen language.
    void RefreshTexts();

    void OnDestroy() override;

private:
    Engine::Ref<BasePopup> _hostPopup;
    std::vector<UI_UpgradeSlot*> _slots;
    Engine::ListenerId _powerListener = 0;
};

}  // namespace Dunvarra::UI
