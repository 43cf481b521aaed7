/*
 * Runs two developer components in a small live scene: one rebuilds the scene on a key press, the
 * other finds a physics body and a layout transform near its object.
 */
#include "app/devtools/DevComponents.h"

#include "app/wiring/ExtendedBehaviour.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/LayoutTransform.h"
#include "tests/support/EngineTest.h"

namespace {

using DevComponents = EngineTest;

TEST_F(DevComponents, TheOneDebugHelperReloadsTheSceneOnR) {
    int builds = 0;
    Scenes::Register("Sandbox", [&] {
        ++builds;
        CreateObject("Helper").AddComponent<DebugHelper>();
    });
    Await(Scenes::Load("Sandbox"));
    Input::SetKey(KeyOf('R'), true);
    Step(10);
    // The first load is one build and the key the other. The key is not released during the ten
    // steps, so a reload per held frame would count higher.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(FindComponents<DebugHelper>().size(), 1u);
}

TEST_F(DevComponents, ABehaviourLooksForItsBodyBelowBeforeAboveAndKeepsIt) {
    SceneObject& top = CreateObject("Top");
    SceneObject& middle = top.AddChild("Middle");
    auto& behaviour = middle.AddComponent<ExtendedBehaviour>();
    EXPECT_FALSE(behaviour.CachedPhysicsBody() || behaviour.LayoutTransform());

    const Ref<PhysicsBody> above = top.AddComponent<PhysicsBody>();
    const Ref<PhysicsBody> below = middle.AddChild("Bottom").AddComponent<PhysicsBody>();
    EXPECT_EQ(behaviour.CachedPhysicsBody(), below);
    // Losing the cached body forces a new search, which finds nothing below and falls back to the
    // parent.
    Destroy(below);
    Step();
    EXPECT_EQ(behaviour.CachedPhysicsBody(), above);
    LayoutTransform::Of(middle);
    EXPECT_TRUE(behaviour.LayoutTransform());
}

}  // namespace
