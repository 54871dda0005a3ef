#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/sdl_gl/GlMeshCache.h"
#include "backend/sdl_gl/GlProgram.h"
#include "engine/Camera.h"
#include "engine/MathTypes.h"

namespace SdlGlBackend {

/// Draws the scene's shape renderers for every active camera, lowest depth first, into the
/// current GL context's back buffer: Lambert lighting from up to Engine::Light::MaxDrawnLights
/// directional lights plus the ambient light, depth tested, back faces culled; opaque surfaces
/// first, then the blended ones from far to near. A frame with no camera is black.
class GlRenderer {
public:
    /// Needs a current OpenGL 3.3 core context; null, with `error` set, when its shaders fail.
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Draws one frame into a drawable of `size` pixels. The cameras' projections use their own
    /// pixel size (Engine::Camera::ScreenSize), which the window build keeps equal to `size`.
    void Render(const Engine::Vector2Int& size);

    struct FrameStats {
        int cameras = 0;
        int drawCalls = 0;
    };
    const FrameStats& LastFrame() const { return _lastFrame; }
    int CachedMeshCount() const { return _meshes.Count(); }

private:
    struct DrawItem {
        Engine::Matrix4x4 model;
        MeshKey mesh;
        Engine::Color color;
        bool unlit;
        float depth;  // along the camera's forward axis, for the blended pass
    };
    struct Uniforms {
        int modelViewProjection, normalMatrix, color, unlit, ambient, lightCount, towardLight, lightColor;
    };

    explicit GlRenderer(std::unique_ptr<GlProgram> program);
    void DrawCamera(const Engine::Camera& camera);
    void Collect(const Engine::Camera& camera);
    void Draw(const std::vector<DrawItem>& items, const Engine::Matrix4x4& viewProjection);
    void SetLights();

    std::unique_ptr<GlProgram> _program;
    Uniforms _uniforms;
    GlMeshCache _meshes;
    std::vector<DrawItem> _opaque;
    std::vector<DrawItem> _blended;
    FrameStats _lastFrame;
};

}  // namespace SdlGlBackend
