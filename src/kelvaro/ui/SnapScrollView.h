#pragma once

#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::UI {
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Kelvaro::UI {

/// A horizontal scroll view whose items come to rest centred in the viewport: a slow release
/// snaps to the nearest item at once, a fast one coasts and snaps once the speed falls to the
/// limit. Its owner calls Init and then ResetItemNormals once the items are laid out; until then
/// it knows no item positions.
class SnapScrollView : public Engine::UI::ScrollRect {
public:
    /// The content's layout (its spacing is read at Init) and one item (its width is read at Init).
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> HLG_Contents;
    Engine::Ref<Engine::UI::RectTransform> RTF_Item;
    /// While true, drags neither begin nor end here.
    bool DragLock = false;

    /// A drag began.
    Engine::Event<> OnBeginScrollEvent;
    /// A snap move ended.
    Engine::Event<> OnEndedScrollEvent;
    /// The current item changed; carries the new index.
    Engine::Event<int> OnChangeItemIndexEvent;

    /// Easing of snap and go-to moves, evaluated on 0..1.
    void SetCurve(Engine::AnimationCurve curve) { _curve = std::move(curve); }
    /// Canvas units per second at or below which a coasting view snaps.
    void SetSnapLimitVelocity(float velocity) { _snapLimitVelocity = velocity; }
    /// Seconds a snap move takes.
    void SetSnapLimitDuration(float seconds) { _snapLimitDuration = seconds; }
    /// Release speed below which a drag snaps at once (default 10).
    void SetSnapThreshold(float velocity) { _snapThreshold = velocity; }

    /// Measures the item, the padding and the spacing and starts listening to the scrolling;
    /// later calls do nothing.
    void Init();
    /// Lays the content out now and computes the normalised position of every item.
    void ResetItemNormals();
    /// Moves to the item: at once when `immediate`, else over 0.25 s with the curve. Indices out
    /// of range are ignored.
    void GoItemPos(int itemIndex, bool immediate);

    bool IsInited() const { return _isInited; }
    int ItemIndex() const { return _itemIndex; }
    int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }
    /// Normalised horizontal position of each item (0 = left end, 1 = right end).
    const std::vector<float>& ItemNormals() const { return _itemNormlas; }
    bool IsSnapping() const { return _coSnap.IsRunning(); }

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

private:
    static constexpr float GoItemDuration = 0.25f;

    void OnScrollValueChanged();
    void StartSnap();
    void SetItemIndex(int index);
    /// Sets the horizontal position and remembers it as one the view chose itself.
    void MoveTo(float position);
    bool IsOwnPosition() const;
    int NearestItem(float position) const;
    float ViewportWidth() const;
    Engine::Routine CO_Snap();
    Engine::Routine CO_GoItemPos(int itemIndex);
    /// Eases the horizontal position from `from` to `to` over `duration` seconds; the last
    /// frame is left to the caller, which sets the exact target.
    Engine::Routine CO_Move(float from, float to, float duration);

    Engine::AnimationCurve _curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _snapLimitVelocity = 0.0f;
    float _snapLimitDuration = 0.0f;
    float _snapThreshold = 10.0f;
    float _itemWidth = 0.0f;
    float _spacing = 0.0f;
    float _padding = 0.0f;
    std::vector<float> _itemNormlas;
    bool _isOnDrag = false;
    Engine::RoutineHandle _coSnap;
    std::optional<Engine::Vector2> _ownPosition;  // content position after the view's last own move
    bool _isInited = false;
    int _itemIndex = 0;
};

}  // namespace Kelvaro::UI
