/*
 * Keeps a countdown that stops itself when it runs out until a booster bounce clears the wait, and
 * fades the sky to a randomly picked preset on request.
 */
#include "minigames/roll_jump/PresetsController.h"

#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace RollJumpGame {

void PresetsController::OnStart() {
    instance = this;
    curTime = -1;
}

void PresetsController::OnFrame() {
    // OnStart leaves -1 here, so nothing counts until play sets a time.
    if (curTime <= 0 || waitForLongJump) return;
    curTime -= Time::Delta();
    if (curTime < 0.001f) {
        waitForLongJump = true;
        // Refilled before the wait, so clearing the flag starts a full interval.
        curTime = changeTime;
    }
}

void PresetsController::ApplyPreset() {
    if (presets.empty()) return;
    const PresetInfo& preset = Random::Pick(presets);
    if (const Ref<Camera> camera = Camera::Main()) {
        // The tween is delayed and may outlast the camera, so its handle is tested at each step.
        Tweens::Value(*camera, camera->backgroundColor, preset.backGroundColor, transitionTime, [camera](Color color) {
            if (camera) camera->backgroundColor = color;
        }).SetDelay(transitionDelay);
    }
    if (gradientSprite) {
        Tweens::Value(*gradientSprite, gradientSprite->color, preset.gradientColor, transitionTime,
                      [sprite = gradientSprite](Color color) {
                          if (sprite) sprite->color = color;
                      })
            .SetDelay(transitionDelay);
    }
}

}  // namespace RollJumpGame
