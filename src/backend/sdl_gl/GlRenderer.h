#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/sdl_gl/GlMeshCache.h"
#include "backend/sdl_gl/GlProgram.h"
#include "backend/sdl_gl/SceneDrawList.h"
#include "engine/Camera.h"
#include "engine/MathTypes.h"

namespace SdlGlBackend {

/// Draws the scene's shape renderers for every active camera, lowest depth first, into the
/// current GL context's back buffer: Lambert lighting from up to Engine::Light::MaxDrawnLights
/// directional lights plus the ambient light, depth tested, back faces culled; opaque surfaces
/// first, then the blended ones from far to near, then the additive ones. A frame with no camera
/// is black. The scene look (Engine::RenderSettings::EffectiveLook) adds a sky gradient, fog,
/// rim light and ground shadows; the camera shake moves the eye.
///
/// Every shape is an instance in one buffer uploaded once a frame; each pass draws one instanced
/// call per run of a mesh (SceneDrawList), with the lights and matrices set once per pass.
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

    /// Off draws every instance with its own call from constant attributes: the plain path the
    /// instanced one is checked against. On by default.
    void SetInstanced(bool instanced) { _instanced = instanced; }

    struct FrameStats {
        int cameras = 0;
        int drawCalls = 0;
        int instances = 0;
        int culled = 0;  // shapes outside a camera's view volume
        long long triangles = 0;
        long long uploadedBytes = 0;
    };
    const FrameStats& LastFrame() const { return _lastFrame; }
    int CachedMeshCount() const { return _meshes.Count(); }

private:
    struct Uniforms {
        int viewProjection, ambient, lightCount, towardLight, lightColor, mode, eye, rim, fog, fogRange;
    };
    struct View {
        Engine::Matrix4x4 view;
        Engine::Matrix4x4 projection;
    };

    GlRenderer(std::unique_ptr<GlProgram> program, std::unique_ptr<GlProgram> shadow,
               std::unique_ptr<GlProgram> sky);
    View ViewOf(const Engine::Camera& camera) const;
    void Upload();
    void DrawCamera(const Engine::Camera& camera, const View& view, const CameraDrawList& list);
    void DrawSky(const Engine::Camera& camera);
    void DrawShadows(const CameraDrawList& list, const Engine::Matrix4x4& viewProjection);
    void Draw(const std::vector<DrawBatch>& batches);
    void DrawOne(const GlMesh& mesh, const ShapeInstance& instance);
    void SetLights();

    std::unique_ptr<GlProgram> _program;
    std::unique_ptr<GlProgram> _shadow;
    std::unique_ptr<GlProgram> _sky;
    Uniforms _uniforms;
    int _shadowViewProjection = -1;
    int _shadowColor = -1;
    int _skyBottom = -1;
    int _skyTop = -1;
    GlMeshCache _meshes;
    SceneDrawList _drawList;
    std::vector<CameraDrawList> _cameraLists;
    std::vector<View> _views;
    unsigned _instanceBuffer = 0;
    long long _instanceCapacity = 0;  // bytes
    unsigned _emptyVertexArray = 0;   // for the sky, whose corners come from gl_VertexID
    Engine::SceneLook _look;          // this frame's, as the quality allows
    bool _instanced = true;
    bool _stencil = false;
    FrameStats _lastFrame;
};

}  // namespace SdlGlBackend
