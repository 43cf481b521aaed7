/*
 * Seats fifteen spectators in a bare arena and counts the animators in a named state after each
 * reaction. The same crowd serves the whole test, so each step starts from what the one before it
 * left: idle, cheering, sad, clapping and calm again.
 */
#include "scenes/art/Crowd.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshots.h"

namespace {

using CrowdTest = EngineTest;

int CountIn(const std::string& state) {
    return std::ranges::count_if(FindComponents<Animator>(),
                                 [&](const auto& member) { return member->IsInState(state); });
}

TEST_F(CrowdTest, SpectatorsActOutEachReactionAndCalmDownAgain) {
    const Screenshots screenshots;
    CreateMainCamera({0, 3.5f, -12}, {0, 1.5f, 0});
    SceneObject& arena = CreateObject("Arena");
    AudienceMasterController& crowd = AddCrowd(arena, nullptr);
    AddCrowdGroup(crowd, arena, {.columns = 5, .rows = 3});
    StepSeconds(0.5);
    screenshots.Save("crowd-idle");
    for (const char* idle : {"Sway", "LookAround", "Wave"}) EXPECT_GT(CountIn(idle), 0) << idle;

    for (int boost = 0; boost < 4; ++boost) crowd.CheerBoost(true);
    StepSeconds(0.3);
    screenshots.Save("crowd-cheer");
    // Four boosts carry twelve of the fifteen into the cheer, and three stay out of it.
    EXPECT_EQ(CountIn("Cheer"), 12);
    crowd.Sad();
    Step(2);
    EXPECT_EQ(CountIn("Cheer"), 0);

    crowd.Clap();
    StepSeconds(1);
    screenshots.Save("crowd-clap");
    EXPECT_EQ(CountIn("Clap"), 15);
    StepSeconds(1);
    EXPECT_EQ(CountIn("Clap"), 0);

    World::Use<Graphics>().Compose();
    // The budget is for the whole composed frame: 15 spectators at 160 triangles come to 2400.
    EXPECT_LT(World::Use<Graphics>().Statistics().triangles, 15 * 160);
    EXPECT_THROW(AddCrowdGroup(crowd, arena, {.columns = 2, .rows = 2}), std::invalid_argument);
}

}  // namespace
