/*
 * Shows one pooled toast and gives it back after ShowSeconds. Bind supplies the widgets, and Pop
 * fills them, activates the object, restarts the animation and sets a timer through the battle
 * manager. Each showing has its own number, which the timer checks before it releases anything.
 */
#include "dunvarra/ui/ToastPopup.h"

#include "dunvarra/TorvinExtension_Transforms.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace Dunvarra::UI {

void ToastPopup::Bind(Engine::Animator* anim, Engine::UI::Text* contentText, Engine::UI::Image* itemIcon,
                      Engine::UI::HorizontalLayoutGroup* horiLayoutGroup) {
    _anim = anim;
    _contentText = contentText;
    _itemIcon = itemIcon;
    _horiLayoutGroup = horiLayoutGroup;
}

void ToastPopup::Pop(std::string_view content, std::string_view itemSprite) {
    TorvinExtension::Reset(GetTransform());
    if (_contentText != nullptr) _contentText->SetText(std::string(content));
    if (_itemIcon != nullptr) {
        // A path that names no existing sprite is treated like an empty one: the icon is hidden
        // and nothing is loaded.
        const bool hasIcon = !itemSprite.empty() && Engine::UI::Sprites::Exists(itemSprite);
        _itemIcon->GetGameObject().SetActive(hasIcon);
        if (hasIcon) _itemIcon->SetSprite(Engine::UI::Sprites::Load(itemSprite));
    }
    GetGameObject().SetActive(true);
    if (_anim != nullptr) _anim->Play(AnimState, 0, 0.0f);
    if (_horiLayoutGroup != nullptr) {
        // Done after the text and the icon are settled, since both affect the row's layout.
        if (auto* rect = _horiLayoutGroup->GetGameObject().GetComponent<Engine::UI::RectTransform>())
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    // A toast handed back early (the pool taking everything back) and lent again belongs to the
    // later showing.
    const int showing = ++_shown;
    // The timer may outlast the toast, so it holds a checked handle instead of a bare pointer.
    Engine::Ref<ToastPopup> self(this);
    Battle::BattleManager::WaitAndAction(ShowSeconds, [self, showing] {
        ToastPopup* toast = self.Get();
        // If showing 1 ends early and the toast returns as showing 2, the first timer finds 2
        // instead of 1 and leaves it alone; the second timer releases it.
        if (toast == nullptr || toast->_shown != showing || !toast->GetGameObject().ActiveSelf()) return;
        toast->Release();
    });
}

}  // namespace Dunvarra::UI
