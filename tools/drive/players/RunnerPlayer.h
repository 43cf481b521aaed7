/// Plays the runner as a careful person would: it watches each kind of hazard go round, waits in front of it, and
/// dashes when the way will be clear with time to spare.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "tools/drive/TestPlayer.h"

namespace Zavrik {

class ObstacleBase;
class PathCreator;
class PlayerController;

class RunnerPlayer : public TestPlayer {
public:
    void Play(Finger& finger) override;

private:
    enum class Sight { None, Clear, Blocked };
    /// What has been seen of the lane at each moment of a hazard's clip.
    using Rhythm = std::array<Sight, 48>;

    /// A part of the lane in which the goose cannot stay: a hazard's reach, or a belt.
    struct Stretch {
        float from = 0, to = 0;
        float push = 0;  ///< Units a second.
        Ref<ObstacleBase> hazard;
        const Rhythm* rhythm = nullptr;

        bool Holds(float z) const { return z >= from && z <= to; }
        bool IsClearIn(float seconds) const;
    };

    void Watch(const PathCreator& track, const PlayerController& goose);
    void WatchHazard(ObstacleBase& hazard);
    bool WantsToRun(const PlayerController& goose);
    bool CanStopFrom(float z) const;
    /// Where running on from now would next let it stop; nothing if it would be hit before.
    std::optional<float> PlanDash(const PlayerController& goose) const;

    std::map<std::string, Rhythm> _rhythms;
    std::vector<Stretch> _stretches;
    float _dashEnd = 0;
};

}  // namespace Zavrik
