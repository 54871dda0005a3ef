#pragma once

namespace Engine::UI {

class RectTransform;

/// Runs layout passes over a subtree: sizes are gathered children first, then rectangles are set
/// parents first; all horizontal work comes before all vertical work, since heights (wrapped
/// text) may depend on widths.
class LayoutRebuilder {
public:
    /// Lays out the subtree of `layoutRoot` now (a toast that must fit its new text at once).
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);

    /// Queues the outermost chain of layout groups around `rect` for the after-update pass.
    static void MarkLayoutForRebuild(RectTransform& rect);

    /// The four passes over the subtree of `root`.
    static void Rebuild(RectTransform& root);
};

}  // namespace Engine::UI
