#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/GameObject.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerGrid.h"

namespace Engine {

namespace {

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// The component order differs: Bullet's constructor takes w last, Quaternion's takes it first.
Quaternion FromBullet(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

// Makes a layer fit to index _masks and to serve as a shift count; out-of-range layers count as 0,
// as in Physics::CollisionMask.
int SafeLayer(int layer) {
    return layer >= 0 && layer < Physics::LayerCount ? layer : 0;
}

// Registrations are numbered across the whole run, so a handle from before a reset never
// matches a later entry.
std::uint32_t NextGeneration() {
    // The first number handed out is 1, which keeps entries apart from the 0 in a default handle.
    static std::uint32_t next = 0;
    return ++next;
}

struct BodyEntry;

// What a Bullet collision object stands for; its user pointer.
struct Tag {
    enum class Kind { Collider, Body };
    explicit Tag(Kind k) : kind(k) {}
    Kind kind;
    // Instance id of the owning game object; the pair filter uses it to keep an object's own
    // colliders from meeting.
    int objectId = 0;
    int layer = 0;
    // Static solid colliders and kinematic bodies never need contacts with each other. Fixed for
    // the life of the Bullet object, because the broadphase filters a pair only once.
    bool immovableSolid = false;
};

struct ColliderEntry final : Tag {
    ColliderEntry() : Tag(Kind::Collider) {}
    Collider* collider = nullptr;
    std::uint32_t generation = 0;
    bool placementDue = true;  // decide again: own object, or part of its object's body
    bool trigger = false;
    BodyEntry* body = nullptr;  // the body it moves with
    bool isPart = false;        // a solid part of `body`'s shape; otherwise it has an own object
    WorldShape local;           // relative to the object; what the Bullet shape was built from
    WorldShape shape;           // in the world for this step
    // Bullet's objects and compounds point at this shape without owning it, so replacing it means
    // rebuilding whatever uses it.
    std::unique_ptr<btCollisionShape> bulletShape;
    std::unique_ptr<btCollisionObject> object;
};

struct BodyEntry final : Tag {
    BodyEntry() : Tag(Kind::Body) {}
    Rigidbody* rigidbody = nullptr;
    std::uint32_t generation = 0;
    bool kinematic = false;  // as the Bullet body is set up
    bool inWorld = false;
    bool shapeDue = true;
    bool settingsDue = true;
    bool teleport = false;
    // Borrowed from the collider table; Detach takes an entry out of this list before the entry is
    // erased.
    std::vector<ColliderEntry*> parts;  // compound children, in order
    Vector3 position{0.0f};             // pose for this step
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool written = false;  // the transform holds the pose written after the last step
    Vector3 writtenPosition{0.0f};
    Quaternion writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    btEmptyShape empty;  // the shape of a body without solid colliders
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
};

// The user pointer must have been stored as a Tag*, since a void* may only be cast back to the
// type it came from.
Tag& TagOf(const btCollisionObject* object) {
    return *static_cast<Tag*>(object->getUserPointer());
}

bool IsTrigger(const Tag& tag) {
    return tag.kind == Tag::Kind::Collider && static_cast<const ColliderEntry&>(tag).trigger;
}

// Lets callers treat a body and a lone collider alike. For a collider the span points at the
// caller's `single`, which has to outlive it; a body without solid colliders gives an empty span.
std::span<ColliderEntry* const> PartsOf(Tag& tag, ColliderEntry*& single) {
    if (tag.kind == Tag::Kind::Body) return static_cast<BodyEntry&>(tag).parts;
    single = &static_cast<ColliderEntry&>(tag);
    return {&single, 1};
}

// The center is left out on purpose: a shifted offset needs a new place in the compound, not a new
// Bullet shape.
bool SameSize(const WorldShape& a, const WorldShape& b) {
    return a.type == b.type && a.radius == b.radius && a.halfExtents == b.halfExtents;
}

std::unique_ptr<btCollisionShape> MakeShape(const WorldShape& shape) {
    // Lower bound for radii and half extents, so that flat or zero-scaled colliders still give
    // Bullet a shape with some thickness.
    constexpr float smallest = 1e-4f;
    if (shape.type == ShapeType::Sphere)
        return std::make_unique<btSphereShape>(std::max(shape.radius, smallest));
    const Vector3 half = glm::max(shape.halfExtents, Vector3(smallest));
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet keeps its margin inside the box; thin boxes need a thinner one.
    box->setMargin(std::min(box->getMargin(), 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

// 4.18879 is 4/3 pi. Boxes use half extents, hence the 8: halves of 0.5 give a volume of 1.
float Volume(const WorldShape& shape) {
    if (shape.type == ShapeType::Sphere) return 4.18879f * shape.radius * shape.radius * shape.radius;
    return 8.0f * shape.halfExtents.x * shape.halfExtents.y * shape.halfExtents.z;
}

// Diagonal inertia about the body origin: each part's share of the mass by volume, moved out
// to the part's offset.
btVector3 InertiaOf(const BodyEntry& body, float mass) {
    // Bullet takes a zero inertia component to mean that the body cannot turn about that axis, so
    // a body without parts gets a small one that grows with its mass.
    if (body.parts.empty()) return btVector3(0.1f, 0.1f, 0.1f) * mass;
    float total = 0.0f;
    for (const ColliderEntry* part : body.parts)
        total += Volume(part->local);
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    for (const ColliderEntry* part : body.parts) {
        // Volumes 1 and 3 with a mass of 8 give shares of 2 and 6. When all volumes are zero, the
        // mass is split evenly instead of dividing by zero.
        const float share =
            total > 0.0f ? mass * Volume(part->local) / total : mass / static_cast<float>(body.parts.size());
        btVector3 own;
        part->bulletShape->calculateLocalInertia(share, own);
        const Vector3 offset = part->local.center;
        const float distance2 = glm::dot(offset, offset);
        // Parallel axis rule: an offset of (2, 0, 0) adds nothing about x and 4 * share about y
        // and about z.
        for (int axis = 0; axis < 3; ++axis)
            own[axis] += share * (distance2 - offset[axis] * offset[axis]);
        inertia += own;
    }
    return inertia;
}

// Drag 0 gives damping 0. Drag 1 gives about 0.632, which leaves about 0.368 of the velocity after
// one second. The clamp turns negative drag into none.
float DampingOf(float drag) {
    // Bullet scales velocity by (1 - damping)^dt; this makes drag a decay rate per second.
    return std::clamp(1.0f - std::exp(-drag), 0.0f, 1.0f);
}

Vector3 AngularFactorOf(RigidbodyConstraints constraints) {
    const auto free = [&](RigidbodyConstraints axis) {
        return (constraints & axis) == RigidbodyConstraints::None ? 1.0f : 0.0f;
    };
    return {free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
            free(RigidbodyConstraints::FreezeRotationZ)};
}

using Simulation = PhysicsWorld::Simulation;

// Carries the owning simulation, because Bullet's near callback is a plain function that receives
// only the dispatcher.
class Dispatcher final : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* configuration, Simulation& owner);
    Simulation& owner;
};

// Pairs that can never matter are kept out of the pair cache.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const Tag& a = TagOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const Tag& b = TagOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        return a.objectId != b.objectId && !(a.immovableSolid && b.immovableSolid);
    }
};

// Owns the entries and hands out handles. Each entry is allocated separately, so its address stays
// put when the vector grows; Bullet user pointers and the links between colliders and bodies rely
// on that.
template <typename Entry>
struct Table {
    std::vector<std::unique_ptr<Entry>> slots;
    std::vector<int> free;
    int count = 0;

