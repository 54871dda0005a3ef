/*
 * Sizes a root canvas to the screen and flattens an object tree into an ordered draw list.
 * FitToScreen computes the scale factor and stores it on the root, where nested canvases read it.
 * CollectDrawList first gathers the alpha, raycast and clip state imposed from above, then walks
 * down the tree, handing a copy of that state and a world matrix to each child it visits. Enabling
 * a canvas registers it for updates and fits it at once; disabling unregisters it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/io/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/ComponentQuery.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiMath.h"

namespace Engine::UI {

namespace {
struct Inherited {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    // Meaningful only while `clipped` is true.
    Rect clip;
};

void ApplyMasks(const GameObject& object, Inherited& state) {
    ForEachLiveComponent<RectMask2D>(object, [&](const RectMask2D& mask) {
        const Rect area = mask.ClipRect();
        // The first mask sets the area; later ones can only shrink it.
        state.clip = state.clipped ? state.clip.Intersect(area) : area;
        state.clipped = true;
    });
}

// What the ancestors of `object` impose on it.
Inherited StateAbove(const GameObject& object) {
    Inherited state;
    const Transform* parent = object.GetTransform().Parent();
    if (parent == nullptr) return state;
    const GameObject& above = parent->GetGameObject();
    state.alpha = CanvasGroup::InheritedAlpha(above);
    state.blocksRaycasts = CanvasGroup::AllowsRaycasts(above);
    // Masks are gathered up to the top of the hierarchy, past other canvases, so a canvas with its
    // own sorting is still clipped by masks above it.
    for (const Transform* at = parent; at != nullptr; at = at->Parent())
        ApplyMasks(at->GetGameObject(), state);
    return state;
}

// Works in two passes, because the reset must come before any group on this object multiplies in,
// whatever their order. Under a parent alpha of 0.5, a group with alpha 0.8 that ignores its
// parents ends at 0.8, not 0.4.
void ApplyGroups(const GameObject& object, Inherited& state) {
    ForEachLiveComponent<CanvasGroup>(object, [&](const CanvasGroup& group) {
        if (!group.IgnoreParentGroups()) return;
        state.alpha = 1.0f;
        state.blocksRaycasts = true;
    });
    ForEachLiveComponent<CanvasGroup>(object, [&](const CanvasGroup& group) {
        state.alpha *= group.Alpha();
        state.blocksRaycasts = state.blocksRaycasts && group.BlocksRaycasts();
    });
}

bool IsSeparateCanvas(const GameObject& object) {
    bool separate = false;
    ForEachLiveComponent<Canvas>(
        object, [&](const Canvas& canvas) { separate = separate || canvas.OverrideSorting(); });
    return separate;
}

Matrix4x4 LocalMatrix(const Transform& transform) {
    // Applied to a point from right to left: scale, then rotation, then translation.
    return glm::translate(Matrix4x4(1.0f), transform.LocalPosition()) *
           glm::mat4_cast(transform.LocalRotation()) * glm::scale(Matrix4x4(1.0f), transform.LocalScale());
}

// Depth first in sibling order; world matrices are built on the way down.
void Collect(const GameObject& object, Inherited state, const Matrix4x4& parentToWorld,
             std::vector<CanvasDrawItem>& out) {
    // Done before the graphics are added, so a group or mask also affects graphics on its own
    // object.
    ApplyGroups(object, state);
    ApplyMasks(object, state);
    const Transform& transform = object.GetTransform();
    const Matrix4x4 toWorld = parentToWorld * LocalMatrix(transform);
    const auto* rect = dynamic_cast<const RectTransform*>(&transform);
    ForEachLiveComponent<Graphic>(object, [&](Graphic& graphic) {
        out.push_back(CanvasDrawItem{&graphic, rect, toWorld, state.alpha, state.blocksRaycasts,
                                     state.clipped, state.clip});
    });
    for (const Transform* child : transform.Children()) {
        const GameObject& childObject = child->GetGameObject();
        // A child canvas that overrides sorting is left out with its whole subtree;
        // CollectDrawList on that canvas gathers it.
        if (childObject.ActiveInHierarchy() && !IsSeparateCanvas(childObject))
            Collect(childObject, state, toWorld, out);
    }
}
}  // namespace

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    return parent == nullptr || parent->GetGameObject().GetComponentInParent<Canvas>() == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent()) {
        // No early exit: the last canvas found is the topmost one.
        if (const Canvas* canvas = at->GetGameObject().GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

Canvas& Canvas::RootCanvas() {
    return const_cast<Canvas&>(static_cast<const Canvas*>(this)->RootCanvas());
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _matchWidthOrHeight = Detail::Clamp01(match);
}

float Canvas::ScaleFactor() const {
    return IsRootCanvas() ? _scaleFactor : RootCanvas()._scaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
    // Takes effect at the next FitToScreen, and only in ConstantPixelSize mode; the lower bound
    // keeps that division away from zero.
    _constantScaleFactor = std::fmax(factor, 0.0001f);
}

float Canvas::ComputeScaleFactor() const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return _constantScaleFactor;
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // At least 1 per axis, to avoid dividing by zero.
    const Vector2 reference = glm::max(_referenceResolution, Vector2(1.0f));
    switch (_matchMode) {
        case ScreenMatchMode::Expand:
            // The smaller ratio makes the canvas at least as large as the reference on both axes.
            return std::fmin(screen.x / reference.x, screen.y / reference.y);
        case ScreenMatchMode::Shrink:
            // The larger ratio makes it at most that large.
            return std::fmax(screen.x / reference.x, screen.y / reference.y);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps the factor symmetric: twice as wide and half as tall cancel out.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // With ratios 4 and 1 and a match of 0.5, the logs 2 and 0 blend to 1, giving a factor of 2.
    return std::exp2(logWidth + (logHeight - logWidth) * _matchWidthOrHeight);
}

void Canvas::FitToScreen() {
    if (!IsRootCanvas()) return;
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr) {
        Log::Error("Canvas on '" + Name() + "' needs a RectTransform");
        return;
    }
    _scaleFactor = ComputeScaleFactor();
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    rect->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rect->SetPivot(Vector2(0.5f));
    // Size times scale equals the screen: 1920 x 1080 with a factor of 1.5 gives a size of 1280 x
    // 720.
    rect->SetSizeDelta(screen / _scaleFactor);
    rect->SetLocalScale(Vector3(_scaleFactor));
    rect->SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    rect->SetPosition(Vector3(screen * 0.5f, 0.0f));
}

void Canvas::CollectDrawList(std::vector<CanvasDrawItem>& out) const {
    const GameObject& object = GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    const Transform* parent = object.GetTransform().Parent();
    Collect(object, StateAbove(object), parent == nullptr ? Matrix4x4(1.0f) : parent->LocalToWorldMatrix(),
            out);
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdate::PerformUpdate();
}

void Canvas::OnEnable() {
    CanvasUpdate::Register(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    CanvasUpdate::Unregister(*this);
}

}  // namespace Engine::UI
