#include "tools/drive/players/TrommelPlayer.h"

#include "engine/input/Screen.h"
#include "minigames/trommel/GameManager.h"
#include "minigames/trommel/controls/NozzleControls.h"
#include "minigames/trommel/nozzle/NozzleBase.h"
#include "minigames/trommel/stones/StoneBase.h"

namespace TrommelGame {

namespace {
/// Degrees of the nozzle's arc, and the aim at its middle.
constexpr float ArcDegrees = 270;
constexpr Vec2 HoldPlace{0.5f, 0.22f};

/// Depth, less a head start for the stones that cost most when they escape.
float Urgency(const StoneBase& stone) {
    const float z = stone.Object().Position().z;
    return z - (stone.CanFailGame() ? 14.f : 0.f) - (stone.HealthMax() > 100 ? 6.f : 0.f);
}

Ref<StoneBase> NextTarget() {
    Ref<StoneBase> target;
    for (const Ref<StoneBase>& stone : FindComponents<StoneBase>()) {
        const float z = stone->Object().Position().z;
        if (stone->StoneState().Value() != StoneBase::State::Solid || z < 0 || z > 40) continue;
        if (!target || Urgency(*stone) < Urgency(*target)) target = stone;
    }
    return target;
}
}  // namespace

void TrommelPlayer::Play(Finger& finger) {
    const Ref<GameManager> run = FindComponent<GameManager>();
    const Ref<TrommelUIFreeJoystickControl> joystick = FindComponent<TrommelUIFreeJoystickControl>();
    if (!run || !run->IsMinigameStateActive() || !run->Nozzle().Value() || !joystick) return finger.Hold(false);
    const Ref<StoneBase> target = NextTarget();
    if (!target) return;
    if (!finger.IsDown()) return finger.Press(HoldPlace);

    // Round from the bottom of the drum towards +x, which the screen shows on the right.
    const Vec3 at = target->Object().Position();
    const float degrees = Degrees(std::atan2(at.x, -at.y)) + _missDegrees;
    const float wanted = std::clamp(0.5f + DeltaAngle(0, degrees) / ArcDegrees, 0.f, 1.f);
    const float shift = (wanted - *NozzleBase::posPercent) * 2 * joystick->ControlRadiusPixels() / Screen::Width;
    const Vec2 next = finger.Position() + Vec2(shift, 0);
    if (next.x < 0.05f || next.x > 0.95f) return finger.Release();
    if (std::abs(shift) > 0.002f) finger.Move(next);
}

}  // namespace TrommelGame
