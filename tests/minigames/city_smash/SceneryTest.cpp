/*
 * Tests the parts around the play field: the growing park, the tank and the progress display. Each
 * test builds its objects and links them in the adjust callback, so they are complete when the
 * scene is wired. Afterwards it calls the controller's methods and compares positions, animator
 * flags or colours at chosen times.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/city_smash/AnimationConsts.h"
#include "minigames/city_smash/ForestController.h"
#include "minigames/city_smash/LevelProgressionController.h"
#include "minigames/city_smash/PlatformController.h"
#include "minigames/city_smash/PlayerController.h"
#include "minigames/city_smash/TankController.h"
#include "tests/minigames/city_smash/BareCity.h"

namespace CitySmash {
namespace {

using namespace AnimationConsts;
using CityScenery = BareCity;

TEST_F(CityScenery, TheParkHoldsUpEachStepAndGrowsLawnFirstThenItsThings) {
    Ref<ForestController> park;
    std::vector<Ref<Animator>> things;
    Open([&] {
        // The Ref is filled during Open and used after it; the lawn is both the single floor tile
        // and the parent of the four things.
        park = CreateObject("Park").AddComponent<ForestController>();
        SceneObject& lawn = park->Object().AddChild("Lawn");
        for (int i = 0; i < 4; ++i) things.emplace_back(lawn.AddChild("Tree").AddComponent<Animator>());
        park->_parkFloorTiles = {lawn};
    });
    // The park's presence alone stretches both delays, as the test makes no call to set them.
    EXPECT_FLOAT_EQ(run->PlatformClearedDelayTotal(), 2.8f);
    EXPECT_FLOAT_EQ(run->LevelCompleteDelayTotal(), 2.8f);
    SceneObject& lawn = *park->_parkFloorTiles[0];
    // Before growing, the lawn lies one unit below its place and its things are scaled to nothing.
    EXPECT_EQ(lawn.LocalPosition().y, -1);
    for (const Ref<Animator>& thing : things) EXPECT_EQ(thing->Object().LocalScale(), Vec3(0));

    park->ActivateForestBlock(0);
    park->ActivateForestBlock(3);  // No such tile.
    StepSeconds(0.25);
    // Counts anew at each call, so the same lambda serves all three moments.
    const auto grown = [&] {
        return std::ranges::count_if(things,
                                     [](const Ref<Animator>& thing) { return thing->GetBool(ANIMATION_IsGrow); });
    };
    // Counts of 1, 3 and 4 at 0.25 s, 0.75 s and 0.95 s fit things that start 0.2 s apart from
    // about 0.2 s on: 0.2, 0.4, 0.6 and 0.8.
    EXPECT_EQ(grown(), 1);
    StepSeconds(0.5);
    EXPECT_NEAR(lawn.LocalPosition().y, 0, 1e-4);
    EXPECT_EQ(grown(), 3) << "a fifth of a second apart";
    StepSeconds(0.2);
    EXPECT_EQ(grown(), 4);
    for (const Ref<Animator>& thing : things) EXPECT_EQ(thing->Object().LocalScale(), Vec3(1));
}

TEST_F(CityScenery, TheTankDrivesUpToTheActivePlatformAndRaisesItsBeam) {
    Ref<TankController> tank;
    Open([&] {
        CreateObject("Goose").AddComponent<PlayerController>()._gooseAppearTime = 0.5f;
        levels->_platformObject = CreateObject("Platforms");
        levels->_platformSpawnPoints = {Vec3(0)};
        // All five tiers point to the same difficulty, so the single platform template serves
        // whichever tier is current.
        levels->_platformDifficultyLevels.assign(5, {{LevelManager::DifficultyLevel::Diff_1}});
        levels->_arrowDifficultyLevels = {{{LevelManager::DifficultyLevel::Diff_1}}};
        levels->_diff1Platforms = {CreateTemplate("Block").AddComponent<PlatformController>()};
        levels->_diff1Arrows = {CreateTemplate("Arrows")};
        tank = CreateObject("Tank").AddComponent<TankController>();
        // One entry per list is enough, since the tank is only sent to the first platform.
        tank->_startingPositions = {{-10, 0, 5}};
        tank->_shootingPositions = {{-6, 0, 5}};
        tank->_angles = {{0, 90, 0}};
        tank->_beam = tank->Object().AddChild("Beam");
        tank->_beam->SetActive(false);
    });
    // The next index is one past the active platform, so 1 means that platform 0 is active and the
    // tank's first entries apply.
    ASSERT_EQ(levels->NextPlatformIndex(), 1) << "the goose's move activates the first platform";
    tank->ResetTank();
    EXPECT_EQ(tank->Object().Position(), Vec3(-10, 0, 5));
    EXPECT_NEAR(tank->Object().EulerAngles().y, 90, 1e-3);
    // The beam comes on between 0.4 s and 0.6 s after the reset, by which time the tank has driven
    // four units, from x -10 to x -6.
    StepSeconds(0.4);
    EXPECT_FALSE(tank->_beam->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(tank->_beam->ActiveSelf());
    EXPECT_NEAR(glm::length(tank->Object().Position() - Vec3(-6, 0, 5)), 0, 1e-3);
    tank->RemoveTank();
    // Removing the tank moves it far behind the scene and keeps the object, which is why its
    // position can still be read.
    EXPECT_EQ(tank->Object().Position(), Vec3(0, 0, -100));
}

TEST_F(CityScenery, TheProgressDisplayLightsEachPlatformAndFillsTheGaugeBeforeIt) {
    Ref<LevelProgressionController> progress;
    Open([&] {
        SceneObject& screen = CreateObject("Screen");
        screen.AddComponent<Canvas>();
        progress = screen.AddComponent<LevelProgressionController>();
        progress->_color = Color(1, 0, 0, 1);
        for (int i = 0; i < 2; ++i) {
            progress->_images.emplace_back(screen.AddChild("Image").AddComponent<Image>());
            progress->_numbers.emplace_back(screen.AddChild("Number").AddComponent<Text>());
        }
        // Two platforms have one gauge between them: gauge 0 belongs to platform 1, so a maximum
        // set for platform 1 lands in slider 0.
        progress->_sliders = {screen.AddChild("Gauge").AddComponent<Slider>()};
    });
    progress->AddSliderMaxValue(1, 4);
    EXPECT_EQ(progress->_sliders[0]->MaxValue(), 4);
    progress->ChangeColor(1);
    EXPECT_EQ(progress->_images[1]->GetColor(), Color(1, 0, 0, 1));
    // Lighting a platform colours its image and turns its number white, which keeps the number
    // readable; the reset swaps the two back.
    EXPECT_EQ(progress->_numbers[1]->GetColor(), Color::White);

    progress->IncreaseProgression();  // Platform 0 has no gauge before it.
    EXPECT_EQ(progress->_sliders[0]->Value(), 0);
    SceneObject& building = CreateObject("Building");
    run->Buildings = {building};
    // With a second platform to come, clearing the only building moves the run to platform 1 and
    // does not finish the level. The next increase then has a gauge to fill.
    run->_maxPlatformNum = 2;
    run->CheckBuildingsLeft(building);
    progress->IncreaseProgression();
    EXPECT_EQ(progress->_sliders[0]->Value(), 1);

    progress->ResetProgression();
    EXPECT_EQ(progress->_sliders[0]->Value(), 0);
    EXPECT_EQ(progress->_images[1]->GetColor(), Color::White);
    EXPECT_EQ(progress->_numbers[0]->GetColor(), Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace CitySmash
