/*
 * Looks up the Graphic on each call and marks its vertices dirty; without one, a redraw request
 * does nothing.
 */
#include "engine/ui/MeshModifier.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

Graphic* BaseMeshEffect::GetGraphic() const {
    return GetGameObject().GetComponent<Graphic>();
}

void BaseMeshEffect::RedrawGraphic() const {
    if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace Engine::UI
