/*
 * Activates an invulnerability booster on a bare runner and samples the manager's flag on both
 * sides of the booster's one-second duration.
 */
#include "minigames/runner/ZavrikMinigameInvulnerabilityBooster.h"
#include "tests/minigames/runner/BareRunner.h"

namespace {

using StarPowerBoosterTest = BareRunner;

TEST_F(StarPowerBoosterTest, ItLastsItsWholeDuration) {
    Ref<MinigameBoosterActor> booster;
    Play([&] { booster = CreateObject("Booster").AddComponent<Zavrik::ZavrikMinigameInvulnerabilityBooster>(); });
    booster->Init({.Duration = 1, .Cooldown = 1});
    booster->Activate();
    StepSeconds(0.9);
    EXPECT_TRUE(manager->IsInvulnerabilityActive().Value());
    // 0.9 + 0.2 = 1.1 seconds, just past the end.
    StepSeconds(0.2);
    EXPECT_FALSE(manager->IsInvulnerabilityActive().Value());
}

}  // namespace
