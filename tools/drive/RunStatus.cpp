#include "tools/drive/RunStatus.h"

#include "engine/scene/Scenes.h"
#include "minigames/framework/MinigameManager.h"

namespace {

/// Looks for the run controller once in each scene, since the status is asked for in every frame.
struct RunFinder {
    Ref<MinigameManager> run = FindComponent<MinigameManager>();
    Subscription sceneLoads = Scenes::Loaded().Subscribe([this] { run = FindComponent<MinigameManager>(); });
};

}  // namespace

std::optional<RunStatus> RunStatus::Now() {
    const Ref<MinigameManager>& run = World::Use<RunFinder>().run;
    if (!run) return std::nullopt;
    return RunStatus{EnumName(run->MinigameState().Value()), run->Score().Value(), run->AttemptsLeft().Value()};
}
