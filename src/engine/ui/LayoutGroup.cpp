/*
 * Shared machinery for groups that place children. CalculateLayoutInputHorizontal collects the
 * children to place and stores a hash of them. Derived groups then report totals through
 * SetLayoutInputForAxis and position children with GetStartOffset and SetChildAlongAxis.
 * CheckChildrenChanged compares a fresh hash with the stored one to notice changes between
 * layouts, and changes end in a rebuild request to LayoutRebuilder.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/ComponentQuery.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
// One live ignorer that answers true is enough to take the object out, whatever the others say.
bool IgnoresLayout(const GameObject& object) {
    bool ignores = false;
    ForEachLiveComponent<ILayoutIgnorer>(
        object, [&](const ILayoutIgnorer& ignorer) { ignores = ignores || ignorer.IgnoreLayout(); });
    return ignores;
}

// Both the child list and the signature go through this filter, so they always agree on which
// children count: active ones with a RectTransform that no ignorer takes out.
template <typename Visit>
void ForEachPlacedChild(const RectTransform& rect, Visit visit) {
    for (Transform* child : rect.Children()) {
        auto* rectChild = dynamic_cast<RectTransform*>(child);
        if (rectChild == nullptr || !child->GetGameObject().ActiveInHierarchy()) continue;
        if (!IgnoresLayout(child->GetGameObject())) visit(*rectChild);
    }
}
}  // namespace

RectTransform& LayoutGroup::OwnRect() const {
    return *GetRectTransform();
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    if (Assign(_padding, padding)) SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (Assign(_childAlignment, alignment)) SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    ForEachPlacedChild(OwnRect(), [&](RectTransform& child) { _rectChildren.push_back(&child); });
    _childrenSignature = ChildrenSignature();
}

std::uint64_t LayoutGroup::ChildrenSignature() const {
    // FNV-1a over the placed children's ids in order.
    std::uint64_t hash = 1469598103934665603ull;
    // Multiplying after each id makes the result depend on order, so swapping two siblings changes
    // the signature as well as adding or removing one.
    ForEachPlacedChild(OwnRect(), [&](const RectTransform& child) {
        hash ^= static_cast<std::uint64_t>(child.GetInstanceID());
        hash *= 1099511628211ull;
    });
    return hash;
}

void LayoutGroup::CheckChildrenChanged() {
    if (GetRectTransform() != nullptr && ChildrenSignature() != _childrenSignature) SetDirty();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(_childAlignment) : VerticalFractionFromTop(_childAlignment);
}

// A width of 200 with padding 10 on both sides and content of 100 leaves a surplus of 80; centred,
// the content starts at 10 + 80 * 0.5 = 50. Content that is too large gives a negative surplus, so
// centred content sticks out evenly on both sides of the padded area.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float surplus = OwnRect().GetRect().Size()[axis] - (requiredSpaceWithoutPadding + padding);
    const float start = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    Vector2 sizeDelta = child.SizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    child.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    const float size = child.SizeDelta()[axis];
    const float pivot = child.Pivot()[axis];
    Vector2 anchored = child.AnchoredPosition();
    // Positions count down from the top while anchored y grows upwards, hence the negation. A
    // child 20 from the top, 40 high, with pivot 0.5 gets -20 - 40 * 0.5 = -40.
    anchored[axis] = axis == 0 ? position + size * pivot : -position - size * (1.0f - pivot);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnEnable() {
    CanvasUpdate::Register(*this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    CanvasUpdate::Unregister(*this);
    // Marks the layout directly, because SetDirty returns early when the group is not active.
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    SetDirty();
}

}  // namespace Engine::UI
