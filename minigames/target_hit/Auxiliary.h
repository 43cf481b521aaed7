/// Pieces that stand beside the target-hit game and that no run needs: a line that shows a swipe's strength, a
/// ballistic arc, a score-target timer, a gallery of weapons to swipe through, a random target, a debug panel that
/// removes itself, and difficulty records that nothing reads.
#pragma once

#include <vector>

#include "engine/Engine.h"

class Camera;
class Image;
class LineRenderer;
class MBTweenBase;
class Slider;
class Text;
class Toggle;
struct Gesture;

namespace TargetHit {

class GameModel;

/// A line from where a touch began to where it is, whiter for a short swipe and redder for a long one.
class ThrowLineRenderer : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    Ref<Camera> lineRenderCamera;
    Color minColor = Color::White;
    Color maxColor{1, 0, 0, 1};
    Vec2 startPos{0};  ///< Pixels.

    void OnTouchStart(const Gesture& gesture);
    void OnTouchMove(const Gesture& gesture);
    void OnTouchEnd(const Gesture& gesture);

    void OnStart() override;

private:
    Vec3 WorldPoint(Vec2 screen) const;
    void SetColor(Color color);

    Subscription _start, _held, _end;
};

/// Draws the path of a projectile launched at a speed and an angle, turned towards a direction on the ground.
class ProjectileArcRenderer : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    float velocity = 0;
    float angle = 0;  ///< Degrees above the ground.
    int resolution = 10;
    float gravity = 0;
    float radianAgle = 0;
    Vec3 startPos{0};
    Vec3 dir{0};

    void UpdateParams(Vec3 pos, float newVelocity, float newAngle, Vec2 newDir, int newResolution);

    void OnCreate() override;

private:
    void Redraw();
};

/// Counts down; each score brings the target nearer, and reaching it starts the time afresh and sheds the knives.
/// Out of time with the target unmet, once every knife is stuck, it goes back to the first scene.
class RechargableTimerController : public Component {
public:
    float levelTime = 45;
    int targetScore = 10;
    Ref<Slider> scoreBar;
    Ref<Text> targetText;
    Ref<MBTweenBase> scaleAnimation;
    Color normalColor = Color::White;
    Color alertColor{1, 0, 0, 1};
    Ref<Image> barImage;
    float alertThreshold = 3;
    float curTime = 0;
    int curTarget = 0;
    bool alertTriggered = false;

    void OnScored(int score);

    void OnStart() override;
    void OnFrame() override;

private:
    Subscription _scored;
    bool _leaving = false;
};

/// Weapon stands to swipe between; the chosen one's button grows and its description shows.
class UnlockableWeaponsGalleryController : public Component {
public:
    std::vector<Ref<SceneObject>> sections;
    std::vector<Ref<SceneObject>> uiSections;
    std::vector<Ref<SceneObject>> infoSections;
    float swipeOffset = 30;
    Vec3 selectedSectionPos{0};
    int curSection = 0;
    bool canMove = false;

    void OnShowGallery();
    void OnCloseGallery() { canMove = false; }
    void Touch_On_Swipe(const Gesture& gesture);

    void OnEnable() override;
    void OnDisable() override { _swipes.Dispose(); }

private:
    void ShowOnlyInfo(int section);
    Subscription _swipes;
};

/// Puts one target at a random place and size, in place of the last.
class TargetsGenerator : public Component {
public:
    static inline ClassWide<Ref<TargetsGenerator>> instance;

    Ref<SceneObject> targetTemplate;
    Vec2 targetScales{1, 1};
    Vec3 targetMinPos{1, 1, 1};
    Vec3 targetMaxPos{1, 1, 1};
    Ref<SceneObject> lastTarget;

    void SpawnTarget();
    Routine SpawnTargetDelayed();
    void OnScored(int /*score*/) {}

    void OnStart() override;

private:
    Subscription _scored;
};

/// A developer's panel that takes itself away as soon as the scene starts, so that it never shows.
class DebugMenu : public Component {
public:
    static constexpr auto PlayerPrefs_Debug_Sens = "debug_sens";
    static constexpr auto PlayerPrefs_Debug_Immortal = "debug_immortal";
    static constexpr auto DifficultyTextPattern = "Wave: {0}, Difficulty: {1}";
    /// Nothing sets it, so a miss always counts.
    static inline ClassWide<Ref<DebugMenu>> inst;

    Ref<SceneObject> panel;
    Ref<Slider> timeScale, sensitivity;
    Ref<Text> sensitivityIndicator;
    Ref<Toggle> immortality;
    Ref<Text> difficultyLine;
    Ref<GameModel> gameparams;
    bool enabled1 = false;

    static Ref<DebugMenu> instance() { return *inst; }
    bool Enabled() const { return enabled1; }
    bool Immortal() const;
    void ToggleShow();

    void OnStart() override { Destroy(Object()); }
};

// Records that nothing reads.

struct Difficulty {
    float Time = 0;
};

struct DifficultyInfo {
    std::vector<float> delays;
    float timeThreshold = 0;
    float forceNextPosProbability = 0.3f;
    float forceNextPosMaxProbability = 0.5f;
};

struct ThrowDifficulty : DifficultyInfo {};

struct DifficultyPattern {
    std::vector<DifficultyInfo> difficulties;
};

}  // namespace TargetHit
