/*
 * Builds the mesh for a sprite or plain colour as one quad, a nine-part frame or a partly filled
 * shape. Graphic::Rebuild calls OnPopulateMesh, which picks the builder by type; the builders turn
 * a rectangle and a UV range into vertices. UV and border vectors hold left, bottom, right, top in
 * x, y, z, w, so index axis + 2 is the far side of an axis. Most setters dirty only the vertices,
 * but sprite and type also dirty the layout, because PreferredSize depends on them.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMath.h"

namespace Engine::UI {

namespace {
constexpr float MinimumFill = 0.001f;  // below this a filled image draws nothing

Vector4 UvOf(const Sprite* sprite) {
    return sprite == nullptr ? Vector4(0.0f, 0.0f, 1.0f, 1.0f) : sprite->uv;
}

// A point of the unit square seen from its centre at `degrees` (counter-clockwise from +x).
Vector2 UnitSquareEdgePoint(float degrees) {
    const float radians = degrees * Deg2Rad;
    const Vector2 direction(std::cos(radians), std::sin(radians));
    // Stretches the direction until its larger component reaches 0.5, the edge of the square. At
    // 45 degrees, 0.5 / 0.707 = 0.707 leads to the corner (1, 1). The larger component of a unit
    // vector is never 0.
    const float reach = 0.5f / std::max(std::fabs(direction.x), std::fabs(direction.y));
    return Vector2(0.5f) + direction * reach;
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input: -45 stays -45 and needs a full turn added to become 315.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
}  // namespace

template <typename T>
void Image::Set(T& field, const T& value) {
    if (Assign(field, value)) SetVerticesDirty();
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    if (Assign(_sprite, std::move(sprite))) SetAllDirty();
}

void Image::SetType(Type type) {
    if (Assign(_type, type)) SetAllDirty();
}

void Image::SetFillMethod(FillMethod method) {
    Set(_fillMethod, method);
}
void Image::SetFillOrigin(int origin) {
    Set(_fillOrigin, origin);
}
void Image::SetFillAmount(float amount) {
    // The clamp keeps the radial sweep within one full turn.
    Set(_fillAmount, Detail::Clamp01(amount));
}
void Image::SetFillClockwise(bool clockwise) {
    Set(_fillClockwise, clockwise);
}
void Image::SetFillCenter(bool fill) {
    Set(_fillCenter, fill);
}
void Image::SetPreserveAspect(bool preserve) {
    Set(_preserveAspect, preserve);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (_sprite == nullptr || rect == nullptr) return;
    // Joined anchors make the size delta equal the size, whatever the parent measures.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(_sprite->size);
}

Vector2 Image::PreferredSize() const {
    if (_sprite == nullptr) return Vector2(0.0f);
    // A sliced picture can stretch its middle, so it asks only for the room its borders take.
    if (_type == Type::Sliced) {
        const Vector4& b = _sprite->border;
        return Vector2(b.x + b.z, b.y + b.w);
    }
    return _sprite->size;
}

Rect Image::DrawingRect() const {
    const RectTransform* rectTransform = GetRectTransform();
    Rect area = rectTransform == nullptr ? Rect{} : rectTransform->GetRect();
    if (!_preserveAspect || _sprite == nullptr || _sprite->size.x <= 0.0f || _sprite->size.y <= 0.0f ||
        area.width <= 0.0f || area.height <= 0.0f) {
        return area;
    }
    const Vector2 pivot = rectTransform->Pivot();
    const float spriteRatio = _sprite->size.x / _sprite->size.y;
    // Shortens the side that is too long and shifts by the freed length times the pivot, so the
    // pivot keeps its place in the picture. A 200 by 100 sprite in a 100 by 100 area gets height
    // 50 and, with pivot 0.5, moves up by 25.
    if (spriteRatio > area.width / area.height) {
        const float oldHeight = area.height;
        area.height = area.width / spriteRatio;
        area.y += (oldHeight - area.height) * pivot.y;
    } else {
        const float oldWidth = area.width;
        area.width = area.height * spriteRatio;
        area.x += (oldWidth - area.width) * pivot.x;
    }
    return area;
}

void Image::AddQuad(VertexHelper& mesh, const Rect& area, const Vector4& uv) const {
    const Color& color = GetColor();
    mesh.AddUIVertexQuad({UIVertex{{area.XMin(), area.YMin(), 0.0f}, color, {uv.x, uv.y}},
                          UIVertex{{area.XMin(), area.YMax(), 0.0f}, color, {uv.x, uv.w}},
                          UIVertex{{area.XMax(), area.YMax(), 0.0f}, color, {uv.z, uv.w}},
                          UIVertex{{area.XMax(), area.YMin(), 0.0f}, color, {uv.z, uv.y}}});
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    switch (_type) {
        case Type::Simple:
            AddQuad(mesh, DrawingRect(), UvOf(_sprite.get()));
            return;
        case Type::Sliced:
            BuildSliced(mesh);
            return;
        case Type::Filled:
            BuildFilled(mesh);
            return;
    }
}

void Image::BuildSliced(VertexHelper& mesh) const {
    const RectTransform* rectTransform = GetRectTransform();
    // Takes the full rectangle and not DrawingRect, so preserving the aspect has no effect on
    // sliced images.
    const Rect area = rectTransform == nullptr ? Rect{} : rectTransform->GetRect();
    const Vector4 uv = UvOf(_sprite.get());
    if (_sprite == nullptr || _sprite->border == Vector4(0.0f)) {
        AddQuad(mesh, area, uv);
        return;
    }
    // Borders shrink together when the rectangle is smaller than both of them.
    Vector4 border = _sprite->border;
    for (int axis = 0; axis < 2; ++axis) {
        const float sum = border[axis] + border[axis + 2];
        const float size = area.Size()[axis];
        // Borders of 30 and 30 in a width of 40 scale by 40 / 60 to 20 each, which leaves no
        // middle column.
        if (sum > size && sum > 0.0f) {
            border[axis] *= size / sum;
            border[axis + 2] *= size / sum;
        }
    }
    // Sizes below 1 are raised so that the UV divisions below never divide by zero.
    const Vector2 spriteSize = glm::max(_sprite->size, Vector2(1.0f));
    const float xs[4] = {area.XMin(), area.XMin() + border.x, area.XMax() - border.z, area.XMax()};
    const float ys[4] = {area.YMin(), area.YMin() + border.y, area.YMax() - border.w, area.YMax()};
    const float uw = uv.z - uv.x;
    const float vh = uv.w - uv.y;
    // The UV cuts use the unshrunk borders, so a squeezed frame still shows its whole border
    // picture. A sprite 100 wide with borders of 10 and UVs from 0 to 1 is cut at 0, 0.1, 0.9 and
    // 1.
    const float us[4] = {uv.x, uv.x + _sprite->border.x / spriteSize.x * uw,
                         uv.z - _sprite->border.z / spriteSize.x * uw, uv.z};
    const float vs[4] = {uv.y, uv.y + _sprite->border.y / spriteSize.y * vh,
                         uv.w - _sprite->border.w / spriteSize.y * vh, uv.w};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !_fillCenter) continue;
            const Rect cell = Rect::MinMax(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            if (cell.width <= 0.0f || cell.height <= 0.0f) continue;
            AddQuad(mesh, cell, Vector4(us[column], vs[row], us[column + 1], vs[row + 1]));
        }
    }
}

void Image::BuildFilled(VertexHelper& mesh) const {
    if (_fillAmount < MinimumFill) return;
    Rect area = DrawingRect();
    Vector4 uv = UvOf(_sprite.get());
    if (_fillMethod == FillMethod::Radial360) {
        BuildRadial(mesh, area, uv);
        return;
    }
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    const bool fromMax = _fillOrigin == 1;
    // Rectangle and UVs are cut by the same fraction, so the picture is uncovered and not
    // squashed. A horizontal fill of width 200 at 0.25 with origin 1 draws the rightmost 50 with
    // the last quarter of the UV range.
    const float size = area.Size()[axis] * _fillAmount;
    const float uvSize = (uv[axis + 2] - uv[axis]) * _fillAmount;
    if (axis == 0) {
        // The position must be set first: XMax depends on the width that is changed next.
        area.x = fromMax ? area.XMax() - size : area.x;
        area.width = size;
    } else {
        area.y = fromMax ? area.YMax() - size : area.y;
        area.height = size;
    }
    if (fromMax) {
        uv[axis] = uv[axis + 2] - uvSize;
    } else {
        uv[axis + 2] = uv[axis] + uvSize;
    }
    AddQuad(mesh, area, uv);
}

// A fan from the centre over the swept part of the rectangle; the sweep is measured in the unit
// square so that a quarter fill covers a quarter of any rectangle.
void Image::BuildRadial(VertexHelper& mesh, const Rect& area, const Vector4& uv) const {
    static constexpr float OriginDegrees[4] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    static constexpr float CornerDegrees[4] = {45.0f, 135.0f, 225.0f, 315.0f};
    const float start = OriginDegrees[std::clamp(_fillOrigin, 0, 3)];
    const float sweep = _fillAmount * 360.0f;
    const float direction = _fillClockwise ? -1.0f : 1.0f;

    std::vector<float> offsets{0.0f};
    for (const float corner : CornerDegrees) {
        // Angle from the start to this corner in the fill direction. Corners strictly inside the
        // sweep become points, since the outline bends there; both ends are added separately, so
        // none is doubled. With origin 0 (270 degrees), clockwise and amount 0.25, the corners
        // give 225, 135, 45 and 315 against a sweep of 90, so the final offsets are 0, 45 and 90.
        const float offset = Wrap360((corner - start) * direction);
        if (offset > 0.0f && offset < sweep) offsets.push_back(offset);
    }
    // Corners are visited in a fixed order, but the fan needs them in the order the sweep meets
    // them.
    std::sort(offsets.begin(), offsets.end());
    offsets.push_back(sweep);

    const Color& color = GetColor();
    auto addPoint = [&](const Vector2& unit) {
        mesh.AddVert(Vector3(area.x + unit.x * area.width, area.y + unit.y * area.height, 0.0f), color,
                     Vector2(uv.x + unit.x * (uv.z - uv.x), uv.y + unit.y * (uv.w - uv.y)));
    };
    addPoint(Vector2(0.5f));
    for (const float offset : offsets)
        addPoint(UnitSquareEdgePoint(start + direction * offset));
    const auto last = static_cast<std::uint32_t>(offsets.size());
    // Vertex 0 is the centre and vertices 1 to last form the rim. Each triangle joins two
    // neighbouring rim points, so 3 offsets give 2 triangles.
    for (std::uint32_t i = 1; i < last; ++i) {
        // Every triangle clockwise on screen, like the quads, whichever way the fill turns.
        if (_fillClockwise) {
            mesh.AddTriangle(0, i, i + 1);
        } else {
            mesh.AddTriangle(0, i + 1, i);
        }
    }
}

}  // namespace Engine::UI
