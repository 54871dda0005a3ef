/*
 * Draws a frame for all cameras from one shared buffer of shape instances. Render first collects
 * each camera's batches into the draw list, then uploads all instances at once, sets the lights
 * and fog, and draws camera by camera. Within a camera the order is opaque shapes, sky, ground
 * shadows, blended shapes and glow, each relying on the depth the opaque shapes left. The surface
 * program stays in use between steps; the sky and shadow steps switch to their own and put it
 * back. Batches are drawn instanced, or shape by shape when instancing is off.
 */
#include "backend/sdl_gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/CameraShake.h"
#include "engine/Light.h"
#include "engine/RenderSettings.h"

namespace SdlGlBackend {

using Engine::Color;
using Engine::Matrix4x4;

namespace {
// The surfaces' vertex shader, and with SHADOW_PASS the shadows': the casters flattened onto the
// ground (the flattening is in the view-projection), which need no normals, colours or other
// inputs, so the rasteriser sets none of them up. Built after a #version line.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iParams;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
flat out vec4 vColor;
flat out float vUnlit;
#ifdef SHADOW_PASS
void main() {
    gl_Position = uViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
#else
void main() {
    vec3 c0 = iModel0.xyz;
    vec3 c1 = iModel1.xyz;
    vec3 c2 = iModel2.xyz;
    // The cofactor matrix is the inverse transpose times the determinant: the same directions,
    // turned round when a mirror makes the determinant negative (its sign comes with the instance).
    mat3 normalMatrix = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1));
    vNormal = normalMatrix * aNormal * iParams.y;
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vColor = iColor;
    vUnlit = iParams.x;
    gl_Position = uViewProjection * world;
}
#endif
)";

// Modes: 0 surfaces, 1 glow (added light, fading into the fog).
constexpr const char* FragmentSource = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
flat in vec4 vColor;
flat in float vUnlit;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uTowardLight[4];
uniform vec3 uLightColor[4];
uniform int uMode;
uniform vec3 uEye;
uniform float uRim;
uniform vec4 uFog;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec3 color = vColor.rgb;
    if (vUnlit < 0.5) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient;
        for (int i = 0; i < uLightCount; ++i)
            light += max(dot(n, uTowardLight[i]), 0.0) * uLightColor[i];
        color *= light;
        if (uRim > 0.0 && uLightCount > 0) {
            float edge = 1.0 - max(dot(n, normalize(uEye - vWorld)), 0.0);
            color += uRim * edge * edge * edge * uLightColor[0];
        }
    }
    // Per pixel: the ground is a few huge triangles, whose corners are all deep in the haze.
    float fog = 0.0;
    if (uFog.a > 0.0) fog = clamp((distance(vWorld, uEye) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    if (uMode == 1)
        fragColor = vec4(color * (1.0 - fog), vColor.a);
    else
        fragColor = vec4(mix(color, uFog.rgb, fog), vColor.a);
}
)";
static_assert(Engine::Light::MaxDrawnLights == 4, "the fragment shader's light arrays hold four lights");

// Reads none of the vertex shader's outputs, so the SHADOW_PASS variant may leave them unwritten.
constexpr const char* ShadowFragmentSource = R"(#version 330 core
uniform vec4 uShadowColor;
out vec4 fragColor;
void main() {
    fragColor = uShadowColor;
}
)";

// A triangle over the whole picture from gl_VertexID alone; the colour runs bottom to top.
constexpr const char* SkyVertexSource = R"(#version 330 core
out float vHeight;
void main() {
    vec2 corner = vec2((gl_VertexID & 1) * 4.0 - 1.0, (gl_VertexID & 2) * 2.0 - 1.0);
    vHeight = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";
// The sky triangle's corners have heights 0, 0 and 2, which makes the height 0 at the bottom edge
// of the picture and 1 at the top; the part above 1 lies off the screen.
constexpr const char* SkyFragmentSource = R"(#version 330 core
in float vHeight;
uniform vec4 uBottom;
uniform vec4 uTop;
out vec4 fragColor;
void main() {
    fragColor = mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0));
}
)";

