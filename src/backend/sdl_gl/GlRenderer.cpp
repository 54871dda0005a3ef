/*
 * Draws the engine's shapes once per camera with a single shader program. Render sets the GL state
 * and the lights for the whole frame; each camera then clears what it asks for, collects the
 * shapes it sees and draws them, opaque ones first, blended ones after. The two item lists are
 * shared by the cameras and refilled for each, so Collect has to run before Draw. A GL context
 * must be current throughout.
 */
#include "backend/sdl_gl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/RenderSettings.h"
#include "engine/ShapeRenderer.h"

namespace SdlGlBackend {

using Engine::Color;
using Engine::Matrix4x4;

namespace {
// The normal is passed on at whatever length it has; the fragment stage normalizes it, which
// interpolation makes necessary anyway.
constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModelViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
void main() {
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
)";

// A lit surface shows its colour times the ambient light plus each light's share, the cosine of
// its angle to the normal, cut at 0 for faces turned away. With ambient 0.2 and one white light of
// intensity 1 at 60 degrees, the factor is 0.2 + 0.5 = 0.7. Alpha is not affected by light.
constexpr const char* FragmentSource = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform bool uUnlit;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uTowardLight[4];
uniform vec3 uLightColor[4];
out vec4 fragColor;
void main() {
    if (uUnlit) {
        fragColor = uColor;
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i)
        light += max(dot(n, uTowardLight[i]), 0.0) * uLightColor[i];
    fragColor = vec4(uColor.rgb * light, uColor.a);
}
)";
static_assert(Engine::Light::MaxDrawnLights == 4, "the fragment shader's light arrays hold four lights");

// What the usual engine shows for a renderer without a material, unlit.
constexpr Color MissingMaterialColor{1.0f, 0.0f, 1.0f, 1.0f};

// Layer n is seen when bit n of the mask is set: mask 5 (binary 101) shows layers 0 and 2. A
// negative layer turns into a huge unsigned number, so the one comparison rejects it too and keeps
// the shift within 32 bits.
bool Sees(const Engine::Camera& camera, const Engine::GameObject& object) {
    const auto layer = static_cast<unsigned>(object.Layer());
    return layer < 32 && (static_cast<unsigned>(camera.CullingMask()) & (1u << layer)) != 0;
}
}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    std::unique_ptr<GlProgram> program = GlProgram::Build(VertexSource, FragmentSource, error);
    if (!program) return nullptr;
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(program)));
}