    // Null for an unset handle, an emptied slot, or a slot that a later registration has taken
    // over.
    Entry* Find(const Detail::PhysicsHandle& handle) const {
        if (handle.slot < 0 || handle.slot >= static_cast<int>(slots.size())) return nullptr;
        Entry* entry = slots[static_cast<std::size_t>(handle.slot)].get();
        return entry != nullptr && entry->generation == handle.generation ? entry : nullptr;
    }
    Detail::PhysicsHandle Add(std::unique_ptr<Entry> entry) {
        entry->generation = NextGeneration();
        const Detail::PhysicsHandle handle{TakeSlot(), entry->generation};
        slots[static_cast<std::size_t>(handle.slot)] = std::move(entry);
        ++count;
        return handle;
    }
    void Erase(int slot) {
        slots[static_cast<std::size_t>(slot)].reset();
        free.push_back(slot);
        --count;
    }
    // The visitor must not add entries, since a new slot can reallocate the vector under this
    // loop.
    template <typename Visit>
    void ForEach(Visit visit) {
        for (const auto& entry : slots) {
            if (entry) visit(*entry);
        }
    }

private:
    int TakeSlot() {
        if (free.empty()) {
            slots.emplace_back();
            return static_cast<int>(slots.size()) - 1;
        }
        // Lowest slot first keeps the visiting order a function of the run alone.
        const auto lowest = std::min_element(free.begin(), free.end());
        const int slot = *lowest;
        free.erase(lowest);
        return slot;
    }
};

}  // namespace

class PhysicsWorld::Simulation {
public:
    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    void Step(float deltaTime);
    void Detach(ColliderEntry& entry);
    void TakeOut(BodyEntry& body);
    // Narrow phase of one broadphase pair, from the dispatcher during the Bullet step.
    void Collide(btBroadphasePair& pair, const btDispatcherInfo& info);