// These values must match the tests on uMode in the fragment shader.
constexpr int ModeSurface = 0;
constexpr int ModeGlow = 1;
// Shadows lie just above the ground, under the markers drawn on it.
constexpr float ShadowLift = 0.015f;
constexpr auto InstanceStride = static_cast<GLsizei>(sizeof(ShapeInstance));

// Moves a point along the light onto the plane y = height: p - L (p.y - height) / L.y.
Matrix4x4 FlattenOnto(float height, const Engine::Vector3& along) {
    // Column 1 is what a point's y contributes and column 3 the constant part. For a direction of
    // (1, -1, 0) and height 1, the point (2, 3, 0) gets x = 2 + 3 - 1 = 4 and y = 1, where its ray
    // meets the plane.
    Matrix4x4 m(1.0f);
    // Keeps the divisor away from zero: a level or rising light is taken as one that falls very
    // slightly, giving very long shadows.
    const float dy = std::min(along.y, -1e-3f);
    m[1] = {-along.x / dy, 0.0f, -along.z / dy, 0.0f};
    m[3] = {along.x / dy * height, height, along.z / dy * height, 1.0f};
    return m;
}

// Points the six instance attributes at the batch that starts at instance `first`. GL 3.3 has no
// draw call with a base instance, so the start goes into the pointers. Each attribute is four
// floats, 16 bytes after the one before, which ties the layout of ShapeInstance to the shader's
// order: four model columns, colour, params. The vertex array and the instance buffer must both be
// bound.
void PointInstanceAttributes(int first) {
    const auto base = static_cast<std::uintptr_t>(first) * sizeof(ShapeInstance);
    for (unsigned i = 0; i < GlMeshCache::InstanceAttributes; ++i)
        glVertexAttribPointer(GlMeshCache::FirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, InstanceStride,
                              reinterpret_cast<const void*>(base + i * 4 * sizeof(float)));
}
}  // namespace

// Needs a current GL context. The first program that fails to build ends the attempt with null and
// its log in `error`; those already built are deleted with their pointers.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    const std::string version = "#version 330 core\n";
    std::unique_ptr<GlProgram> program =
        GlProgram::Build((version + VertexSource).c_str(), FragmentSource, error);
    if (!program) return nullptr;
    // GLSL wants #version ahead of everything else, so the define goes between it and the shared
    // source.
    std::unique_ptr<GlProgram> shadow = GlProgram::Build(
        (version + "#define SHADOW_PASS\n" + VertexSource).c_str(), ShadowFragmentSource, error);
    if (!shadow) return nullptr;
    std::unique_ptr<GlProgram> sky = GlProgram::Build(SkyVertexSource, SkyFragmentSource, error);
    if (!sky) return nullptr;
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(program), std::move(shadow), std::move(sky)));
}

GlRenderer::GlRenderer(std::unique_ptr<GlProgram> program, std::unique_ptr<GlProgram> shadow,
                       std::unique_ptr<GlProgram> sky)
    : _program(std::move(program)), _shadow(std::move(shadow)), _sky(std::move(sky)) {
    const GlProgram& p = *_program;
    // Filled by position, so this order must follow that of the struct's members.
    _uniforms = {p.UniformLocation("uViewProjection"),
                 p.UniformLocation("uAmbient"),
                 p.UniformLocation("uLightCount"),
                 p.UniformLocation("uTowardLight"),
                 p.UniformLocation("uLightColor"),
                 p.UniformLocation("uMode"),
                 p.UniformLocation("uEye"),
                 p.UniformLocation("uRim"),
                 p.UniformLocation("uFog"),
                 p.UniformLocation("uFogRange")};
    _shadowViewProjection = _shadow->UniformLocation("uViewProjection");
    _shadowColor = _shadow->UniformLocation("uShadowColor");
    _skyBottom = _sky->UniformLocation("uBottom");
    _skyTop = _sky->UniformLocation("uTop");
    glGenBuffers(1, &_instanceBuffer);
    // The sky takes its corners from gl_VertexID and has no attributes, but a core profile still
    // refuses to draw without a vertex array bound.
    glGenVertexArrays(1, &_emptyVertexArray);
    // GL_STENCIL names a part of the default framebuffer, so that one must be bound while the
    // renderer is created.
    GLint stencilBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &stencilBits);
    // Without a stencil buffer overlapping shadows darken twice; everything else is the same.
    _stencil = stencilBits > 0;
}

