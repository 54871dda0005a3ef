#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class Graphic;
class VertexHelper;

/// Changes the mesh of the graphic on the same object after the graphic has built it. Modifiers
/// run in component order on every rebuild.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

/// A mesh modifier component: switching it on or off rebuilds the graphic's mesh.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    /// The graphic on the same object, or null.
    Graphic* GetGraphic() const;

protected:
    void OnEnable() override { RedrawGraphic(); }
    void OnDisable() override { RedrawGraphic(); }
    /// Asks the graphic to rebuild its mesh (call from setters of the effect's settings).
    void RedrawGraphic() const;
};

}  // namespace Engine::UI