    Table<ColliderEntry> colliders;
    Table<BodyEntry> bodies;
    ContactTracker contacts;
    bool stepping = false;
    TriggerPairs triggerPairs = TriggerPairs::Grid;

private:
    void Sync();
    void PrepareBody(BodyEntry& body);
    void PrepareCollider(ColliderEntry& entry);
    void Place(ColliderEntry& entry, bool trigger);
    void PlaceOwnObject(ColliderEntry& entry, const WorldShape& previous);
    void FinishBody(BodyEntry& body);
    void RebuildShape(BodyEntry& body);
    void ApplySettings(BodyEntry& body);
    void PutIn(BodyEntry& body);
    void WriteBack(BodyEntry& body);
    void RunBulletAlgorithm(btBroadphasePair& pair, const btCollisionObject* a, const btCollisionObject* b,
                            const btDispatcherInfo& info);
    void RecordTouches(Tag& a, Tag& b, bool trigger);
    void FindTriggerTouches();
    bool GridTakesTrigger(const ColliderEntry& entry) const {
        return entry.trigger && triggerPairs == TriggerPairs::Grid;
    }

    std::array<std::uint32_t, Physics::LayerCount> _masks{};
    std::vector<ContactTracker::Touch> _touches;
    TriggerGrid _grid;
    std::vector<Collider*> _filed;  // by grid index
    std::vector<std::pair<int, int>> _gridTouches;

    // The declaration order matters from here on: each Bullet part is handed to later ones, so it
    // must be built before them and destroyed after them.
    PairFilter _filter;
    btDefaultCollisionConfiguration _configuration;
    Dispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _dynamics;
};

namespace {
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    static_cast<Dispatcher&>(dispatcher).owner.Collide(pair, info);
}

Dispatcher::Dispatcher(btCollisionConfiguration* configuration, Simulation& simulation)
    : btCollisionDispatcher(configuration), owner(simulation) {
    setNearCallback(&NearCallback);
}
}  // namespace

namespace {
// Bullet fills its manifold and algorithm pools when the world is made, touching every page of
// them; a battle's busiest step keeps a few hundred pairs, and past the pools Bullet takes
// memory from the heap, so smaller pools only spare the start-up megabytes it never used.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}
}  // namespace

Simulation::Simulation()
    : _configuration(PoolSizes()),
      _dispatcher(&_configuration, *this),
      _dynamics(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
    // Everything moves every step here: one tree-against-tree pass finds the new pairs for all
    // moved objects, cheaper than a query per move.
    _broadphase.m_deferedcollide = true;
    // Objects that did not move since the last step keep their boxes (see PlaceOwnObject).
    _dynamics.setForceUpdateAllAabbs(false);
}

// Contacts go first, without callbacks. Objects are taken out while the Bullet world still exists,
// and the handles are emptied so that components that live on count as out of the world and can
// register again.
Simulation::~Simulation() {
    contacts.Clear();
    colliders.ForEach([&](ColliderEntry& entry) {
        if (entry.object) _dynamics.removeCollisionObject(entry.object.get());
        entry.collider->_handle = {};
    });
    bodies.ForEach([&](BodyEntry& body) {
        TakeOut(body);
        body.rigidbody->_handle = {};
    });
}

// ---- Step -------------------------------------------------------------------------------------

void Simulation::Step(float deltaTime) {
    stepping = true;
    Sync();
    _touches.clear();
    if (triggerPairs == TriggerPairs::Grid) FindTriggerTouches();
    _dynamics.stepSimulation(deltaTime, 0, deltaTime);
    bodies.ForEach([&](BodyEntry& body) { WriteBack(body); });
    contacts.Update(_touches);
    stepping = false;
}

