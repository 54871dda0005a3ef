#pragma once

namespace Engine::UI {

/// Something that reports sizes to the layout above it. The layout pass asks children before
/// parents, horizontal sizes before vertical ones. Negative values mean "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    /// Among several elements on one object, the highest priority with an opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

/// Something that sets rectangles during the layout pass, parents before children, the
/// horizontal axis before the vertical one.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller that places the children of its object.
class ILayoutGroup : public ILayoutController {};

/// A controller that sizes its own object; runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

/// An object a layout group leaves alone when IgnoreLayout is true.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace Engine::UI
