/// Scaffolding for trying art in a scene by keys and clicks: floating texts, animations, particles, material values
/// and a mock-up of power-up cool-downs. No game places them.
#pragma once

#include <vector>

#include "engine/Engine.h"

class Animator;
class Gui;
class Image;
class ParticleSystem;
class Renderer;
class Text;
struct Material;

namespace SceneEffects {

/// Buttons choose a floating text, and a click on something within 100 units puts a copy there with a random "+N".
class Spawner : public Component {
public:
    std::vector<Ref<SceneObject>> TextFloat;
    int index = 0;
    float LifeTime = 5;

    void OnGUI(Gui& gui);

    void OnStart() override;
    void OnFrame() override;
};

/// The "Horizontal" axis (the arrow keys) pops the balloon's material.
class balloonTest : public Component {
public:
    Ref<Renderer> mesh;
    std::shared_ptr<Material> instancedMaterial;
    Ref<ParticleSystem> popPS;  ///< Not used.

    void OnStart() override;
    void OnFrame() override;
};

class bazookaTest : public Component {
public:
    Ref<Animator> anim, fireRed;

    void OnStart() override;
    void OnFrame() override;
};

class mockupClick : public Component {
public:
    Ref<Animator> anim;
    Ref<ParticleSystem> ps;

    void OnStart() override;
    void OnFrame() override;
};

/// Blends its renderer's colour over time, once or back and forth.
class overheatTest : public Component {
public:
    float speed = 1;
    Color startColor = Color::White, endColor = Color::Black;
    bool repeatable = false;
    float startTime = 0;

    void OnStart() override { startTime = static_cast<float>(Time::Now()); }
    void OnFrame() override;
};

class particleTriggerTest : public Component {
public:
    Ref<ParticleSystem> ps1, ps2, ps3, ps4, ps5, ps6;
    Ref<SceneObject> destroyMe1, showMe1;

    void OnFrame() override;
};

class playAnimationTest : public Component {
public:
    Ref<Animator> anim1;

    void OnStart() override;
    void OnFrame() override;
};

class powerupStrokeAnimation : public Component {
public:
    Ref<Animator> anim1;

    void OnStart() override;
    void OnFrame() override;
};

struct Powerup {
    float coolDown = 1;
    Ref<Image> powerupIcon, powerupStroke;
    Ref<Text> countdownText;
    float currentCoolDown = 0;
};

class powerupCoolDownTest : public Component {
public:
    std::vector<Powerup> powerups;
    Ref<Animator> anim;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
};

class projectileTest : public Component {
public:
    Ref<SceneObject> myProjectile;
    Ref<ParticleSystem> myParticleSystem;

    void OnFrame() override;
};

class prototype_chaserace_platformcontroller : public Component {};

}  // namespace SceneEffects

namespace Zavrik {
class prototype_chaserace_minigamemanager : public Component {};
}  // namespace Zavrik