void Simulation::Sync() {
    for (int layer = 0; layer < Physics::LayerCount; ++layer)
        _masks[static_cast<std::size_t>(layer)] = Physics::CollisionMask(layer);
    // Bodies decide their poses first: their colliders are placed from them.
    bodies.ForEach([&](BodyEntry& body) { PrepareBody(body); });
    colliders.ForEach([&](ColliderEntry& entry) { PrepareCollider(entry); });
    // Comes last because preparing the colliders may have changed a body's parts and marked its
    // shape as due.
    bodies.ForEach([&](BodyEntry& body) { FinishBody(body); });
}

// Picks the body's pose for this step: a requested move first, then the transform if something
// else changed it or the body is kinematic, otherwise the pose Bullet reached by itself.
void Simulation::PrepareBody(BodyEntry& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    const Transform& transform = rigidbody.GetTransform();
    body.layer = SafeLayer(rigidbody.GetGameObject().Layer());
    body.settingsDue =
        body.settingsDue || rigidbody._settingsChanged || rigidbody._isKinematic != body.kinematic;
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    // Exact comparison works because WriteBack stores what the transform returned, not what it was
    // given. A new body has nothing written yet and so counts as moved.
    const bool moved = rigidbody._movePosition || rigidbody._moveRotation || !body.written ||
                       position != body.writtenPosition || rotation != body.writtenRotation;
    body.teleport = !rigidbody._isKinematic && moved;
    if (rigidbody._isKinematic || moved) {
        body.position = rigidbody._movePosition.value_or(position);
        body.rotation = rigidbody._moveRotation.value_or(rotation);
        return;
    }
    // Continuing from Bullet's own pose keeps rounding in the transform from feeding back into the
    // simulation step after step.
    const btTransform& simulated = body.body->getWorldTransform();
    body.position = FromBullet(simulated.getOrigin());
    body.rotation = FromBullet(simulated.getRotation());
}

void Simulation::PrepareCollider(ColliderEntry& entry) {
    Collider& collider = *entry.collider;
    const Transform& transform = collider.GetTransform();
    entry.layer = SafeLayer(collider.GetGameObject().Layer());
    const bool trigger = collider.IsTrigger();
    if (entry.placementDue || trigger != entry.trigger) Place(entry, trigger);

    const WorldShape local = collider.ScaledShape(transform.LossyScale());
    const bool resized = !entry.bulletShape || !SameSize(local, entry.local);
    if (resized) {
        if (entry.object) {
            _dynamics.removeCollisionObject(entry.object.get());
            entry.object.reset();
        }
        entry.bulletShape = MakeShape(local);
    }
    if (entry.isPart && (resized || local.center != entry.local.center)) entry.body->shapeDue = true;
    entry.local = local;

    const WorldShape previous = entry.shape;
    entry.shape = entry.body != nullptr ? local.Placed(entry.body->position, entry.body->rotation)
                                        : local.Placed(transform.Position(), transform.Rotation());
    if (GridTakesTrigger(entry)) {
        // The grid finds its pairs; a Bullet object left from the broadphase's turn goes.
        if (entry.object) {
            _dynamics.removeCollisionObject(entry.object.get());
            entry.object.reset();
        }
    } else if (!entry.isPart) {
        PlaceOwnObject(entry, previous);
    }
}

// Three outcomes: a solid collider with a registered body becomes a part of it, a trigger with a
// body keeps its own object but follows the body's pose, and without a body the collider stands
// alone. An unregistered Rigidbody counts as no body.
void Simulation::Place(ColliderEntry& entry, bool trigger) {
    BodyEntry* body = nullptr;
    if (const Rigidbody* rigidbody = entry.collider->GetGameObject().GetComponent<Rigidbody>())
        body = bodies.Find(rigidbody->_handle);
    const bool part = body != nullptr && !trigger;
    entry.placementDue = false;
    if (body == entry.body && part == entry.isPart && trigger == entry.trigger) return;
    Detach(entry);
    entry.trigger = trigger;
    entry.body = body;
    entry.isPart = part;
    if (part) {
        body->parts.push_back(&entry);
        body->shapeDue = true;
    }
}

// Undoes either kind of placement and leaves the entry with no body and no object, so the next
// step can place it from scratch. An own object leaves the Bullet world before it is destroyed,
// because the world holds a plain pointer to it.
void Simulation::Detach(ColliderEntry& entry) {
    if (entry.object) {
        _dynamics.removeCollisionObject(entry.object.get());
        entry.object.reset();
    }
    if (entry.isPart) {
        std::erase(entry.body->parts, &entry);
        // Out of the world until its next step rebuilds the shape without this part.
        TakeOut(*entry.body);
        entry.body->shapeDue = true;
    }
    entry.body = nullptr;
    entry.isPart = false;
}