GlRenderer::GlRenderer(std::unique_ptr<GlProgram> program) : _program(std::move(program)) {
    const GlProgram& p = *_program;
    // Locations do not change once a program is linked, so they are looked up once, not on each
    // draw. For an array, the plain name gives its first element.
    _uniforms = {p.UniformLocation("uModelViewProjection"),
                 p.UniformLocation("uNormalMatrix"),
                 p.UniformLocation("uColor"),
                 p.UniformLocation("uUnlit"),
                 p.UniformLocation("uAmbient"),
                 p.UniformLocation("uLightCount"),
                 p.UniformLocation("uTowardLight"),
                 p.UniformLocation("uLightColor")};
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(const Engine::Vector2Int& size) {
    _lastFrame = {};
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The world is left-handed (+z forward) and so is the clip space, so a face whose outward
    // normal follows cross(b - a, c - a) turns up clockwise on the screen.
    glFrontFace(GL_CW);
    // glClear skips the depth buffer while depth writes are off, so they are turned on first. The
    // black clear gives the frame defined contents even when there is no camera or none that
    // clears the colour.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _program->Use();
    // Comes after Use, as the uniforms go to the current program, and before the cameras, which
    // all share these lights.
    SetLights();
    for (const Engine::Camera* camera : Engine::Camera::AllCameras())
        DrawCamera(*camera);
}

// Packs the first active lights, in list order, into flat arrays of three floats per light: the y
// of light 1 lands at 3 * 1 + 1 = 4. The direction is negated to point toward the light, so its
// dot product with an outward normal is positive on the lit side. Lights beyond the limit are left
// out.
void GlRenderer::SetLights() {
    const Color ambient = Engine::RenderSettings::AmbientLight();
    glUniform3f(_uniforms.ambient, ambient.r, ambient.g, ambient.b);
    float towardLight[3 * Engine::Light::MaxDrawnLights] = {};
    float lightColor[3 * Engine::Light::MaxDrawnLights] = {};
    int count = 0;
    for (const Engine::Light* light : Engine::Light::ActiveLights()) {
        if (count == Engine::Light::MaxDrawnLights) break;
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
    // Sends the whole arrays, zeros included; the shader reads only the first uLightCount entries.
    glUniform3fv(_uniforms.towardLight, Engine::Light::MaxDrawnLights, towardLight);
    glUniform3fv(_uniforms.lightColor, Engine::Light::MaxDrawnLights, lightColor);
}

void GlRenderer::DrawCamera(const Engine::Camera& camera) {
    ++_lastFrame.cameras;
    glDepthMask(GL_TRUE);
    if (camera.ClearFlags() == Engine::CameraClearFlags::SolidColor) {
        const Color& background = camera.BackgroundColor();
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.ClearFlags() == Engine::CameraClearFlags::Depth) {
        // Keeps the colours of the earlier cameras, so this one draws on top of their picture,
        // whatever their depths were.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    Collect(camera);
    const Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    glDisable(GL_BLEND);
    Draw(_opaque, viewProjection);
    // Blending mixes with what is already drawn, so the farthest shape goes first: depths 4, 9, 7
    // are drawn as 9, 7, 4. The stable sort keeps shapes of equal depth in the order they were
    // collected.
    std::stable_sort(_blended.begin(), _blended.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so opaque shapes still hide blended ones, but blended shapes write
    // no depth and so do not hide each other.
    glDepthMask(GL_FALSE);
    Draw(_blended, viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::Collect(const Engine::Camera& camera) {
    _opaque.clear();
    _blended.clear();
    const Matrix4x4 view = camera.WorldToCameraMatrix();
    for (const Engine::ShapeRenderer* renderer : Engine::ShapeRenderer::All()) {
        if (!renderer->IsDrawn() || !Sees(camera, renderer->GetGameObject())) continue;
        const ShapeMesh shape = ShapeMeshes::For(*renderer);
        // The shape's own scale stands rightmost, so it applies to the mesh before the object's
        // transform does.
        const Matrix4x4 model =
            renderer->GetTransform().LocalToWorldMatrix() * glm::scale(Matrix4x4(1.0f), shape.scale);
        // A shape flattened to nothing has no picture and no normal matrix.
        if (std::abs(glm::determinant(glm::mat3(model))) < 1e-12f) continue;
        const auto& material = renderer->SharedMaterial();
        const Color color = material ? material->GetColor() : MissingMaterialColor;
        // The missing-material colour is flat, so it shows whatever the lighting.
        const bool unlit = !material || material->GetShading() == Engine::Shading::Unlit;
        // Column 3 of the model matrix is the shape's origin in the world, so the whole shape is
        // sorted by that one point. View z grows with distance from the camera.
        const float depth = (view * model[3]).z;
        (color.a < 1.0f ? _blended : _opaque).push_back({model, shape.key, color, unlit, depth});
    }
}

void GlRenderer::Draw(const std::vector<DrawItem>& items, const Matrix4x4& viewProjection) {
    for (const DrawItem& item : items) {
        // Get leaves no vertex array bound after an upload, so it has to come before the bind
        // below.
        const GlMesh& mesh = _meshes.Get(item.mesh);
        const Matrix4x4 modelViewProjection = viewProjection * item.model;
        // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1,
        // 1), the normal (1, 1, 0) becomes (0.5, 1, 0), where the model matrix would tilt it to
        // (2, 1, 0). Collect has dropped shapes with a near-zero determinant, so the inverse
        // exists.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix4fv(_uniforms.modelViewProjection, 1, GL_FALSE, glm::value_ptr(modelViewProjection));
        glUniformMatrix3fv(_uniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(_uniforms.color, item.color.r, item.color.g, item.color.b, item.color.a);
        glUniform1i(_uniforms.unlit, item.unlit ? 1 : 0);
        glBindVertexArray(mesh.vertexArray);
        // The null pointer is an offset of 0 into the index buffer that the vertex array recorded.
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        ++_lastFrame.drawCalls;
    }
    glBindVertexArray(0);
}

}  // namespace SdlGlBackend
