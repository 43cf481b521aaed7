/*
 * Shows water as separate objects in two ways. The aligned jet moves a bent tail each late frame
 * and then emits pooled drops from a time budget. Each drop looks up its place on that tail by the
 * distance it has travelled, until a hit or its age returns it to the pool. Drops reach their jet
 * through class-wide values that OnStart sets, so they stand still until a jet has started. The
 * default jet instead throws a random object on a ballistic arc and destroys it after a delay.
 */
#include "minigames/trommel/nozzle/DropJets.h"

#include "app/ScenePhysicsSettings.h"
#include "app/wiring/DependancyContainer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/trommel/stones/StoneBase.h"
#include "ui/widgets/SimpleTemplatePool.h"

namespace TrommelGame {

void JetAligned::DependencyInitialize(IDependencyContainer& dependencies, const Lifetime& lifetime) {
    JetBase::DependencyInitialize(dependencies, lifetime);
    SceneObject& holder = CreateObject("JetPool");
    auto& drops = holder.AddComponent<SimpleTemplatePool>();
    drops.Template = waterDropPoolTemplate;
    pool = drops;
    dependencies.Appropriate(holder);
    // The pool goes with its jet, not with the scene.
    Object().Own(Subscription([holder = Ref<SceneObject>(holder)] { ::Destroy(holder); }));
}

void JetAligned::OnStart() {
    _tail->Allocate(pointCount, lenght, speed);
    *JetAlignedDrop::speed = dropSpeed;
    *JetAlignedDrop::jet = Ref<JetAligned>(*this);
}

void JetAligned::OnNozzleChanged(const Ref<NozzleBase>& nozzle) {
    if (!nozzle) return;
    trommelCenter = nozzle->Object().Position();
    nozzleWorkingRadius = nozzle->ControlRadius();
}

void JetAligned::OnLateFrame() {
    _tail->Move(Object().Position(), trommelCenter, nozzleWorkingRadius, Time::Delta());
    if (jetEnabled) SpawnDrop(Time::Delta());
}

JetTail::SplineData JetAligned::GetPosByLen(float length) const {
    // The tail leaves this sample untouched when the length lies beyond its last segment, so these
    // defaults are then the answer.
    JetTail::SplineData data{.pos = Vec3(0), .dir = Axis::Forward};
    _tail->GetPosByLen(length, data);
    return data;
}

void JetAligned::SpawnDrop(float deltatime) {
    timeBuffer += deltatime;
    // At dropLen 1 and dropSpeed 20 a drop is due every 0.05 s. A frame of 0.12 s emits two and
    // leaves 0.02 s in the buffer, so the rate does not depend on the frame rate. Both values must
    // be above zero for the loop to end.
    const float interval = dropLen / dropSpeed;
    while (timeBuffer > interval) {
        SpawnNewDrop(lastSpawned ? lastSpawned->Object().Position() - Axis::Forward * dropLen : Object().Position());
        timeBuffer -= interval;
    }
}

void JetAligned::SpawnNewDrop(Vec3 position) {
    if (!pool) return;
    lastSpawned = Ref<PoolableObject>(pool->SpawnObject(position)).As<JetAlignedDrop>();
}

void JetAlignedDrop::DependencyInitialize(IDependencyContainer& dependencies, const Lifetime&) {
    container = dynamic_cast<DependancyContainer*>(&dependencies);
}

void JetAlignedDrop::OnFrame() {
    const Ref<JetAligned> stream = *jet;
    if (!stream) return;
    const JetTail::SplineData sample = stream->GetPosByLen(pathMoved);
    // The distance travelled serves directly as world depth, while x and y come from the tail at
    // the distance before this frame's move. From 10, at speed 20 and a frame of 0.05 s, the drop
    // goes to depth 11.
    const float z = pathMoved + *speed * Time::Delta();
    Object().SetPosition({sample.pos.x, sample.pos.y, z});
    pathMoved = z;
    Object().SetRotation(LookRotation(sample.dir, Axis::Up));
}

void JetAlignedDrop::OnLateFrame() {
    timeElpased += Time::Delta();
    if (lifeTime <= timeElpased) ReturnToPool();
}

void JetAlignedDrop::OnTriggerEnter(Collider& other) {
    const int backWall = ScenePhysicsSettings::NameToLayer(MinigameManager::MinigameName_TrommelGame_Key, "BackWall");
    // Stones, found through the collider's parents, and the back wall end a drop; it passes
    // through everything else.
    if (!other.Object().GetComponentInParent<StoneBase>() && other.Object().Layer() != backWall) return;
    SpawnCollisionParticles(Object().Position());
    ReturnToPool();
}

void JetAlignedDrop::SpawnCollisionParticles(Vec3 position) {
    // The draw must be strictly below the chance, so a chance of 0 never splashes.
    if (!collisionParticleTemplate || !(Random::Value() < particleSpawnChance)) return;
    SceneObject& splash = container ? container->Instantiate(*collisionParticleTemplate, nullptr, position, NoRotation)
                                    : Instantiate(*collisionParticleTemplate, position, NoRotation);
    DestroyParticles(splash, 3);
}

void JetAlignedDrop::DestroyParticles(const Ref<SceneObject>& effect, float seconds) {
    // The engine's timer outlives a drop that has gone back to its pool.
    ::Destroy(effect, seconds);
}

void JetDefault::Spawn() {
    const Vec3 origin = Object().Position();
    forcePoint = origin + Axis::Forward * farDistance;
    // At most one object leaves per call, and lost time is not made up: with a delay of 0.05 s, a
    // frame of 0.2 s still throws one. The aim point above is refreshed even when nothing is
    // thrown.
    if (Time::Now() <= nextSpawnTime || !jetEnabled || spawnObjects.empty()) return;
    nextSpawnTime = Time::Now() + spawnDelay;
    const Ref<SceneObject>& original = Random::Pick(spawnObjects);
    SceneObject& copy = container ? container->Instantiate(*original, nullptr, origin, NoRotation)
                                  : Instantiate(*original, origin, NoRotation);
    const Vec3 target = forcePoint + Random::OnUnitSphere() * 0.1f;
    // Solves target = start + v * t + g * t² / 2 for v, so flyTime must not be zero. For 20 units
    // ahead in 0.3 s under a downward gravity of 10, that is about 66.7 forward and 1.5 up.
    const Vec3 v = (target - copy.Position() - 0.5f * Physics::Gravity() * flyTime * flyTime) / flyTime;
    if (const Ref<PhysicsBody> body = copy.GetComponent<PhysicsBody>()) body->velocity = v;
    craneDir = Normalized(v);
    jetDir = Normalized(Vec3(v.x, 0, v.z));
    StartRoutine(DestroyDelay(copy, 2 * flyTime));
}

Routine JetDefault::DestroyDelay(Ref<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    // The object may have been destroyed by something else during the wait.
    if (!object) co_return;
    if (container) {
        container->Destroy(object);
    } else {
        ::Destroy(object);
    }
}

}  // namespace TrommelGame
