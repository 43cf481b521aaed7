/// The dunk game's referee: it runs the shot clock and its screen, turns baskets into points, effects and a new hoop
/// angle, and reports the attempts that the clock takes.
#pragma once

#include <array>
#include <vector>

#include "app/audio/PlayModes.h"
#include "app/audio/SoundRegistryBind.h"
#include "app/wiring/Dependency.h"
#include "engine/core/ClassWide.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "minigames/framework/MinigameStates.h"

class FloatingText;
class ParticleSystem;
class SpriteRenderer;
class Text;
class TweenAnimation;

namespace Audio {
class SoundManager;
}
namespace Audience {
class AudienceMasterController;
}

namespace Dunk {

class DunkMasterMinigameInstance;

/// The angles that the hoop may turn to once the score has reached a threshold.
struct HoopPositions {
    int scoreThreshold = 1;
    std::vector<Vec3> angles;  ///< Euler degrees.
};

class GameController : public Component, public IDependency, public ITypeProvider {
public:
    static inline ClassWide<Ref<GameController>> instance;

    static constexpr auto winText = "WON";
    static constexpr auto loseText = "LOST";

    Color redScreen{1, 32 / 255.0f, 32 / 255.0f, 1};
    Color greyScreen{32 / 255.0f, 32 / 255.0f, 32 / 255.0f, 1};
    Color lightGreyScreen{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
    int _maximumPointsNoRim = 30;
    int _swooshAdditivePoints = 5;
    int _pointsPerBasket = 10;

    float sessionTime = 5;  ///< Seconds on the shot clock.
    float sessionAlertThreshold = 4;
    int timeOfFinalBouncing = 2;

    Ref<SceneObject> hoopRotationRoot;  ///< The part of the hoop that turns.
    Ref<TweenAnimation> hoopRootAnimation;
    std::vector<HoopPositions> hoopPositions;
    std::vector<Ref<SceneObject>> scoreTextSpawnPoints;
    Ref<FloatingText> floatScoreTemplate;
    Ref<SceneObject> backboardTarget;
    Ref<SceneObject> scoreboardLights;
    Ref<Text> curTimeText;

    /// Each pattern is a set of confetti cannons that fire together.
    std::array<std::vector<Ref<ParticleSystem>>, 8> cannonPatterns;
    Ref<ParticleSystem> scoreTextVFX, hoopVFX;
    Ref<Audience::AudienceMasterController> _audienceMaster;
    Ref<SpriteRenderer> jumbotronScreen;
    Ref<SceneObject> brokenScreen;  ///< Stands in for the screen while the clock is frozen.

    SoundRegistryBind _soundShotClockBuzzer, _soundShotClockTick, _soundShotClockTickDanger;
    int _startCountTick = 4;  ///< Below this second the clock ticks in alarm.

    // The run's state.
    bool isGameStarted = false;
    bool isGameEnded = false;
    float curSessionTime = 5;
    int curScore = 0;  ///< With the multiplier; chooses the hoop's angles.
    int curSec = 5;
    bool isTimerStartBouncing = false;
    bool isSliderAlarmed = false;
    bool inDangerTime = false;
    bool _isGameTimerForlifeLoseActive = false;  ///< The clock runs.
    bool _isInvulnerabilityFromBoosterActive = false;

    int MaximumPointsNoRim() const { return _maximumPointsNoRim; }
    int SwooshAdditivePoints() const { return _swooshAdditivePoints; }
    int PointsPerBasket() const { return _pointsPerBasket; }
    bool IsClockRunning() const { return _isGameTimerForlifeLoseActive; }

    /// A basket, or a hit on the backboard's target.
    void OnAddScore(int score, bool isPerfect, bool isTarget);
    /// Points for the run with no effects.
    void OnAddScore(int score);
    void OnBackboardTargetHit(int score);
    /// The shot clock ran out.
    void AttempFailed();
    void ToggleInvulnerabilityFromBooster(bool isOn);
    void UpdateSoundState(MinigameStates state);
    void UpdateCurTimeText();
    void OnCountdownChange(int sec);
    void RestartSliderScale();
    void PlayCannonPattern(const std::vector<Ref<ParticleSystem>>& pattern);
    void DisableScoreboardLights();
    /// Starts the clock; a springboard launch does it.
    void StartGameTimer() { _isGameTimerForlifeLoseActive = true; }
    /// Marks play as begun, as the run's first Active state does.
    void OnGameStart() { isGameStarted = true; }
    void OnGameover() { isGameEnded = true; }
    void OnContinueGame();
    void UpdateHoopPositions();

    TypeList GetTypes() const override { return OwnTypeAnd<>(); }
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    Routine ShowScore(int score);
    Routine UpdateHoopPositionsImpl();
    Routine CoCountFinalScore();
    void FlashScreen(Color from);
    void SetScreen(Color color);
    void PlayClockSound(const SoundRegistryBind& sound, PlayModes mode);
    void StopClockSound(const SoundRegistryBind& sound);

    Ref<DunkMasterMinigameInstance> _minigameInstance;
    Ref<Audio::SoundManager> _soundManager;
    Tween sliderScaleTween;
};

}  // namespace Dunk
