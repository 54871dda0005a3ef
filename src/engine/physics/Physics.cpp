/*
 * Keeps layer names, the collision matrix and gravity in one settings object and forwards the
 * simulation work to PhysicsWorld. The world copies the matrix at the start of a step and gives
 * gravity to each body when it applies that body's settings, so changes made here take hold at the
 * next step.
 */
#include "engine/physics/Physics.h"

#include <array>

#include "engine/FacadeReset.h"
#include "engine/io/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
struct Settings {
    std::array<std::string, Physics::LayerCount> layerNames{"Default"};
    // Row a, bit b: layers a and b meet. Kept symmetric.
    std::array<std::uint32_t, Physics::LayerCount> matrix = AllMeet();
    Vector3 gravity{0.0f, -9.81f, 0.0f};

    static std::array<std::uint32_t, Physics::LayerCount> AllMeet() {
        std::array<std::uint32_t, Physics::LayerCount> rows{};
        rows.fill(~0u);
        return rows;
    }
};

// Built on first use, so it does not depend on the order in which static objects are initialized.
Settings& State() {
    static Settings settings;
    return settings;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < Physics::LayerCount;
}

bool CheckLayer(int layer, const char* operation) {
    if (ValidLayer(layer)) return true;
    Log::Error(std::string("Physics.") + operation + ": layer " + std::to_string(layer) + " is out of 0..31");
    return false;
}

const FacadeReset::Registrar physicsReset{"Physics", FacadeReset::ServiceOrder, [] { Physics::Reset(); }};
}  // namespace

void Physics::SetLayerName(int layer, std::string name) {
    if (CheckLayer(layer, "SetLayerName"))
        State().layerNames[static_cast<std::size_t>(layer)] = std::move(name);
}

const std::string& Physics::LayerName(int layer) {
    static const std::string none;
    return ValidLayer(layer) ? State().layerNames[static_cast<std::size_t>(layer)] : none;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Both layers are checked before either row changes, so a bad second index cannot leave the
    // matrix lopsided.
    if (!CheckLayer(layerA, "IgnoreLayerCollision") || !CheckLayer(layerB, "IgnoreLayerCollision")) return;
    auto& matrix = State().matrix;
    const auto set = [&](int row, int column) {
        const std::uint32_t bit = 1u << column;
        auto& cell = matrix[static_cast<std::size_t>(row)];
        // Ignoring layers 2 and 5 clears bit 5 in row 2 and bit 2 in row 5.
        cell = ignore ? cell & ~bit : cell | bit;
    };
    set(layerA, layerB);
    set(layerB, layerA);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    // Checked before the shift below, which is undefined for a negative count or one of 32 and
    // more.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (CollisionMask(layerA) & (1u << layerB)) == 0;
}

std::uint32_t Physics::CollisionMask(int layer) {
    return State().matrix[static_cast<std::size_t>(ValidLayer(layer) ? layer : 0)];
}

const Vector3& Physics::Gravity() {
    return State().gravity;
}

void Physics::SetGravity(const Vector3& gravity) {
    State().gravity = gravity;
    // Each body holds its own copy of gravity, which has to be refreshed.
    PhysicsWorld::GravityChanged();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      RaycastHit* hit, RaycastTriggers triggers) {
    // AllLayers, -1, becomes a mask with all 32 bits set.
    return PhysicsWorld::Raycast(origin, direction, maxDistance, static_cast<std::uint32_t>(layerMask), hit,
                                 triggers);
}

void Physics::Step(float deltaTime) {
    PhysicsWorld::Step(deltaTime);
}

int Physics::ColliderCount() {
    return PhysicsWorld::ColliderCount();
}

int Physics::RigidbodyCount() {
    return PhysicsWorld::RigidbodyCount();
}

int Physics::ContactCount() {
    return PhysicsWorld::ContactCount();
}

void Physics::Reset() {
    PhysicsWorld::Reset();
    State() = Settings{};
}

}  // namespace Engine