// The context must still be current here, also for the programs and meshes that the members delete
// after this body.
GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteVertexArrays(1, &_emptyVertexArray);
}

GlRenderer::View GlRenderer::ViewOf(const Engine::Camera& camera) const {
    // The shake moves the eye in its own plane; the camera's transform never learns of it.
    const Engine::Vector3 shake = Engine::CameraShake::Offset();
    // Applied after the world-to-camera matrix, the shift runs along the camera's own axes: a
    // shake of 0.1 in x moves the scene 0.1 the other way. DrawCamera takes the eye from this
    // matrix, so fog and rim light see the shaken position too.
    return {glm::translate(Matrix4x4(1.0f), -shake) * camera.WorldToCameraMatrix(),
            camera.ProjectionMatrix()};
}

void GlRenderer::Render(const Engine::Vector2Int& size) {
    _lastFrame = {};
    // Taken once, so every camera and step of the frame sees the same look.
    _look = Engine::RenderSettings::EffectiveLook();
    const Engine::SceneLook& look = _look;
    const std::vector<Engine::Camera*> cameras = Engine::Camera::AllCameras();
    _drawList.Clear();
    _cameraLists.resize(cameras.size());
    _views.clear();
    // All cameras are gathered before anything is drawn, because their batches index one instance
    // array that Upload sends in a single piece.
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        _views.push_back(ViewOf(*cameras[i]));
        _drawList.AddCamera(*cameras[i], _views[i].view, _views[i].projection, look, size.y, _cameraLists[i]);
    }
    _lastFrame.culled = _drawList.Culled();

    glViewport(0, 0, size.x, size.y);
    glEnable(GL_DEPTH_TEST);
    // The sky is drawn at depth 1, the value the depth buffer is cleared to; a strict less-than
    // would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The world is left-handed (+z forward) and so is the clip space, so a face whose outward
    // normal follows cross(b - a, c - a) turns up clockwise on the screen.
    glFrontFace(GL_CW);
    // glClear obeys the depth mask, so writing must be on before the clear below.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Upload();
    // Uniform calls reach the program in use, and a program keeps its values while others are
    // used. The lights and fog set here therefore last for all cameras.
    _program->Use();
    SetLights();
    glUniform1f(_uniforms.rim, look.rimLight);
    // The alpha is only a switch: at 0 the shader skips the fog.
    glUniform4f(_uniforms.fog, look.fogColor.r, look.fogColor.g, look.fogColor.b, look.fog ? 1.0f : 0.0f);
    // Passes the start and the inverse of the span, saving the shader a division. Fog from 20 to
    // 70 gives a factor of 0.02, so a distance of 45 is half fogged. An end at or before the start
    // turns into a hard edge 0.001 deep.
    glUniform2f(_uniforms.fogRange, look.fogStart, 1.0f / std::max(look.fogEnd - look.fogStart, 1e-3f));
    for (std::size_t i = 0; i < cameras.size(); ++i)
        DrawCamera(*cameras[i], _views[i], _cameraLists[i]);
    glBindVertexArray(0);
}

// Must run after the last AddCamera and before the first draw.
void GlRenderer::Upload() {
    const std::vector<ShapeInstance>& instances = _drawList.Instances();
    _lastFrame.instances = static_cast<int>(instances.size());
    const auto bytes = static_cast<long long>(instances.size() * sizeof(ShapeInstance));
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Grows to twice the need, at least 64 KiB, and keeps that size afterwards: 100000 bytes
    // reserve 200000.
    if (bytes > _instanceCapacity) _instanceCapacity = std::max<long long>(bytes * 2, 64 * 1024);
    // A fresh store each frame lets the driver keep drawing from the last one while this is copied.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
    _lastFrame.uploadedBytes += bytes;
}

