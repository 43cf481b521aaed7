/// Throws the knives of the target-hit game: it plays the waves in turn, spawns each knife on the knives rail and
/// throws it on an arc that lands on the target's rail after the chosen flight time.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "minigames/target_hit/Waves.h"

namespace TargetHit {

class ThrowObjectController;

class ThrowController : public Component {
public:
    static inline ClassWide<Ref<ThrowController>> instance;

    std::shared_ptr<Data> data;
    float torqueMultiplier = 360;  ///< Degrees that a knife turns over its flight.
    std::vector<ThrowInfo> throwInfos;
    Vec2 throwForceColorThresholds{0, 0};
    Ref<SceneObject> destroyThrowedVFX;  ///< Left where a knife in flight is taken away.
    Vec2 destroyDelayRange{0.1f, 0.4f};  ///< Not used.
    Vec2 rareGenerationRange{6, 15};
    Ref<ThrowObjectController> throwInstance;
    float throwTorque = 5;  ///< Degrees a second, of the last throw.
    float curAutoThrowDelay = -1;
    int curDelayID = 0;
    int curRareCounter = 0;
    float curDifficultyTime = 0;
    float chefSpeedMod = 1.5f;
    float timeOffset = 0;  ///< Not used.
    int currentDifficultyLevel = 0;
    bool isCurrentAutomatic = false;
    std::shared_ptr<Wave> currentWave;
    int _maxWaveAuto = 0;
    int _maxWaveManual = 0;

    /// Every knife thrown since the start, destroyed ones too.
    const std::vector<Ref<ThrowObjectController>>& ThrowedList() const { return *_throwedList; }
    /// Every live knife is stuck in a ring; also when there is none.
    bool IsAllTriggered() const;

    std::shared_ptr<Wave> GetCurrentWave(float time);
    void GetMaxWaves();
    void OnSpawn();
    void OnThrow();
    /// Freezes or releases the knives in flight, and throwing.
    void SetEnabled(bool value);
    /// With `isTrigerred`, the stuck knives drop off after `delay`; without, the flying ones are taken away.
    void DestroyAllThrowed(bool isTrigerred, float delay);
    void Dispose();

    void OnStart() override;
    void OnFrame() override;

private:
    std::shared_ptr<Wave> Preset(int level, bool isAutomatic) const;
    int DrawRareCounter() const;
    Routine DropAfter(Ref<ThrowObjectController> knife, float delay);
    Routine TakeAway(Ref<ThrowObjectController> knife, float delay);

    Transient<std::vector<Ref<ThrowObjectController>>> _throwedList;
};

}  // namespace TargetHit
