/*
 * Checks how pooled objects are handed out, taken back and destroyed, for plain templates and for
 * particle effects, and follows a floating text until it removes itself. Ref is central here: it
 * tests false once its object is destroyed, which separates an item that is merely idle from one
 * that is gone. Destruction is given a Step before it is checked.
 */
#include "app/wiring/DependancyContainer.h"
#include "engine/graphics/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/WorldText.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/EffectsPool.h"
#include "ui/widgets/FloatingText.h"
#include "ui/widgets/SimpleTemplatePool.h"
#include "ui/widgets/SmallAnimators.h"

namespace {

using PoolTest = EngineTest;

// Counts how often the container wires the item and notes where it stood when it was enabled,
// which shows whether the position was set before the activation.
class Item : public PoolableObject, public IDependency {
public:
    int initialisations = 0;
    Vec3 enabledAt{0};

    void DependencyInitialize(IDependencyContainer&, const Lifetime&) override { ++initialisations; }
    void OnEnable() override { enabledAt = Object().Position(); }
};

TEST_F(PoolTest, ReusesInOrderOfReturnWiresOnceAndClearsOnlyTheIdle) {
    auto& container = CreateObject("Container").AddComponent<DependancyContainer>();
    auto& pool = CreateObject("Pool").AddComponent<SimpleTemplatePool>();
    pool.Template = CreateTemplate("Item").AddComponent<Item>();
    // Puts the pool under the container, which then wires the items the pool spawns and clears the
    // pool when it is disposed.
    container.Appropriate(pool.Object());

    const Ref<PoolableObject> a = pool.SpawnObject();
    const Ref<PoolableObject> b = pool.SpawnObject({1, 0, 0});
    const Ref<PoolableObject> lost = pool.SpawnObject();
    // Spawning without a position leaves the item without a parent; with one it becomes a child of
    // the pool.
    EXPECT_FALSE(a->Object().Parent());
    EXPECT_EQ(b->Object().Parent().Get(), &pool.Object());
    // The order of return matters. The first one back is destroyed while idle, so the next spawn
    // has to skip it and hand out b, the next in line, rather than a, the last one returned.
    for (const auto& item : {lost, b, a}) item->ReturnToPool();
    EXPECT_FALSE(a->Object().ActiveSelf());
    Destroy(lost->Object());
    Step();

    EXPECT_EQ(&pool.SpawnObject({0, 7, 0}, true), b.Get());
    EXPECT_EQ(b.As<Item>()->enabledAt, Vec3(0, 7, 0));
    EXPECT_EQ(b.As<Item>()->initialisations, 1);
    container.Dispose();
    Step();
    // Only a was idle at the time of the disposal; b was in use and survives.
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
}

TEST_F(PoolTest, AnEffectComesBackAfterItsLastParticleAndPlaysAgain) {
    auto& pool = CreateObject("Effects").AddComponent<EffectsPool>();
    auto& burst = CreateTemplate("Burst").AddComponent<PoolableEffect>();
    // Emission lasts 0.5 seconds and a particle lives up to 0.5 more, so the effect is over after
    // one second at the latest. The checks at 0.9 and 1.1 seconds lie on either side of that.
    AddParticles(burst.Object(), "Sparks", {.duration = 0.5f, .loop = false, .burst = 9, .lifetime = {0.2f, 0.5f}});
    EXPECT_FALSE(pool.CreateAndPlayEffect(nullptr, {}));

    const Ref<PoolableEffect> first = pool.CreateAndPlayEffect(burst, {}, Euler(0, 90, 0));
    StepSeconds(0.9);
    // The first instance is still playing, so the pool has to make another.
    EXPECT_NE(pool.CreateAndPlayEffect(burst, {}), first);
    StepSeconds(0.2);
    EXPECT_FALSE(first->Object().ActiveSelf());

    // NoRotation keeps the rotation the instance already has, so the 90 degrees of its first use
    // are still there at the end. The nine particles show that the burst is played anew.
    EXPECT_EQ(pool.CreateAndPlayEffect(burst, {3, 0, 0}, NoRotation), first);
    Step(2);
    EXPECT_EQ(first->Object().GetComponentInChildren<ParticleSystem>()->ParticleCount(), 9);
    EXPECT_EQ(first->Object().Position().x, 3);
    EXPECT_NEAR(first->Object().EulerAngles().y, 90, 0.01);
}

TEST_F(PoolTest, AFloatingTextDriftsFadesFacesTheCameraAndGoes) {
    SceneObject& camera = CreateObject("Camera", {-100, 0, 0});
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    SceneObject& original = CreateTemplate("Points");
    original.AddComponent<WorldText>();
    original.AddComponent<Floating>();
    original.AddComponent<FloatingText>().FadeEnd = true;

    const Ref<FloatingText> points = Instantiate(original).GetComponent<FloatingText>();
    points->SetSpeed({0, 2, 0});
    StepSeconds(0.75);
    points->SetText("+5");
    // 1.25 seconds at speed 2 give a height of 2.5. The alpha is at one half 0.5 seconds after
    // SetText, and 1.1 seconds after it the object is gone.
    StepSeconds(0.5);
    EXPECT_NEAR(points->GetComponent<Text>()->GetColor().a, 0.5, 0.02);
    EXPECT_NEAR(points->Object().Position().y, 2.5, 0.1);
    // The camera looks on from negative x, so a readable text points its forward axis away from
    // the camera, towards positive x.
    EXPECT_NEAR(points->Object().Forward().x, 1, 0.01);
    StepSeconds(0.6);
    EXPECT_FALSE(points);
}

}  // namespace