// Expects the surface program in use. Lights beyond the fourth are left out, and the order
// matters: the first light also colours the rim and casts the shadows.
void GlRenderer::SetLights() {
    const Color ambient = Engine::RenderSettings::AmbientLight();
    glUniform3f(_uniforms.ambient, ambient.r, ambient.g, ambient.b);
    float towardLight[3 * Engine::Light::MaxDrawnLights] = {};
    float lightColor[3 * Engine::Light::MaxDrawnLights] = {};
    int count = 0;
    for (const Engine::Light* light : Engine::Light::ActiveLights()) {
        if (count == Engine::Light::MaxDrawnLights) break;
        // The shader takes a plain dot product with the normal, so this must be of unit length and
        // point from the surface to the light.
        const Engine::Vector3 toward = -glm::normalize(light->Direction());
        const Color& color = light->GetColor();
        for (int axis = 0; axis < 3; ++axis)
            towardLight[3 * count + axis] = toward[axis];
        lightColor[3 * count + 0] = color.r * light->Intensity();
        lightColor[3 * count + 1] = color.g * light->Intensity();
        lightColor[3 * count + 2] = color.b * light->Intensity();
        ++count;
    }
    glUniform1i(_uniforms.lightCount, count);
    // The arrays are packed three floats to a light, so the third light's y is at 3 * 2 + 1 = 7.
    // Unused places are sent as zeros, and the shader stops at uLightCount.
    glUniform3fv(_uniforms.towardLight, Engine::Light::MaxDrawnLights, towardLight);
    glUniform3fv(_uniforms.lightColor, Engine::Light::MaxDrawnLights, lightColor);
}

