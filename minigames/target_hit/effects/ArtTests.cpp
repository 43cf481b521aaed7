/*
 * Small independent test components that turn keys, clicks and elapsed time into animation states,
 * particles, material values and visibility. Most read input in OnFrame and act at once, holding
 * little state of their own. The exception is the cool-down mock-up, where OnPhysicsStep restarts
 * a timer and OnFrame advances and draws it. References left unset are mostly skipped or filled
 * from the component's own object.
 */
#include "minigames/target_hit/effects/ArtTests.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/gui/GuiOverlay.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/FloatingText.h"

namespace SceneEffects {

namespace {
bool Pressed(char key) { return Input::KeyPressed(KeyOf(key)); }
bool Released(char key) { return Input::KeyReleased(KeyOf(key)); }

void Play(const Ref<Animator>& animator, std::string_view state) {
    if (animator) animator->Play(state);
}
}  // namespace

// Adds its own overlay and draws through it; the listener checks that the spawner still exists
// before using it.
void Spawner::OnStart() {
    const Ref<Spawner> self = this;
    Object().AddComponent<GuiOverlay>().onGui.AddListener([self](Gui& gui) {
        if (self) self->OnGUI(gui);
    });
}

void Spawner::OnGUI(Gui& gui) {
    // The three buttons are fixed while the list may be shorter, so index can point past its end;
    // the label then stays blank.
    const bool known = index >= 0 && index < static_cast<int>(TextFloat.size()) && TextFloat[index];
    gui.TextArea({10, 10, 300, 30}, "Floating Text : " + (known ? TextFloat[index]->Name() : std::string()), 14);
    const char* captions[] = {"Floating Text", "Floating text with object", "3D text"};
    for (int choice = 0; choice < 3; ++choice) {
        if (gui.Button({10, 50 + 35.f * choice, 180, 30}, captions[choice], 14)) index = choice;
    }
}

// The empty list is turned away first, because the clamp below would otherwise get an upper bound
// of -1. With 2 texts and index 2, the clamp picks entry 1.
void Spawner::OnFrame() {
    if (!Input::PointerPressed() || TextFloat.empty()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    const std::optional<RayHit> hit = Physics::Raycast(ray.origin, ray.direction, 100);
    const Ref<SceneObject>& chosen = TextFloat[std::clamp(index, 0, static_cast<int>(TextFloat.size()) - 1)];
    if (!hit || !chosen) return;
    // The copy is given its removal time straight away, so it goes after LifeTime even if it holds
    // no FloatingText.
    SceneObject& copy = Instantiate(*chosen, hit->point, NoRotation);
    Destroy(copy, LifeTime);
    if (const Ref<FloatingText> text = copy.GetComponentInChildren<FloatingText>())
        text->SetText("+" + std::to_string(Random::Range(5, 100)));
}

void balloonTest::OnStart() {
    if (!mesh) return;
    // Asks for the renderer's own material before keeping the pointer, so that OnFrame writes to
    // that one.
    mesh->OwnMaterial();
    instancedMaterial = mesh->sharedMaterial;
}

void balloonTest::OnFrame() {
    // Gives 1, -1 or 0, and both arrows together cancel out. Distortion follows at a fifth: 0.2
    // when the pop amount is 1.
    const float axis = (Input::KeyHeld(Key::Right) ? 1.f : 0.f) - (Input::KeyHeld(Key::Left) ? 1.f : 0.f);
    if (!instancedMaterial) return;
    instancedMaterial->values.SetFloat("_PopAmount", axis);
    instancedMaterial->values.SetFloat("_DistortionAmount", axis / 5);
}

void bazookaTest::OnStart() { anim = fireRed = GetComponent<Animator>(); }

void bazookaTest::OnFrame() {
    if (Pressed('A')) {
        Play(anim, "firingTest");
        Play(fireRed, "fireworkPath");
    }
    if (Pressed('Q')) Play(anim, "New State");
}

void mockupClick::OnStart() {
    // An animator assigned beforehand wins; the object's own is the fallback.
    if (!anim) anim = GetComponent<Animator>();
}

void mockupClick::OnFrame() {
    // The left button is the pointer; the others come as keys.
    if (Input::PointerPressed()) {
        Play(anim, "powerupMockupTest");
        if (ps) ps->Play();
    }
    if (Input::KeyPressed(Key::MouseRight)) Play(anim, "powerupMockupActive");
    if (Input::KeyPressed(Key::MouseMiddle)) Play(anim, "New State");
}

void overheatTest::OnFrame() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer) return;
    const float elapsed = static_cast<float>(Time::Now()) - startTime;
    // Once: at speed 0.5 the blend reaches 1 after 2 seconds and the clamp holds it there.
    // Repeating: the sine ignores speed and takes about 6.3 seconds a cycle, and its negative half
    // is clamped to 0, so the start colour rests for half of each cycle.
    const float blend = repeatable ? std::sin(elapsed) : elapsed * speed;
    renderer->OwnMaterial().color = Lerp(startColor, endColor, std::clamp(blend, 0.f, 1.f));
}