void Simulation::PlaceOwnObject(ColliderEntry& entry, const WorldShape& previous) {
    const btTransform pose = ToBullet(entry.shape.center, entry.shape.rotation);
    if (!entry.object) {
        entry.object = std::make_unique<btCollisionObject>();
        entry.object->setCollisionShape(entry.bulletShape.get());
        entry.object->setWorldTransform(pose);
        entry.object->setUserPointer(static_cast<Tag*>(&entry));
        entry.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                        (entry.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        // Set before the object is added, because the pair filter reads it. Triggers stay false so
        // that they can meet static colliders and each other.
        entry.immovableSolid = !entry.trigger;
        _dynamics.addCollisionObject(entry.object.get(), btBroadphaseProxy::DefaultFilter,
                                     btBroadphaseProxy::AllFilter);
        return;
    }
    // A sleeping static object keeps its broadphase box: only moved ones pay for an update.
    if (entry.shape.center == previous.center && entry.shape.rotation == previous.rotation) {
        // With forced box updates off, Bullet refreshes the boxes of active objects only.
        entry.object->setActivationState(ISLAND_SLEEPING);
        return;
    }
    entry.object->setWorldTransform(pose);
    entry.object->setActivationState(ACTIVE_TAG);
}

void Simulation::FinishBody(BodyEntry& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    const bool rebuild = body.shapeDue;
    // Out of the world before its shape or flags change: adding it again makes the broadphase
    // filter its pairs anew, which a switch between kinematic and dynamic needs.
    if (rebuild || body.settingsDue) TakeOut(body);
    if (rebuild) RebuildShape(body);
    // A new shape also needs the settings applied again, since the inertia depends on the parts.
    if (rebuild || body.settingsDue) ApplySettings(body);
    const btTransform pose = ToBullet(body.position, body.rotation);
    if (!body.inWorld) {
        body.body->setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from the gap between these two poses; setting
        // both alike keeps a body that was just added from getting a false one.
        body.body->setInterpolationWorldTransform(pose);
        PutIn(body);
    } else if (body.kinematic) {
        body.body->setWorldTransform(pose);  // Bullet derives the velocity from the move
    } else if (body.teleport) {
        body.body->setCenterOfMassTransform(pose);
    }
    if (body.kinematic) return;
    // Factors drop the frozen axes: with FreezeRotationY an angular velocity of (1, 2, 3) becomes
    // (1, 0, 3).
    if (rigidbody._velocityChanged) {
        body.body->setLinearVelocity(ToBullet(rigidbody._velocity * rigidbody.LinearFactor()));
        body.body->setAngularVelocity(
            ToBullet(rigidbody._angularVelocity * AngularFactorOf(rigidbody._constraints)));
        rigidbody._velocityChanged = false;
    }
    // Bullet clears applied forces after the step, and the pending force is zeroed below, so each
    // force acts for one step.
    if (rigidbody._pendingForce != Vector3(0.0f))
        body.body->applyCentralForce(ToBullet(rigidbody._pendingForce));
    rigidbody._pendingForce = Vector3(0.0f);
}

void Simulation::RebuildShape(BodyEntry& body) {
    std::unique_ptr<btCompoundShape> compound;
    if (!body.parts.empty()) {
        // False leaves out Bullet's tree over the children. The children get no rotation of their
        // own because a collider's shape turns only with its object.
        compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.parts.size()));
        for (const ColliderEntry* part : body.parts) {
            compound->addChildShape(ToBullet(part->local.center, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)),
                                    part->bulletShape.get());
        }
    }
    // The body is pointed at the new shape before the next line destroys the old compound.
    body.body->setCollisionShape(compound ? static_cast<btCollisionShape*>(compound.get()) : &body.empty);
    body.compound = std::move(compound);
    body.shapeDue = false;
}

