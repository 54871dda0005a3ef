#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI {

/// A sprite (or a plain colour when there is none) stretched over the rectangle: whole (Simple),
/// nine-sliced by the sprite's border (Sliced), or partly shown by a fill amount (Filled).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins per method; FillOrigin holds their int value.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    const Sprite* MainSprite() const override { return _sprite.get(); }

    Type GetType() const { return _type; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    /// An OriginHorizontal, OriginVertical or Origin360 value, by fill method.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    void SetFillOrigin(OriginHorizontal origin) { SetFillOrigin(static_cast<int>(origin)); }
    void SetFillOrigin(OriginVertical origin) { SetFillOrigin(static_cast<int>(origin)); }
    void SetFillOrigin(Origin360 origin) { SetFillOrigin(static_cast<int>(origin)); }
    float FillAmount() const { return _fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);
    /// Radial fills turn clockwise from the origin unless this is false.
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);
    /// Sliced images draw their middle part unless this is false.
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill);
    /// Simple and filled images keep the sprite's aspect inside the rectangle, around the pivot.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);

    /// Resizes the rectangle to the sprite's size.
    void SetNativeSize();

    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredWidth() const override { return PreferredSize().x; }
    float PreferredHeight() const override { return PreferredSize().y; }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    Vector2 PreferredSize() const;
    Rect DrawingRect() const;
    void AddQuad(VertexHelper& mesh, const Rect& area, const Vector4& uv) const;
    void BuildSliced(VertexHelper& mesh) const;
    void BuildFilled(VertexHelper& mesh) const;
    void BuildRadial(VertexHelper& mesh, const Rect& area, const Vector4& uv) const;
    template <typename T>
    void Set(T& field, const T& value);

    std::shared_ptr<const Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    bool _preserveAspect = false;
};

}  // namespace Engine::UI
