#include "kelvaro/ui/SnapScrollView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Kelvaro::UI {

using Engine::UI::RectTransform;

void SnapScrollView::Init() {
    if (_isInited) return;
    _isInited = true;
    _itemWidth = RTF_Item ? RTF_Item->GetRect().width : 0.0f;
    _padding = (ViewportWidth() - _itemWidth) * 0.5f;
    _spacing = HLG_Contents ? HLG_Contents->Spacing() : 0.0f;
    OnValueChanged().AddListener([this](Engine::Vector2) { OnScrollValueChanged(); });
}

void SnapScrollView::ResetItemNormals() {
    RectTransform* content = Content();
    if (content != nullptr) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    const float contentWidth = content != nullptr ? content->GetRect().width : 0.0f;
    const float hidden = contentWidth - ViewportWidth();
    const float pitch = _itemWidth + _spacing;
    _itemNormlas.clear();
    // A pitch that does not advance would never reach the end.
    if (pitch <= 0.0f) return;
    // The start rule alone counts one position too many when the padding is wider than the
    // spacing; there is never a position without an item.
    std::size_t items = 0;
    if (content != nullptr) {
        for (const Engine::Transform* child : content->Children())
            items += child->GetGameObject().ActiveInHierarchy() ? 1 : 0;
    }
    for (int i = 0; static_cast<std::size_t>(i) < items; ++i) {
        const float start = pitch * static_cast<float>(i);
        if (start >= contentWidth - _padding) break;
        // Content no wider than the view cannot scroll: every item sits at the left end.
        _itemNormlas.push_back(hidden > 0.0f ? start / hidden : 0.0f);
    }
}

void SnapScrollView::GoItemPos(int itemIndex, bool immediate) {
    if (itemIndex < 0 || itemIndex >= TotalItemCount()) return;
    if (!immediate) {
        StartCoroutine(CO_GoItemPos(itemIndex));
        return;
    }
    _isOnDrag = true;
    MoveTo(_itemNormlas[static_cast<std::size_t>(itemIndex)]);
    _isOnDrag = false;
    SetItemIndex(itemIndex);
}

void SnapScrollView::OnBeginDrag(Engine::UI::PointerEventData& eventData) {
    if (DragLock) return;
    OnBeginScrollEvent.Invoke();
    _isOnDrag = true;
    if (_coSnap.IsRunning()) StopCoroutine(_coSnap);
    _coSnap = {};
    ScrollRect::OnBeginDrag(eventData);
}

void SnapScrollView::OnEndDrag(Engine::UI::PointerEventData& eventData) {
    if (DragLock) return;
    _isOnDrag = false;
    ScrollRect::OnEndDrag(eventData);
    const float velocity = Velocity().x;
    if (-_snapThreshold <= velocity && velocity < _snapThreshold) StartSnap();
}

void SnapScrollView::OnScrollValueChanged() {
    // The notice comes a frame late, after the view's own moves too (a jump, a go-to step, the
    // end of a snap); those must not start a snap, or a go-to would be pulled back and every snap
    // would be followed by a second one.
    if (_coSnap.IsRunning() || _isOnDrag || IsOwnPosition()) return;
    const float velocity = Velocity().x;
    if (-_snapLimitVelocity <= velocity && velocity <= _snapLimitVelocity) StartSnap();
}

void SnapScrollView::StartSnap() {
    // Without item positions there is nothing to snap to.
    if (_itemNormlas.empty() || !IsActive()) return;
    _coSnap = StartCoroutine(CO_Snap());
}

void SnapScrollView::SetItemIndex(int index) {
    if (index == _itemIndex) return;
    _itemIndex = index;
    OnChangeItemIndexEvent.Invoke(index);
}

void SnapScrollView::MoveTo(float position) {
    SetHorizontalNormalizedPosition(position);
    if (Content() != nullptr) _ownPosition = Content()->AnchoredPosition();
}

bool SnapScrollView::IsOwnPosition() const {
    return _ownPosition && Content() != nullptr && *_ownPosition == Content()->AnchoredPosition();
}

int SnapScrollView::NearestItem(float position) const {
    int nearest = 0;
    for (int i = 1; i < TotalItemCount(); ++i) {
        const float distance = std::abs(_itemNormlas[static_cast<std::size_t>(i)] - position);
        if (distance < std::abs(_itemNormlas[static_cast<std::size_t>(nearest)] - position)) nearest = i;
    }
    return nearest;
}

float SnapScrollView::ViewportWidth() const {
    const RectTransform* view = Viewport() != nullptr ? Viewport() : GetRectTransform();
    return view != nullptr ? view->GetRect().width : 0.0f;
}

Engine::Routine SnapScrollView::CO_Snap() {
    const float start = HorizontalNormalizedPosition();
    const int target = NearestItem(start);
    const float targetPosition = _itemNormlas[static_cast<std::size_t>(target)];
    SetItemIndex(target);
    co_await CO_Move(start, targetPosition, _snapLimitDuration);
    MoveTo(targetPosition);
    _coSnap = {};
    OnEndedScrollEvent.Invoke();
}

Engine::Routine SnapScrollView::CO_GoItemPos(int itemIndex) {
    const bool known = _itemIndex >= 0 && _itemIndex < TotalItemCount();
    const float from =
        known ? _itemNormlas[static_cast<std::size_t>(_itemIndex)] : HorizontalNormalizedPosition();
    const float to = _itemNormlas[static_cast<std::size_t>(itemIndex)];
    co_await CO_Move(from, to, GoItemDuration);
    MoveTo(to);
    SetItemIndex(itemIndex);
}

Engine::Routine SnapScrollView::CO_Move(float from, float to, float duration) {
    for (double elapsed = Engine::Time::DeltaTime(); elapsed < duration;
         elapsed += Engine::Time::DeltaTime()) {
        const float t = static_cast<float>(elapsed / duration);
        MoveTo(from + (to - from) * _curve.Evaluate(t));
        co_await Engine::NextFrame();
    }
}

}  // namespace Kelvaro::UI
