/*
 * Builds a playable run from bare objects and takes it through wiring to active play. Open has to
 * come first: it fills the run, level and container references that the accessors and the tests
 * read. The ball and building helpers link by hand the references between components, and Hit
 * calls the building's collision handler directly, so a test decides exactly when a touch happens.
 */
#include "tests/minigames/city_smash/BareCity.h"

#include "app/audio/AudioResources.h"
#include "app/audio/SoundManager.h"
#include "app/wiring/SceneWiring.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scenes.h"
#include "minigames/city_smash/BallBehaviour.h"
#include "minigames/city_smash/DestroyableObjectBehaviour.h"
#include "minigames/city_smash/PinataMascotController.h"
#include "minigames/framework/MinigameTutorials.h"

namespace CitySmash {

void BareCity::Open(const std::function<void()>& adjust, std::shared_ptr<MinigameLaunchArgs> launchArgs) {
    RegisterAudioResources();
    MinigameTutorials::enabled = false;
    CreateObject("Sound").AddComponent<SoundManager>().Init();
    // The scene body runs as part of the load below, not here. `adjust` therefore finds run and
    // levels already created but not yet wired, which is the moment to set their fields or add
    // further objects.
    Scenes::Register("CitySmash", [this, adjust] {
        run = CreateObject("Run").AddComponent<GameManager>();
        // Tests step for seconds without any input, so the limit is set far above the time they
        // spend.
        run->_secondsOfNoInputForPause = 1000;
        levels = CreateObject("Levels").AddComponent<LevelManager>();
        if (adjust) adjust();
        container = WireScene({run});
    });
    Await(Scenes::Load("CitySmash"));
    // Caller arguments are bound between the load of the scene and the load of the container. With
    // a null pointer nothing is bound, and the run falls back on its own.
    if (launchArgs) container->BindProvided(launchArgs);
    container->Load();
    Await(container->DependancyStart());
    // The countdown is the overlay's, which this scene has not got.
    run->GameCountDownClosed();
    ASSERT_TRUE(StepUntil([this] { return State() == MinigameStates::Active; }, 2));
}

BallBehaviour& BareCity::AddBall(Vec3 position) {
    SceneObject& object = CreateObject("Ball", position);
    auto& body = object.AddComponent<PhysicsBody>();
    // No gravity and frozen axes keep the ball in place, so a velocity that a test writes can be
    // read back without the ball drifting.
    body.useGravity = false;
    body.constraints = Freeze::All;
    object.AddComponent<SphereCollider>();
    auto& ball = object.AddComponent<BallBehaviour>();
    ball._rb = body;
    return ball;
}

DestroyableObjectBehaviour& BareCity::AddBuilding(int storeys, bool withMascot, Vec3 position) {
    SceneObject& object = CreateObject("Building", position);
    Model box;
    box.Box(Vec3(1), Color::White).On(0, 0, 0);
    const auto mesh = box.Build();
    // Storeys stand at y 0, 1, 2 and so on, and the mascot goes on top: with three storeys it
    // stands at y 3.
    for (int storey = 0; storey < storeys; ++storey)
        ShowMesh(object.AddChild("Storey", {0, static_cast<float>(storey), 0}), mesh);
    auto& building = object.AddComponent<DestroyableObjectBehaviour>();
    if (withMascot) {
        SceneObject& mascot = object.AddChild("Mascot", {0, static_cast<float>(storeys), 0});
        ShowMesh(mascot.AddChild("Figure"), mesh);
        auto& controller = mascot.AddComponent<PinataMascotController>();
        controller._pinataAnimator = mascot.AddComponent<Animator>();
        building._pinataObject = controller;
    }
    return building;
}

void BareCity::Hit(DestroyableObjectBehaviour& building, BallBehaviour& ball) {
    // The contact point is the building's own position, wherever the ball is. A ball at z -50 can
    // thus hit a building at z 10.
    building.OnCollisionEnter({.collider = ball.GetComponent<Collider>(),
                               .body = ball._rb,
                               .object = ball.Object(),
                               .relativeVelocity = {0, 0, -12},
                               .contacts = {{.point = building.Object().Position(), .normal = {0, 0, 1}}}});
}

}  // namespace CitySmash