void Simulation::ApplySettings(BodyEntry& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& bullet = *body.body;
    const bool kinematic = rigidbody._isKinematic;
    if (kinematic) {
        bullet.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
    } else {
        bullet.setMassProps(rigidbody._mass, InertiaOf(body, rigidbody._mass));
    }
    // A zero mass marks Bullet bodies static; kinematic ones must stay movable.
    const int flags = bullet.getCollisionFlags() &
                      ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    bullet.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    // Otherwise addRigidBody would overwrite the gravity set below with the Bullet world's own.
    bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bullet.setGravity(!kinematic && rigidbody._useGravity ? ToBullet(Physics::Gravity())
                                                          : btVector3(0, 0, 0));
    bullet.setDamping(DampingOf(rigidbody._drag), DampingOf(rigidbody._angularDrag));
    bullet.setLinearFactor(ToBullet(rigidbody.LinearFactor()));
    bullet.setAngularFactor(ToBullet(AngularFactorOf(rigidbody._constraints)));
    // setMassProps changes only the local inertia; this carries it over to the world-space tensor
    // for the current rotation.
    bullet.updateInertiaTensor();
    body.kinematic = kinematic;
    body.immovableSolid = kinematic;
    body.settingsDue = false;
    rigidbody._settingsChanged = false;
}

void Simulation::PutIn(BodyEntry& body) {
    _dynamics.addRigidBody(body.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Sleeping bodies would drop out of contact reports; the game has few bodies.
    body.body->forceActivationState(DISABLE_DEACTIVATION);
    body.inWorld = true;
}

// Does nothing for a body that is already out, so Detach, FinishBody and the removal code can call
// it in any state.
void Simulation::TakeOut(BodyEntry& body) {
    if (!body.inWorld) return;
    _dynamics.removeRigidBody(body.body.get());
    body.inWorld = false;
}

void Simulation::WriteBack(BodyEntry& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    Transform& transform = rigidbody.GetTransform();
    if (!body.kinematic) {
        const btTransform& pose = body.body->getWorldTransform();
        transform.SetPosition(FromBullet(pose.getOrigin()));
        transform.SetRotation(FromBullet(pose.getRotation()));
        // Read back what the transform holds, so that only a real move counts as one.
        body.writtenPosition = transform.Position();
        body.writtenRotation = transform.Rotation();
        body.written = true;
    } else {
        // A kinematic body's transform is the source of its pose, so only a requested move has to
        // be written to it.
        if (rigidbody._movePosition) transform.SetPosition(*rigidbody._movePosition);
        if (rigidbody._moveRotation) transform.SetRotation(*rigidbody._moveRotation);
    }
    // Requests last for one step; left set, they would pull the body back at the next one.
    rigidbody._movePosition.reset();
    rigidbody._moveRotation.reset();
    rigidbody._velocity = FromBullet(body.body->getLinearVelocity());
    rigidbody._angularVelocity = FromBullet(body.body->getAngularVelocity());
}

// ---- Narrow phase -----------------------------------------------------------------------------

void Simulation::Collide(btBroadphasePair& pair, const btDispatcherInfo& info) {
    const auto* objectA = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    Tag& a = TagOf(objectA);
    Tag& b = TagOf(objectB);
    // Layers are tested here and not in the pair filter, since an object's layer and the matrix
    // can change while a pair stays cached. One row is enough because the matrix is symmetric.
    if ((_masks[static_cast<std::size_t>(a.layer)] & (1u << b.layer)) == 0) {
        // Layers may stop meeting while touching: drop the contact points the solver would use.
        if (pair.m_algorithm != nullptr) {
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i)
                manifolds[i]->clearManifold();
        }
        return;
    }
    const bool trigger = IsTrigger(a) || IsTrigger(b);
    // Triggers push nothing, so only solid pairs need Bullet's contact points.
    if (!trigger) RunBulletAlgorithm(pair, objectA, objectB, info);
    RecordTouches(a, b, trigger);
}

