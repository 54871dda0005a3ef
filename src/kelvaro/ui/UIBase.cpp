#include "kelvaro/ui/UIBase.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Kelvaro::UI {

void UIBase::OnButtonEvent(Engine::UI::Button& /*button*/) {}

void UIBase::OnToggleEvent(Engine::UI::Toggle& /*toggle*/) {}

void UIBase::ListenTo(Engine::UI::Button& button) {
    // Checked handles: the view and the button may be destroyed in either order.
    button.OnClick().AddListener(
        [view = Engine::Ref<UIBase>(this), source = Engine::Ref<Engine::UI::Button>(button)] {
            if (view && source) view->OnButtonEvent(*source);
        });
}

void UIBase::ListenTo(Engine::UI::Toggle& toggle) {
    toggle.OnValueChanged().AddListener(
        [view = Engine::Ref<UIBase>(this), source = Engine::Ref<Engine::UI::Toggle>(toggle)](bool) {
            if (view && source) view->OnToggleEvent(*source);
        });
}

}  // namespace Kelvaro::UI