// Expects the surface program in use with the frame's lights and fog set, and leaves it in use
// with depth writes on and blending off.
void GlRenderer::DrawCamera(const Engine::Camera& camera, const View& view, const CameraDrawList& list) {
    ++_lastFrame.cameras;
    glDepthMask(GL_TRUE);
    // A solid colour wipes what earlier cameras drew; Depth keeps their picture but lets this
    // camera draw over it; other flags clear nothing, so this camera's shapes are still tested
    // against the earlier depth.
    if (camera.ClearFlags() == Engine::CameraClearFlags::SolidColor) {
        const Color& background = camera.BackgroundColor();
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else if (camera.ClearFlags() == Engine::CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    const Matrix4x4 viewProjection = view.projection * view.view;
    // The last column of the inverted view is the camera's origin in world space.
    const Engine::Vector3 eye(glm::inverse(view.view)[3]);
    glUniformMatrix4fv(_uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(_uniforms.eye, eye.x, eye.y, eye.z);
    glUniform1i(_uniforms.mode, ModeSurface);
    glDisable(GL_BLEND);
    Draw(list.opaque);
    // After the opaque surfaces, on the far plane: only the pixels they left are shaded.
    if (_look.skyGradient && camera.ClearFlags() == Engine::CameraClearFlags::SolidColor) DrawSky(camera);
    glEnable(GL_BLEND);
    // The ground has to be in the picture before it can be darkened, and blended shapes come later
    // so that shadows do not darken them.
    if (!list.casters.empty()) DrawShadows(list, viewProjection);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended shapes are still hidden by opaque ones, but without depth writes they cannot hide
    // each other or the glow.
    glDepthMask(GL_FALSE);
    Draw(list.blended);
    glUniform1i(_uniforms.mode, ModeGlow);
    // Keeps the whole of what is already there and adds the glow scaled by its alpha, so the order
    // among glowing shapes makes no difference.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    Draw(list.additive);
    glUniform1i(_uniforms.mode, ModeSurface);
    // Left on for whatever clears or draws next.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Paints the pixels still at the far depth, from the camera's background colour at the bottom to
// the look's sky colour at the top. It is called only for cameras that clear to a colour, since
// elsewhere it would cover what earlier cameras drew. Culling, depth writes and the surface
// program are restored for the steps that follow.
void GlRenderer::DrawSky(const Engine::Camera& camera) {
    const Color& bottom = camera.BackgroundColor();
    const Color& top = _look.skyTop;
    _sky->Use();
    glUniform4f(_skyBottom, bottom.r, bottom.g, bottom.b, bottom.a);
    glUniform4f(_skyTop, top.r, top.g, top.b, top.a);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);  // the triangle's winding is of no account
    glBindVertexArray(_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_lastFrame.drawCalls;
    ++_lastFrame.triangles;
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    _program->Use();
}

// Darkens the ground under the casters, for the first active light only. Without a light or a
// ground it returns before touching any state.
void GlRenderer::DrawShadows(const CameraDrawList& list, const Matrix4x4& viewProjection) {
    const Engine::SceneLook& look = _look;
    const std::vector<Engine::Light*> lights = Engine::Light::ActiveLights();
    if (lights.empty() || !look.ground) return;
    _shadow->Use();
    // The rightmost matrix acts first: a caster is moved to the world, flattened there along the
    // light, and only then projected.
    const Matrix4x4 flattened =
        viewProjection * FlattenOnto(look.groundHeight + ShadowLift, glm::normalize(lights[0]->Direction()));
    glUniformMatrix4fv(_shadowViewProjection, 1, GL_FALSE, glm::value_ptr(flattened));
    glUniform4f(_shadowColor, look.shadowColor.r, look.shadowColor.g, look.shadowColor.b, look.shadowColor.a);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // All casters end up in one thin layer, which must not hide the blended shapes drawn close
    // above it.
    glDepthMask(GL_FALSE);
    if (_stencil) {
        // Each pixel darkens once, however many shapes overlap there.
        glEnable(GL_STENCIL_TEST);
        // Only a pixel still at 0 passes, and drawing it raises it to 1, so a second caster there
        // is refused. With black at alpha 0.4 the ground keeps 60% of its colour; two layers would
        // leave 36%. Fragments that fail the depth test leave no mark.
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    }
    Draw(list.casters);
    // Turned off in either case; left on, it would also hold back the blended shapes in shadowed
    // pixels.
    glDisable(GL_STENCIL_TEST);
    _program->Use();
}

// Draws with whichever program is in use, so the surface and shadow steps share it. The batches'
// ranges refer to the instance array of this frame's draw list.
void GlRenderer::Draw(const std::vector<DrawBatch>& batches) {
    const std::vector<ShapeInstance>& instances = _drawList.Instances();
    for (const DrawBatch& batch : batches) {
        // Fetched before the bindings below, as a mesh's first use changes both the vertex array
        // and GL_ARRAY_BUFFER.
        const GlMesh& mesh = _meshes.Get(batch.mesh);
        glBindVertexArray(mesh.vertexArray);
        // Three indices make a triangle: a mesh of 36 indices in a batch of 50 counts 600.
        _lastFrame.triangles += static_cast<long long>(mesh.indexCount / 3) * batch.count;
        if (!_instanced) {
            for (int i = 0; i < batch.count; ++i)
                DrawOne(mesh, instances[static_cast<std::size_t>(batch.first + i)]);
            continue;
        }
        // glVertexAttribPointer records the buffer bound at the time of the call, so this must
        // precede PointInstanceAttributes.
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        // Each vertex array keeps its own switches, and DrawOne may have turned them off in this
        // one.
        for (unsigned i = 0; i < GlMeshCache::InstanceAttributes; ++i)
            glEnableVertexAttribArray(GlMeshCache::FirstInstanceAttribute + i);
        PointInstanceAttributes(batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
        ++_lastFrame.drawCalls;
    }
}

// Draws a single shape without the instance buffer, at one draw call each. Expects the mesh's
// vertex array to be bound.
void GlRenderer::DrawOne(const GlMesh& mesh, const ShapeInstance& instance) {
    // The attributes read as constants while their arrays are off.
    for (unsigned i = 0; i < GlMeshCache::InstanceAttributes; ++i)
        glDisableVertexAttribArray(GlMeshCache::FirstInstanceAttribute + i);
    // Constant attribute values belong to the context and not to the vertex array, so all six are
    // set again for each shape: the model's columns at locations 2 to 5, colour at 6, params at 7.
    for (unsigned column = 0; column < 4; ++column)
        glVertexAttrib4fv(GlMeshCache::FirstInstanceAttribute + column,
                          glm::value_ptr(instance.model[column]));
    glVertexAttrib4f(GlMeshCache::FirstInstanceAttribute + 4, instance.color.r, instance.color.g,
                     instance.color.b, instance.color.a);
    glVertexAttrib4fv(GlMeshCache::FirstInstanceAttribute + 5, glm::value_ptr(instance.params));
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    ++_lastFrame.drawCalls;
}

}  // namespace SdlGlBackend