// Bullet's default near callback, without its skip of pairs where neither side is awake.
void Simulation::RunBulletAlgorithm(btBroadphasePair& pair, const btCollisionObject* a,
                                    const btCollisionObject* b, const btDispatcherInfo& info) {
    const btCollisionObjectWrapper wrapA(nullptr, a->getCollisionShape(), a, a->getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper wrapB(nullptr, b->getCollisionShape(), b, b->getWorldTransform(), -1, -1);
    // The algorithm stays with the pair and keeps its contact points from step to step, so it is
    // looked up only once.
    if (pair.m_algorithm == nullptr)
        pair.m_algorithm = _dispatcher.findAlgorithm(&wrapA, &wrapB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (pair.m_algorithm == nullptr) return;
    btManifoldResult result(&wrapA, &wrapB);
    pair.m_algorithm->processCollision(&wrapA, &wrapB, info, &result);
}

// Contacts are reported from the exact shapes at this step's poses, not from Bullet's persistent
// points, so that reports match the geometry (see Physics).
void Simulation::RecordTouches(Tag& a, Tag& b, bool trigger) {
    // Triggers have to overlap; solid shapes already count when the gap is within the offset.
    const float margin = trigger ? 0.0f : Physics::ContactOffset;
    ColliderEntry* singleA = nullptr;
    ColliderEntry* singleB = nullptr;
    // Tests every part of one side against every part of the other, so contacts are reported per
    // collider and not per body. The shapes hold the poses from before Bullet moved anything, so
    // this step's motion shows in the next step's contacts.
    for (const ColliderEntry* partA : PartsOf(a, singleA)) {
        for (const ColliderEntry* partB : PartsOf(b, singleB)) {
            if (ShapesTouch(partA->shape, partB->shape, margin))
                _touches.push_back({partA->collider, partB->collider, trigger});
        }
    }
}

// Every collider at this step's pose goes into the grid, parts of bodies included (a trigger
// touches the part, as the narrow phase reports it), and the grid's pairs join this step's touches.
void Simulation::FindTriggerTouches() {
    _grid.Clear();
    _filed.clear();
    colliders.ForEach([&](ColliderEntry& entry) {
        _grid.Add(entry.shape, entry.objectId, entry.layer, entry.trigger);
        _filed.push_back(entry.collider);
    });
    _grid.FindTouches(_masks, _gridTouches);
    for (const auto& [a, b] : _gridTouches)
        _touches.push_back({_filed[static_cast<std::size_t>(a)], _filed[static_cast<std::size_t>(b)], true});
}

// ---- The instance -----------------------------------------------------------------------------

namespace {
// A plain bool has no destructor, so it can still be read after the static instance is gone.
bool instanceGone = false;  // set once static destruction has taken the simulation

struct Instance {
    std::unique_ptr<Simulation> simulation;
    ~Instance() {
        // Set first, so that calls arriving while the simulation is torn down already find none.
        instanceGone = true;
        simulation.reset();
    }
};

Instance& TheInstance() {
    static Instance instance;
    return instance;
}

Simulation* Existing() {
    // The flag is tested before TheInstance is touched, because that object may already be
    // destroyed.
    return instanceGone ? nullptr : TheInstance().simulation.get();
}

// Callers must have checked instanceGone; this would otherwise build a simulation in a destroyed
// instance.
Simulation& Ensure() {
    auto& simulation = TheInstance().simulation;
    if (!simulation) simulation = std::make_unique<Simulation>();
    return *simulation;
}

}  // namespace

void PhysicsWorld::AddCollider(Collider& collider) {
    // A second registration is ignored. The Bullet object is not made here but at the next step.
    if (collider.IsInWorld() || instanceGone) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->objectId = collider.GetGameObject().GetInstanceID();
    collider._handle = Ensure().colliders.Add(std::move(entry));
}

// May run twice for one collider, from OnDisable and again from the destructor: the second call
// carries an empty handle, finds no entry and stops.
void PhysicsWorld::RemoveCollider(Collider& collider, ContactEnd end) {
    const Detail::PhysicsHandle handle = collider._handle;
    collider._handle = {};  // out of the world while its exits are delivered
    Simulation* simulation = Existing();
    if (simulation == nullptr) return;
    ColliderEntry* entry = simulation->colliders.Find(handle);
    if (entry == nullptr) return;
    simulation->Detach(*entry);
    simulation->colliders.Erase(handle.slot);
    // Last, because it runs callbacks: by then the tables and Bullet no longer know the collider.
    simulation->contacts.Remove(collider, end);
}

void PhysicsWorld::AddRigidbody(Rigidbody& rigidbody) {
    if (rigidbody.IsInWorld() || instanceGone) return;
    Simulation& simulation = Ensure();
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = &rigidbody;
    entry->objectId = rigidbody.GetGameObject().GetInstanceID();
    // Starts with the empty shape; the due flags of a new entry make the first step give it its
    // real shape and settings.
    entry->body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(rigidbody._mass, nullptr, &entry->empty));
    entry->body->setUserPointer(static_cast<Tag*>(entry.get()));
    rigidbody._handle = simulation.bodies.Add(std::move(entry));
    rigidbody._settingsChanged = true;
    // Carries a velocity set before registration into the Bullet body.
    rigidbody._velocityChanged = true;
    // The object's solid colliders become parts of this body at the next step.
    for (Collider* collider : rigidbody.GetGameObject().GetComponents<Collider>()) {
        if (ColliderEntry* found = simulation.colliders.Find(collider->_handle)) found->placementDue = true;
    }
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& rigidbody) {
    const Detail::PhysicsHandle handle = rigidbody._handle;
    rigidbody._handle = {};
    rigidbody._velocity = Vector3(0.0f);
    rigidbody._angularVelocity = Vector3(0.0f);
    rigidbody._pendingForce = Vector3(0.0f);
    // Makes the zeroed velocities count as a change, so a body that is registered again starts at
    // rest.
    rigidbody._velocityChanged = true;
    Simulation* simulation = Existing();
    if (simulation == nullptr) return;
    BodyEntry* body = simulation->bodies.Find(handle);
    if (body == nullptr) return;
    simulation->TakeOut(*body);
    // Its colliders turn static (or join another body) at the next step; contacts go on.
    simulation->colliders.ForEach([&](ColliderEntry& entry) {
        if (entry.body != body) return;
        simulation->Detach(entry);
        entry.placementDue = true;
    });
    // Only now, since Detach still works on the body entry.
    simulation->bodies.Erase(handle.slot);
}

void PhysicsWorld::Step(float deltaTime) {
    Simulation* simulation = Existing();
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (simulation == nullptr || !(deltaTime > 0.0f)) return;
    if (simulation->stepping) {
        Log::Error("Physics.Step: called during a physics step; ignored");
        return;
    }
    if (simulation->colliders.count == 0 && simulation->bodies.count == 0 &&
        simulation->contacts.Count() == 0)
        return;
    simulation->Step(deltaTime);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           std::uint32_t layerMask, RaycastHit* hit, RaycastTriggers triggers) {
    Simulation* simulation = Existing();
    const float length = glm::length(direction);
    // The negated tests also reject NaN, and the length limit avoids dividing by almost nothing.
    // An infinite maxDistance passes.
    if (simulation == nullptr || !(length > 1e-12f) || !(maxDistance >= 0.0f)) return false;
    const Vector3 unit = direction / length;
    Collider* nearest = nullptr;
    // Its distance is also the search limit: with a maximum of 10 and a hit at 4, later colliders
    // are tested only up to 4.
    ShapeRayHit best{maxDistance, Vector3(0.0f)};
    // Every collider on the mask, at its transform's pose now: rays see moves made since the step.
    simulation->colliders.ForEach([&](ColliderEntry& entry) {
        Collider& collider = *entry.collider;
        if ((layerMask & (1u << SafeLayer(collider.GetGameObject().Layer()))) == 0) return;
        if (triggers == RaycastTriggers::Ignore && collider.IsTrigger()) return;
        const auto found = RaycastShape(collider.CurrentShape(), origin, unit, best.distance);
        // The first hit may lie exactly at maxDistance; after that an equal distance loses, so
        // ties go to the lower table slot.
        if (!found || (nearest != nullptr && found->distance >= best.distance)) return;
        nearest = &collider;
        best = *found;
    });
    if (nearest == nullptr) return false;
    if (hit != nullptr) *hit = RaycastHit{origin + unit * best.distance, best.normal, best.distance, nearest};
    return true;
}

void PhysicsWorld::SetTriggerPairs(TriggerPairs source) {
    Ensure().triggerPairs = source;
}

// Marks each body's settings as changed, so the next step takes it out of Bullet, applies the new
// gravity and puts it back.
void PhysicsWorld::GravityChanged() {
    if (Simulation* simulation = Existing())
        simulation->bodies.ForEach([](BodyEntry& body) { body.rigidbody->_settingsChanged = true; });
}

int PhysicsWorld::ColliderCount() {
    const Simulation* simulation = Existing();
    return simulation == nullptr ? 0 : simulation->colliders.count;
}

int PhysicsWorld::RigidbodyCount() {
    const Simulation* simulation = Existing();
    return simulation == nullptr ? 0 : simulation->bodies.count;
}

int PhysicsWorld::ContactCount() {
    const Simulation* simulation = Existing();
    return simulation == nullptr ? 0 : simulation->contacts.Count();
}

// Sends no exit callbacks. The next component to register builds a fresh simulation; after static
// destruction there is nothing left to reset.
void PhysicsWorld::Reset() {
    if (!instanceGone) TheInstance().simulation.reset();
}

}  // namespace Engine
