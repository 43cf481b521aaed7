/*
 * Runs the waves: each frame counts down to the next throw, then OnSpawn places a knife in
 * throwInstance and OnThrow launches it and adds it to _throwedList. The last knife of a wave asks
 * the flipper for a flip and picks the next wave. Throwing then waits until the flip begins, which
 * in turn waits for IsAllTriggered. Other components reach this one through its class-wide
 * instance.
 */
#include "minigames/target_hit/ThrowController.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/target_hit/Characters.h"
#include "minigames/target_hit/GameController.h"
#include "minigames/target_hit/GameModel.h"
#include "minigames/target_hit/TargetZones.h"
#include "minigames/target_hit/ThrowObjectController.h"

namespace TargetHit {

namespace {
/// A wave without presets enough throws its last one again.
const KnifeDifficultyPreset& PresetOf(const Wave& wave, int index) {
    // Static because a reference to it is returned and has to outlive the call.
    static const KnifeDifficultyPreset none;
    if (wave.knivesPresets.empty()) return none;
    const auto& preset = wave.knivesPresets[std::min<std::size_t>(index, wave.knivesPresets.size() - 1)];
    return preset ? *preset : none;
}
}  // namespace

bool ThrowController::IsAllTriggered() const {
    // The list keeps entries of destroyed knives, so an empty Ref has to pass; otherwise one lost
    // knife would hold up the flip for good.
    return std::ranges::all_of(*_throwedList,
                               [](const Ref<ThrowObjectController>& knife) { return !knife || knife->isTrigerred; });
}

std::shared_ptr<Wave> ThrowController::Preset(int level, bool isAutomatic) const {
    if (!data || !data->Difficulty()) return nullptr;
    return data->Difficulty()->GetPreset(level, isAutomatic);
}

int ThrowController::DrawRareCounter() const {
    return Random::Range(static_cast<int>(rareGenerationRange.x), static_cast<int>(rareGenerationRange.y));
}

void ThrowController::GetMaxWaves() {
    const auto maxOf = [this](bool isAutomatic) {
        try {
            return data->Difficulty()->GetMaxWave(isAutomatic);
        } catch (const std::exception&) {
            return 10;
        }
    };
    const bool hasData = data && data->Difficulty();
    // Turns a count into the highest level index: the fallback of 10 waves gives 9.
    _maxWaveAuto = (hasData ? maxOf(true) : 10) - 1;
    _maxWaveManual = (hasData ? maxOf(false) : 10) - 1;
}

// Automatic and manual waves take turns, and the level rises only after a manual one, up to its
// highest. Starting with an automatic wave, the order is automatic 0, manual 0, automatic 1,
// manual 1. Null means that the requested wave was not found, though currentWave may still hold
// one to play.
std::shared_ptr<Wave> ThrowController::GetCurrentWave(float /*time*/) {
    std::shared_ptr<Wave> preset;
    try {
        preset = Preset(currentDifficultyLevel, isCurrentAutomatic);
    } catch (const WaveListError&) {
    }
    if (!preset) {
        // The level and kind stay, so that the same request comes at the next wave's end.
        try {
            // Falls back to the same kind one level down. If that lookup throws too, the
            // assignment never happens and the wave just played is repeated.
            currentWave = Preset(currentDifficultyLevel - 1, isCurrentAutomatic);
        } catch (const WaveListError&) {
        }
        return nullptr;
    }
    currentWave = preset;
    Log::Info("Wave Name : {}", preset->name);

    const Ref<GameController> game = *GameController::instance;
    if (preset->challengeWave) {
        if (game) game->ChefThrowUpdate(true, chefSpeedMod);
    } else if (game && game->_chefController) {
        game->_chefController->Throw(true, false, 1);
    }
    if (preset->type == WaveType::Manual)
        currentDifficultyLevel = currentDifficultyLevel < _maxWaveManual ? currentDifficultyLevel + 1 : _maxWaveManual;
    isCurrentAutomatic = !isCurrentAutomatic;
    return currentWave;
}

void ThrowController::OnStart() {
    instance = this;
    // Has to be set before the first request below, which reads it to choose the kind of wave.
    isCurrentAutomatic = data && data->Difficulty() && data->Difficulty()->isAutomaticFirst;
    if (const auto wave = GetCurrentWave(0)) {
        curAutoThrowDelay = Random::Range(wave->delayBetweenKnivesRange.x, wave->delayBetweenKnivesRange.y);
        curRareCounter = DrawRareCounter();
        GetMaxWaves();
    }
}

void ThrowController::OnFrame() {
    if (!*GameController::isGameStart || *GameController::isGameOver) return;
    curDifficultyTime += Time::Delta();
    // Keeps running down while a flip is pending, so the next throw can come as soon as the flag
    // clears.
    curAutoThrowDelay -= Time::Delta();
    const Ref<Flipping> flipper = *Flipping::instance;
    if (curAutoThrowDelay <= 0 && flipper && !flipper->isFlipPreparing) {
        OnSpawn();
        OnThrow();
    }
}

void ThrowController::OnSpawn() {
    const Ref<GameModel> model = GameModel::Instance();
    if (!currentWave || !model || throwInfos.empty()) return;
    float a = 0, b = 1;
    if (currentWave->type == WaveType::Manual) {
        const KnifeDifficultyPreset& preset = PresetOf(*currentWave, curDelayID);
        a = preset.appearRange.x;
        b = preset.appearRange.y;
    } else {
        // The second draw starts from the first, which keeps the range in order. Both are
        // fractions of the rail: with a start of -2, a length of 4 and a range of 0.25 to 0.5, x
        // falls between -1 and 0.
        a = Random::Range(0.f, 1.f);
        b = Random::Range(a, 1.f);
    }
    const float start = model->MinKnifeStartPos();
    const float x = Random::Range(start + a * model->KnivesRailLength(), start + b * model->KnivesRailLength());
    const Vec3 origin = model->KnivesOrigin();

    // Only kinds whose threshold lies below the time played can be drawn. With thresholds of 0 and
    // 20, at 12 seconds only the first is; when none qualifies, the first entry is used.
    std::vector<int> kinds;
    for (int i = 0; i < static_cast<int>(throwInfos.size()); ++i) {
        if (throwInfos[i].throwTimeThreshold < curDifficultyTime) kinds.push_back(i);
    }
    const ThrowInfo& kind = throwInfos[kinds.empty() ? 0 : Random::Pick(kinds)];
    if (!kind.throwTemplate) return;
    throwInstance = Instantiate(*kind.throwTemplate, Vec3{x, origin.y, origin.z}, NoRotation);
}

void ThrowController::OnThrow() {
    const Ref<GameModel> model = GameModel::Instance();
    // When OnSpawn made no knife, this leaves the delay at or below zero, so both are tried again
    // in the next frame.
    if (!throwInstance || !currentWave || !model || !model->Target()) return;
    ThrowObjectController& knife = *throwInstance;
    _throwedList->push_back(throwInstance);

    const bool manual = currentWave->type == WaveType::Manual;
    const KnifeDifficultyPreset& preset = PresetOf(*currentWave, curDelayID);
    const Vec2 fall = manual ? preset.fallRange : currentWave->fallRange;
    const float rail = model->MinTargetPos();
    const float tx = Random::Range(rail + fall.x * model->RailLength(), rail + fall.y * model->RailLength());
    const Vec3 target = model->Target()->Position();
    const Vec3 aim{tx, target.y, target.z};
    const float airTime =
        manual ? preset.airTime : Random::Range(currentWave->airTimeRange.x, currentWave->airTimeRange.y);

    const Vec3 distance = aim - knife.Object().Position();
    // Solves distance = v * t + g * t * t / 2 for v, so the flight time has to be above zero. For
    // 6 forward, no height difference, 1.5 seconds and gravity of -10, the speed is 4 forward and
    // 7.5 up.
    const Vec3 velocity = distance / airTime - Physics::Gravity() * 0.5f * airTime;
    knife.verticalOffset = velocity.y / 55.25f;
    if (knife.Rb) {
        knife.Rb->isKinematic = false;
        knife.Rb->velocity = velocity;
        // Dividing by the flight time gives the same total turn for short and long throws: 360
        // over 1.5 seconds is 240 degrees a second. The body takes radians, hence the factor
        // below.
        throwTorque = torqueMultiplier / airTime;
        knife.Rb->angularVelocity = knife.Object().Right() * throwTorque * (Pi / 180);
    }
    // The new draw is also counted down by this throw. If it is 6, five ordinary knives follow
    // before the next rare one.
    if (curRareCounter <= 0) {
        curRareCounter = DrawRareCounter();
        knife.SetRare();
    }
    knife.PlayThrowSFX();

    // Cleared so that a later spawn that fails cannot throw this knife a second time.
    throwInstance = nullptr;
    curDelayID += 1;
    // The drawn delay is doubled: a range of 0.5 to 1 gives 1 to 2 seconds. It is drawn before the
    // wave can change below, so the old wave also sets the wait before the next wave's first
    // knife.
    curAutoThrowDelay =
        2 * Random::Range(currentWave->delayBetweenKnivesRange.x, currentWave->delayBetweenKnivesRange.y);
    curRareCounter -= 1;
    if (curDelayID >= currentWave->numberOfKnives) {
        if (const Ref<Flipping> flipper = *Flipping::instance) flipper->PrepareForFlip();
        // The index also selects the manual presets, so the next wave has to begin at 0.
        curDelayID = 0;
        GetCurrentWave(curDifficultyTime);
    }
}

void ThrowController::SetEnabled(bool value) {
    // Knives in flight move by their own bodies, so stopping this component alone would only stop
    // new throws.
    for (const Ref<ThrowObjectController>& knife : *_throwedList) {
        if (knife) knife->OnPauseContinueVelocityToggle(value);
    }
    Component::SetEnabled(value);
}

void ThrowController::DestroyAllThrowed(bool isTrigerred, float delay) {
    for (const Ref<ThrowObjectController>& knife : *_throwedList) {
        if (!knife) continue;
        // Only knives whose state matches the flag are touched. The delay serves the stuck ones;
        // those in flight each get their own short random wait.
        if (knife->isTrigerred && isTrigerred) {
            StartRoutine(DropAfter(knife, delay));
        } else if (!knife->isTrigerred && !isTrigerred) {
            StartRoutine(TakeAway(knife, Random::Range(0.f, 0.15f)));
        }
    }
}

// The knife is taken by value because the routine outlives the loop that starts it, and a
// reference into the list could dangle once the list grows. It may also be destroyed during the
// wait, hence the test.
Routine ThrowController::DropAfter(Ref<ThrowObjectController> knife, float delay) {
    co_await Seconds(delay);
    if (knife) knife->OnFall();
}

Routine ThrowController::TakeAway(Ref<ThrowObjectController> knife, float delay) {
    co_await Seconds(delay);
    if (!knife) co_return;
    if (destroyThrowedVFX) Instantiate(*destroyThrowedVFX, knife->Object().Position(), NoRotation);
    Destroy(knife->Object());
}

void ThrowController::Dispose() {
    for (const Ref<ThrowObjectController>& knife : *_throwedList) {
        if (knife) Destroy(knife->Object());
    }
    _throwedList->clear();
    // Lets go of the class-wide instance only if it is still this one, so a controller that has
    // since taken over stays registered.
    if (*instance == this) instance = nullptr;
}

}  // namespace TargetHit
