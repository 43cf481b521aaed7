/// Times a physics step in a scene the size of a busy minigame: 500 colliders, 60 of them animated, and 10 bodies.

#include <chrono>

#include "engine/Engine.h"
#include "tests/engine/physics/Props.h"

// Forces and rotation are applied before the clock starts, so the timed part is the world's frame
// alone, which is given the length of one physics step.
int main() {
    constexpr int kSteps = 5000;
    World world;
    AddFloor();
    SceneObject& wheel = CreateObject("Wheel", {0, 5, 0});
    for (int i = 0; i < 500; ++i) {
        const Vec2 place = Random::InsideUnitCircle() * 90.f;
        Collider& collider = AddScenery("Prop", {place.x, 0.5f, place.y});
        collider.isTrigger = i % 3 == 0;
        // Children of the wheel move whenever it turns, so 60 colliders change place before each
        // step.
        if (i < 60) collider.Object().SetParent(wheel);
    }
    std::vector<PhysicsBody*> bodies;
    for (int i = 0; i < 10; ++i) bodies.push_back(&AddBody("Ball", {i * 3.f, 2, 0}));

    std::vector<double> times;
    for (int step = 0; step < kSteps; ++step) {
        wheel.Rotate({0, 0.2f, 0});
        // The pull towards the origin grows with distance and keeps the random pushes from
        // scattering the balls.
        for (PhysicsBody* body : bodies) body->AddForce(Random::OnUnitSphere() * 50.f - body->Position() * 0.2f);
        const auto start = std::chrono::steady_clock::now();
        world.Frame(Time::PhysicsStep());
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // The times are sorted, so these are the entries at 2500 and 4950 of 5000.
    fmt::print("one step: median {:.3f} ms, 99th percentile {:.3f} ms\n", times[kSteps / 2], times[kSteps * 99 / 100]);
}
