#pragma once

#include "dunvarra/ui/BasePopup.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {
class BattleCameraManager;
}

namespace Dunvarra::UI {

class Page_Upgrade_Contents;

/// The stat upgrade page. While it is open the battle camera looks past the character so that it
/// stays visible beside the page.
class Page_Upgrade : public BasePopup {
public:
    /// The camera's look offset while the page is open.
    static constexpr Engine::Vector3 OpenCameraOffset{1.4f, -3.0f, 0.0f};

    void Bind(Page_Upgrade_Contents* contents, Battle::BattleCameraManager* cameraManager);
    Page_Upgrade_Contents* Contents() const { return _contents.Get(); }

    void Pop() override;
    void Close() override;
    void RefreshTexts() override;

private:
    void SetCameraOffset(const Engine::Vector3& offset);

    Engine::Ref<Page_Upgrade_Contents> _contents;
    Engine::Ref<Battle::BattleCameraManager> _cameraManager;
};

}  // namespace Dunvarra::UI
