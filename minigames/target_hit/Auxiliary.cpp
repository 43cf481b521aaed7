/*
 * Draws throwing aids and runs a few side components, none of which calls another. The swipe line
 * and the gallery react to gestures, the arc redraws when it is given new parameters, and the
 * timer and the random target subscribe to GameController's scores. ThrowController is looked up
 * at the moment of use and may be null. Callbacks test a Ref to their component first, because an
 * event may come after the component is gone.
 */
#include "minigames/target_hit/Auxiliary.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "minigames/target_hit/GameController.h"
#include "minigames/target_hit/ThrowController.h"
#include "ui/tweens/MBTweenBase.h"

namespace TargetHit {

// The touch line.

void ThrowLineRenderer::OnStart() {
    if (lineRenderer) lineRenderer->Object().SetActive(false);
    const Ref<ThrowLineRenderer> self = this;
    _start = Gestures::TouchStart().Subscribe([self](const Gesture& gesture) {
        if (self) self->OnTouchStart(gesture);
    });
    _held = Gestures::TouchHeld().Subscribe([self](const Gesture& gesture) {
        if (self) self->OnTouchMove(gesture);
    });
    _end = Gestures::TouchEnd().Subscribe([self](const Gesture& gesture) {
        if (self) self->OnTouchEnd(gesture);
    });
}

Vec3 ThrowLineRenderer::WorldPoint(Vec2 screen) const {
    const Ref<Camera> camera = lineRenderCamera ? lineRenderCamera : Camera::Main();
    return camera ? camera->ScreenToWorldPoint({screen, 1}) : Vec3(screen, 1);
}

void ThrowLineRenderer::SetColor(Color color) {
    lineRenderer->startColor = color;
    lineRenderer->endColor = color;
}

void ThrowLineRenderer::OnTouchStart(const Gesture& gesture) {
    if (!lineRenderer) return;
    startPos = gesture.position;
    lineRenderer->Object().SetActive(true);
    // Two equal points make a line of no length. OnTouchMove needs the second one to be there and
    // ignores a touch without it.
    lineRenderer->positions = {WorldPoint(startPos), WorldPoint(startPos)};
    SetColor(minColor);
}

void ThrowLineRenderer::OnTouchMove(const Gesture& gesture) {
    if (!lineRenderer || lineRenderer->positions.size() < 2) return;
    lineRenderer->positions[1] = WorldPoint(gesture.position);
    const float distance = glm::length(gesture.position - startPos);
    const Ref<ThrowController> thrower = *ThrowController::instance;
    // Without a thrower both thresholds are 0, so any touch that moves gets maxColor. With 100 and
    // 300, a swipe of 150 pixels blends by 0.25.
    const Vec2 thresholds = thrower ? thrower->throwForceColorThresholds : Vec2(0);
    // Equal thresholds leave no room to blend: the colour then turns at once.
    const float blend = thresholds.y != thresholds.x
                            ? std::clamp((distance - thresholds.x) / (thresholds.y - thresholds.x), 0.f, 1.f)
                        : distance >= thresholds.y ? 1.f
                                                   : 0.f;
    SetColor(Lerp(minColor, maxColor, blend));
}

void ThrowLineRenderer::OnTouchEnd(const Gesture& /*gesture*/) {
    if (lineRenderer) lineRenderer->Object().SetActive(false);
}

// The arc.

void ProjectileArcRenderer::OnCreate() {
    lineRenderer = GetComponent<LineRenderer>();
    // The formulas below want the size of gravity, not its downward sign.
    gravity = std::abs(Physics::Gravity().y);
}

void ProjectileArcRenderer::UpdateParams(Vec3 pos, float newVelocity, float newAngle, Vec2 newDir, int newResolution) {
    startPos = pos;
    velocity = newVelocity;
    angle = newAngle;
    dir = {newDir.x, 0, newDir.y};
    resolution = newResolution;
    Redraw();
}

void ProjectileArcRenderer::Redraw() {
    // These values would divide by zero or give no arc; the line then keeps its last shape.
    if (!lineRenderer || resolution <= 0 || velocity == 0 || gravity == 0) return;
    radianAgle = angle * Pi / 180;
    // Where the arc comes back to the launch height: speed 10 at 45 degrees under gravity 10 lands
    // 10 units away, and is 2.5 high halfway.
    const float range = velocity * velocity * std::sin(2 * radianAgle) / gravity;
    // The signed angle from forward to the direction, about the up axis.
    const float turn = glm::length(dir) > 0 ? std::atan2(glm::dot(glm::cross(Axis::Forward, dir), Axis::Up),
                                                         glm::dot(Axis::Forward, dir))
                                            : 0;
    const Quat toward = glm::angleAxis(turn, Axis::Up);
    const float cosine = std::cos(radianAgle);
    std::vector<Vec3> points;
    // Both ends are included, so a resolution of 10 gives 11 points.
    for (int i = 0; i <= resolution; ++i) {
        const float x = range * static_cast<float>(i) / static_cast<float>(resolution);
        const float y = x * std::tan(radianAgle) - gravity * x * x / (2 * velocity * velocity * cosine * cosine);
        // The arc is worked out in the plane of up and forward, then turned to the direction and
        // moved to the start.
        points.push_back(startPos + toward * Vec3{0, y, x});
    }
    lineRenderer->positions = std::move(points);
}

// The score-target timer.

void RechargableTimerController::OnStart() {
    if (scoreBar) scoreBar->SetValue(1);
    curTime = levelTime;
    curTarget = targetScore;
    if (targetText) targetText->SetText(std::to_string(curTarget));
    const Ref<RechargableTimerController> self = this;
    _scored = GameController::OnScored->Subscribe([self](int score) {
        if (self) self->OnScored(score);
    });
}

void RechargableTimerController::OnFrame() {
    curTime = std::max(0.f, curTime - Time::Delta());
    // The flag lets the alert start once; OnScored clears it when the target is met.
    if (curTime < alertThreshold && !alertTriggered) {
        alertTriggered = true;
        if (barImage) barImage->SetColor(alertColor);
        if (scaleAnimation) scaleAnimation->SetEndState();
    }
    const Ref<ThrowController> thrower = *ThrowController::instance;
    // A knife that is not stuck yet could still score, so the scene waits for it. Without a
    // thrower there is nothing to wait for.
    const bool allStuck = !thrower || thrower->IsAllTriggered();
    if (curTime < 0.001f && curTarget > 0 && allStuck && !_leaving) {
        const std::vector<std::string> scenes = Scenes::Names();
        if (scenes.empty()) return;
        // Set before loading, so that later frames do not ask for the scene again. Without scene
        // names it stays unset, and the next frame tries again.
        _leaving = true;
        Scenes::Load(scenes.front());
    }
}

void RechargableTimerController::OnScored(int score) {
    curTarget -= score;
    if (curTarget <= 0) {
        curTime = levelTime;
        // Points beyond the target are dropped: with 3 left, a score of 5 gives 10 again, not 8.
        curTarget = targetScore;
        if (const Ref<ThrowController> thrower = *ThrowController::instance) thrower->DestroyAllThrowed(true, 0);
        alertTriggered = false;
        if (barImage) barImage->SetColor(normalColor);
        if (scaleAnimation) scaleAnimation->Stop();
        if (scoreBar) scoreBar->Object().SetLocalScale(1);
    }
    curTime = std::min(levelTime, curTime);
    if (scoreBar) scoreBar->SetValue(curTime / levelTime);
    if (targetText) targetText->SetText(std::to_string(curTarget));
}

// The gallery.

void UnlockableWeaponsGalleryController::OnEnable() {
    // Subscribed on enabling and disposed in OnDisable, so a disabled gallery ignores swipes.
    const Ref<UnlockableWeaponsGalleryController> self = this;
    _swipes = Gestures::Swipe().Subscribe([self](const Gesture& gesture) {
        if (self) self->Touch_On_Swipe(gesture);
    });
}

void UnlockableWeaponsGalleryController::ShowOnlyInfo(int section) {
    for (int i = 0; i < static_cast<int>(infoSections.size()); ++i) {
        if (infoSections[i]) infoSections[i]->SetActive(i == section);
    }
}

void UnlockableWeaponsGalleryController::OnShowGallery() {
    if (curSection < static_cast<int>(uiSections.size()) && uiSections[curSection])
        Tweens::Scale(*uiSections[curSection], Vec3(1.2f), 0.35f).SetEase(Ease::OutBack);
    ShowOnlyInfo(curSection);
    canMove = true;
}

void UnlockableWeaponsGalleryController::Touch_On_Swipe(const Gesture& gesture) {
    if (!canMove) return;
    using enum SwipeDirection;
    const SwipeDirection way = gesture.swipe;
    const int count = static_cast<int>(sections.size());
    int step = 0;
    // A swipe to the left moves on, one to the right moves back. At either end step stays 0, so
    // there is no wrapping round, and an empty gallery at section 0 is not indexed below.
    if ((way == Left || way == UpLeft || way == DownLeft) && curSection < count - 1) step = 1;
    if ((way == Right || way == UpRight || way == DownRight) && curSection >= 1) step = -1;
    if (step == 0) return;

    // Blocks further swipes until the new stand has arrived, 0.45 + 0.35 = 0.8 seconds later.
    canMove = false;
    if (const Ref<SceneObject> stand = sections[curSection])
        Tweens::LocalMoveX(*stand, step > 0 ? -swipeOffset : swipeOffset, 0.35f).SetEase(Ease::InBack);
    if (curSection < static_cast<int>(uiSections.size()) && uiSections[curSection])
        Tweens::Scale(*uiSections[curSection], Vec3(1), 0.35f).SetEase(Ease::InBack);
    if (curSection < static_cast<int>(infoSections.size()) && infoSections[curSection])
        infoSections[curSection]->SetActive(false);
    // From here on the index means the new stand; the lines above must run first because they send
    // the old one away.
    curSection += step;

    const Ref<UnlockableWeaponsGalleryController> self = this;
    if (const Ref<SceneObject> stand = sections[curSection]) {
        // The delay of 0.45 is longer than the 0.35 the old stand needs, so the two do not cross.
        Tweens::LocalMove(*stand, selectedSectionPos, 0.35f).SetEase(Ease::OutBack).SetDelay(0.45f).OnComplete([self] {
            if (!self) return;
            self->canMove = true;
            self->ShowOnlyInfo(self->curSection);
        });
    }
    if (curSection < static_cast<int>(uiSections.size()) && uiSections[curSection])
        Tweens::Scale(*uiSections[curSection], Vec3(1.2f), 0.35f).SetEase(Ease::OutBack).SetDelay(0.45f);
}

// The random target.

void TargetsGenerator::OnStart() {
    instance = this;
    // Forgets any target set beforehand, so that SpawnTarget does not destroy it.
    lastTarget = nullptr;
    SpawnTarget();
    const Ref<TargetsGenerator> self = this;
    _scored = GameController::OnScored->Subscribe([self](int score) {
        if (self) self->OnScored(score);
    });
}

void TargetsGenerator::SpawnTarget() {
    // Comes before the template is tested: without a template the old target still goes, and none
    // replaces it.
    if (lastTarget) Destroy(lastTarget);
    if (!targetTemplate) return;
    const float scale = Random::Range(targetScales.x, targetScales.y);
    const Vec3 at{Random::Range(targetMinPos.x, targetMaxPos.x), Random::Range(targetMinPos.y, targetMaxPos.y),
                  Random::Range(targetMinPos.z, targetMaxPos.z)};
    SceneObject& target = Instantiate(*targetTemplate, at, NoRotation);
    target.SetLocalScale(scale);
    lastTarget = target;
}

Routine TargetsGenerator::SpawnTargetDelayed() {
    // The old target stays up for these two seconds, since SpawnTarget is what removes it.
    co_await Seconds(2);
    SpawnTarget();
}

// The debug panel.

bool DebugMenu::Immortal() const { return immortality && immortality->IsOn(); }

void DebugMenu::ToggleShow() {
    if (panel) panel->SetActive(!panel->ActiveSelf());
}

}  // namespace TargetHit