// Each system plays from the press of its key and is told to stop at the release; unset systems
// are passed over.
void particleTriggerTest::OnFrame() {
    const std::pair<char, Ref<ParticleSystem>> keys[] = {{'A', ps1}, {'S', ps2}, {'D', ps3},
                                                         {'F', ps4}, {'G', ps5}, {'H', ps6}};
    for (const auto& [key, system] : keys) {
        if (!system) continue;
        if (Pressed(key)) system->Play();
        if (Released(key)) system->Stop();
    }
    // Entered just on the frames where the key changes: pressing hides destroyMe1 and shows
    // showMe1, and releasing swaps them back.
    if (Input::KeyPressed(Key::Space) || Input::KeyReleased(Key::Space)) {
        const bool pressed = Input::KeyPressed(Key::Space);
        if (destroyMe1) destroyMe1->SetActive(!pressed);
        if (showMe1) showMe1->SetActive(pressed);
    }
}

void playAnimationTest::OnStart() {
    if (!anim1) anim1 = GetComponent<Animator>();
}

void playAnimationTest::OnFrame() {
    if (Pressed('P')) Play(anim1, "powerupButtonPress");
    if (Pressed('O')) Play(anim1, "powerupButtonRefresh");
}

void powerupStrokeAnimation::OnStart() {
    if (!anim1) anim1 = GetComponent<Animator>();
}

void powerupStrokeAnimation::OnFrame() {
    if (Pressed('P')) Play(anim1, "powerupStroke");
}

void powerupCoolDownTest::OnStart() {
    if (!anim) anim = GetComponent<Animator>();
}

// Reads held keys, as a press lasts for one frame and a physics step need not fall in it. A
// cool-down restarts only when full, so a key kept down restarts it each time it completes.
// Entries past the third have no key.
void powerupCoolDownTest::OnPhysicsStep() {
    const bool keys[] = {Input::KeyHeld(KeyOf('P')), Input::KeyHeld(KeyOf('2')), Input::KeyHeld(KeyOf('3'))};
    for (std::size_t i = 0; i < powerups.size() && i < 3; ++i) {
        if (keys[i] && powerups[i].currentCoolDown >= powerups[i].coolDown) powerups[i].currentCoolDown = 0;
    }
}

void powerupCoolDownTest::OnFrame() {
    for (Powerup& powerup : powerups) {
        // A finished timer stops changing here, which leaves the images as last filled and hides
        // the text.
        if (powerup.currentCoolDown >= powerup.coolDown) {
            if (powerup.countdownText) powerup.countdownText->Object().SetActive(false);
            continue;
        }
        powerup.currentCoolDown += Time::Delta();
        // The images fill up as time passes: 1 second into a cool-down of 4 gives 0.25. The test
        // keeps the division away from zero.
        const float fill = powerup.coolDown > 0 ? powerup.currentCoolDown / powerup.coolDown : 1;
        for (const Ref<Image>& image : {powerup.powerupIcon, powerup.powerupStroke}) {
            if (image) image->SetFillAmount(fill);
        }
        if (powerup.countdownText) {
            powerup.countdownText->Object().SetActive(true);
            powerup.countdownText->SetText(
                std::to_string(static_cast<int>(powerup.currentCoolDown - powerup.coolDown)));
        }
    }
}

// The second check runs on every frame, so the projectile is hidden as soon as the effect is no
// longer alive. Without a particle system it stays shown.
void projectileTest::OnFrame() {
    if (Input::KeyPressed(Key::Space) && myProjectile) myProjectile->SetActive(true);
    if (myParticleSystem && myProjectile && !myParticleSystem->IsEffectAlive()) myProjectile->SetActive(false);
}

}  // namespace SceneEffects
