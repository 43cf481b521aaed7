/*
 * Runs the tray scene in scripted play and checks the course and what stands on it: score pay,
 * bonus spacing, speed zones, weighted draws, changing looks, boosters and the scene reload. Each
 * test starts its own run with Start or StartSliding, then changes live objects or steps time and
 * compares what it reads back. Some tests build objects by hand, fill in their fields and pass
 * them to the root container before using them. Immortality is added where a run has to outlast
 * the obstacles it meets.
 */
#include "app/wiring/DependancyContainer.h"
#include "app/wiring/SceneWiring.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/tray/boosters/Boosters.h"
#include "minigames/tray/boosters/PowerWaveBoosterActor.h"
#include "minigames/tray/course/AccelerationZone.h"
#include "minigames/tray/hud/ScoreLabel.h"
#include "minigames/tray/hud/TrayGameDebugInfo.h"
#include "minigames/tray/hud/TrayScreens.h"
#include "minigames/tray/objects/Obstacle.h"
#include "minigames/tray/objects/PickUps.h"
#include "minigames/tray/objects/SpawnPoints.h"
#include "minigames/tray/objects/VisualSwitchers.h"
#include "minigames/tray/player/PlayerItemVisualSwitcher.h"
#include "tests/scenes/tray/TrayPlaythrough.h"
#include "ui/tweens/MBTweenBase.h"

namespace TrayGame {

using TrayCourse = TrayPlaythrough;
using enum MinigameModificators;

namespace {
/// A look of one part, which tells whether it shows.
template <class Look>
Look OnePartLook(SceneObject& owner) {
    Look look;
    look.Parts = {owner.AddChild("Part")};
    return look;
}

// Reads the first part only, so the look must have at least one; OnePartLook gives it exactly one.
bool IsShown(const VisualParts& look) { return look.Parts[0]->ActiveSelf(); }
bool IsActive(const Ref<SceneObject>& object) { return object->ActiveSelf(); }
}  // namespace

TEST_F(TrayCourse, PlayTimePaysEachItemAtTheMilestoneRateAndNothingWhilePaused) {
    StartSliding();
    Game().AddModificator(Immortality, Game());
    // The count is read once and serves both windows below, so the test relies on no item joining
    // or leaving while time runs.
    const int items = ItemCount();
    EXPECT_EQ(FindComponent<TrayMultiplierCounter>()->counter->GetText(), "x" + std::to_string(items));

    int before = Game().Score().Value();
    // A run starts with three items, so 1.5 seconds should pay about 4.5 points. The allowance of
    // one second's pay, 3 points, accepts totals from 2 to 7.
    StepSeconds(1.5);
    // The first milestone pays one point a second.
    EXPECT_NEAR(Game().Score().Value() - before, 1.5 * items, items);

    before = Game().Score().Value();
    // Had time run on, four seconds would have paid about 12 points to three items. At most one
    // second's pay is let through.
    PauseFor(4);
    EXPECT_LE(Game().Score().Value() - before, items);
}

TEST_F(TrayCourse, AnItemThatJoinsInMidJumpFollowsTheOneAheadOneDelayLater) {
    StartSliding();
    Game().PlayerJump();
    PlayerItem& ahead = Item(ItemCount() - 1);
    // Copied by value, so later changes to the queue of the item ahead can't alter the comparison.
    // front() needs a queued jump, which is why no step comes between PlayerJump and this line.
    const JumpData due = ahead.JumpDatas().front();
    PlayerItem& joined = Game().AddItemToPlayer(Line());

    EXPECT_EQ(joined.ItemRigidBody().Position(), ahead.ItemRigidBody().Position());
    ASSERT_EQ(joined.JumpDatas().size(), 1u);
    const PlayerSettings& settings = Game().LocalGameConfig().PlayerSettings;
    // The reduction is taken off as a speed, not as a share.
    EXPECT_FLOAT_EQ(joined.JumpDatas().front().JumpForce, due.JumpForce - settings.JumpForcePercentReduction);
    // The delay is the time the line needs to cover one interval: an interval of 2 at a speed of
    // 20, say, would put the jump 0.1 seconds later.
    EXPECT_NEAR(joined.JumpDatas().front().JumpTime - due.JumpTime, settings.ItemsInterval / settings.MovementSpeed,
                1e-5);
    // Joining through AddItemToPlayer raises this count by itself; no bonus was touched here.
    EXPECT_EQ(Game().GetGameDataParam("COLLECTNUGGETS"), 1);
}

TEST_F(TrayCourse, BonusesShowAtLeastThreeSecondsOfPlayApart) {
    StartSliding();
    Game().AddModificator(Immortality, Game());
    std::vector<double> shown;
    const double start = Time::Now();
    for (int frame = 0; frame < 10 * 60; ++frame) {
        // A yes must itself start the next wait. The loop spawns nothing, yet two yeses on
        // neighbouring frames would fail the spacing check below.
        if (Course().AllowBonusSpawn()) shown.push_back(Time::Now() - start);
        Step();
    }
    // With fewer than two entries the loop below would compare nothing and the test would pass
    // without having checked any spacing.
    ASSERT_GE(shown.size(), 2u);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i] - shown[i - 1], 2.99) << i;
}

TEST_F(TrayCourse, AnAccelerationZoneLetsThePlayerSlowDownOverTheTimeItSpentSpeedingUp) {
    StartSliding();
    Game().AddModificator(Immortality, Game());
    auto& zone = CreateObject("Zone").AddComponent<AccelerationZone>();
    // Time inside the zone becomes the smooth time on leaving it, but a long stay does not carry
    // over in full: 0.3 seconds gives 0.3, while 2 seconds gives 0.5.
    for (const auto& [crossing, smoothTime] : {std::pair{0.3, 0.3f}, {2.0, 0.5f}}) {
        const Collider& head = *Item(0).GetComponent<Collider>();
        // Enter and exit are called by hand with the head's collider, so the length of the
        // crossing is set by StepSeconds and not by where the zone stands. The handlers take a
        // mutable collider, hence the casts.
        zone.OnTriggerEnter(const_cast<Collider&>(head));
        EXPECT_EQ(Player().TargetMovementSpeed, zone.targetSpeed);
        StepSeconds(crossing);
        zone.OnTriggerExit(const_cast<Collider&>(head));
        EXPECT_EQ(Player().TargetMovementSpeed, Player().MovementSpeed);
        EXPECT_NEAR(Player().CurrentMovementSmoothTime, smoothTime, 0.02) << crossing;
    }
}

TEST_F(TrayCourse, TripleBalksFollowTheirWeights) {
    Start();
    using enum TripleBalk::States;
    auto& point = CreateObject("Balks").AddComponent<TripleBalkSpawnPoint>();
    // The weights add up to 4, so CenterUp should take 3 of 4 draws, 600 of 800, and Center the
    // rest. The allowance of 60 is almost five standard deviations, which keeps chance failures
    // rare.
    point.statesWeights = {{Down, 0}, {DownCenter, 0}, {CenterUp, 3}, {DownUp, 0}, {Center, 1}};
    std::map<TripleBalk::States, int> drawn;
    for (int draw = 0; draw < 800; ++draw) ++drawn[point.GetRandomState()];
    // States of weight 0 must never be drawn, so two keys remain. The size is checked before
    // drawn[CenterUp] is read, because that operator would insert a missing key.
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[CenterUp], 600, 60);

    // With every weight at zero there is nothing to draw by, and the answer is expected to be
    // Down, also the first entry of this list.
    for (auto& entry : point.statesWeights) entry.Weight = 0;
    EXPECT_EQ(point.GetRandomState(), Down);
}

TEST_F(TrayCourse, ItemsAndLevelObjectsChangeTheirLooks) {
    StartSliding();
    const auto looksOf = [](int index) {
        return Item(index).Object().GetComponentInChildren<PlayerItemVisualSwitcher>();
    };
    Game().AddModificator(Shield, Game());
    // The head takes its shield model from the first config and the item behind it from the
    // second. In both, the ordinary look has to go when the model comes.
    EXPECT_FALSE(looksOf(0)->_headDefault->ActiveSelf());
    EXPECT_TRUE(looksOf(0)->_modificatorsConfigs[0].ModelRoot->ActiveSelf());
    EXPECT_TRUE(std::ranges::none_of(looksOf(1)->tailNormal, IsActive));
    EXPECT_TRUE(looksOf(1)->_modificatorsConfigs[1].ModelRoot->ActiveSelf());
    Game().RemoveModificator(Shield, Game());
    EXPECT_TRUE(looksOf(0)->_headDefault->ActiveSelf());
    // The normal tails are alternatives, so exactly one comes back and not the whole set.
    EXPECT_EQ(std::ranges::count_if(looksOf(1)->tailNormal, IsActive), 1);

    // A pick-up's looks, by modificator: the last look that matches wins, and only while it is visible.
    SceneObject& pickUp = CreateObject("PickUp");
    auto& byModificator = pickUp.AddComponent<ModificatorsBasedVisualSwitcher>();
    byModificator._visualPartsModificators = {OnePartLook<VisualPartsModificators>(pickUp),
                                              OnePartLook<VisualPartsModificators>(pickUp)};
    // Shield alone matches both looks, so the second must win by its place in the list.
    // Immortality is not active at this point.
    byModificator._visualPartsModificators[0].Modificators = {Shield};
    byModificator._visualPartsModificators[1].Modificators = {Shield, Immortality};
    FindRootContainer()->Appropriate(pickUp);
    Game().AddModificator(Shield, Game());
    // A look matches already, but the switcher has not been made visible, so Switch must leave it
    // hidden.
    byModificator.Switch();
    EXPECT_FALSE(IsShown(byModificator._visualPartsModificators[1]));
    // SetVisible has to apply the matching look by itself; there is no Switch call before the
    // checks.
    byModificator.SetVisible(true);
    EXPECT_FALSE(IsShown(byModificator._visualPartsModificators[0]));
    EXPECT_TRUE(IsShown(byModificator._visualPartsModificators[1]));
    // Without Shield neither look matches, and the switcher shows nothing although it is still
    // visible.
    Game().RemoveModificator(Shield, Game());
    byModificator.Switch();
    EXPECT_FALSE(IsShown(byModificator._visualPartsModificators[1]));

    // By the lines of the chunk below, and the line it stands on.
    Game().AddModificator(Immortality, Game());
    ASSERT_TRUE(StepUntil(
        [] {
            return std::ranges::any_of(Course().SpawnedChunks(),
                                       [](const auto& chunk) { return chunk->LinesCount() > 1; });
        },
        60));
    // The result is used without an end check because the wait above has just found such a chunk
    // and no step has run since.
    const auto twoLines =
        std::ranges::find_if(Course().SpawnedChunks(), [](const auto& chunk) { return chunk->LinesCount() > 1; });
    SceneObject& sign = CreateObject("Sign", (*twoLines)->Object().Position() + Vec3(10, 0, 20));
    auto& byLine = sign.AddComponent<ChunkLineVisualSwitcher>();
    byLine._visualVariants = {OnePartLook<VisualPartsChunkLine>(sign), OnePartLook<VisualPartsChunkLine>(sign),
                              OnePartLook<VisualPartsChunkLine>(sign)};
    byLine._visualVariants[0].ChunkLinesCount = 2;
    byLine._visualVariants[0].ValidOnLines = {0};
    byLine._visualVariants[1].ChunkLinesCount = 2;
    byLine._visualVariants[1].ValidOnLines = {0, 1};
    byLine._visualVariants[2].ChunkLinesCount = 1;
    byLine._visualVariants[2].ValidOnLines = {0, 1};
    FindRootContainer()->Appropriate(sign);
    // Repeated so that a choice falling on an unfit variant now and then would be noticed.
    for (int each = 0; each < 5; ++each) {
        byLine.Switch();
        EXPECT_EQ(std::ranges::count_if(byLine._visualVariants, IsShown), 1);
        EXPECT_TRUE(IsShown(byLine._visualVariants[1]));
    }
    byLine._visualVariants[1].ValidOnLines = {0};
    byLine.Switch();
    EXPECT_TRUE(IsShown(byLine._visualVariants[0]));
}

TEST_F(TrayCourse, SpareHelpersAnswerAsTheCourseExpects) {
    StartSliding();
    using enum EnvironmentTypes;
    // Two different plain sceneries give the transition between them. The last two rows are the
    // exceptions: equal types stay as they are, and a type that is already a transition is
    // returned unchanged whatever the target.
    for (const auto& [from, to, between] : {std::tuple{Green, Sand, GreenToSand},
                                            {Green, Factory, GreenToFactory},
                                            {Sand, Green, SandToGreen},
                                            {Sand, Factory, SandToFactory},
                                            {Factory, Green, FactoryToGreen},
                                            {Factory, Sand, FactoryToSand},
                                            {Sand, Sand, Sand},
                                            {GreenToSand, Factory, GreenToSand}}) {
        EXPECT_EQ(ChunkGenerator::TransitionEnvitomentType(from, to), between) << EnumName(from) << EnumName(to);
    }
    EXPECT_EQ(ChunkGenerator::GetMatchChunkTypes2(ChunkTypes::GameStart), std::vector{ChunkTypes::Single});
    EXPECT_EQ(ChunkGenerator::GetMatchChunkTypes2(ChunkTypes::SingleToDouble),
              (std::vector{ChunkTypes::Double, ChunkTypes::EnviromentDoubleTransition}));
    // Only x decides: 1 is ahead of 0 despite the lower y and z, and an equal x is not ahead
    // despite the higher ones.
    EXPECT_TRUE(ChunkGenerator::IsAhead({0, 0, 0}, {1, -5, -5}));
    EXPECT_FALSE(ChunkGenerator::IsAhead({0, 0, 0}, {0, 5, 5}));

    // Where an obstacle stands, by its chunk's name and its place there.
    Ref<LevelObjectBase> hazard;
    for (const auto& chunk : Course().SpawnedChunks()) {
        for (const auto& levelObject : chunk->SpawnedLevelObjects()) {
            // Keeps the first level object with obstacles, since hazard is set only while it is
            // still empty.
            if (!hazard && levelObject->HasObstacles()) hazard = levelObject;
        }
    }
    ASSERT_TRUE(hazard);
    const Chunk& chunk = *hazard->ChunkOwner();
    EXPECT_EQ(hazard->_obstacles[0]->ObstacleLocation(),
              chunk.Object().Name() + "_" + std::to_string(hazard->LocalPositionX));
    // An object from Place belongs to no chunk, so the name falls back to Unknown and the place to
    // 0.
    EXPECT_EQ(Place("Net", 200)._obstacles[0]->ObstacleLocation(), "Unknown_0");
    EXPECT_EQ(chunk.GetLevelObjectTypesList().size(), chunk.Object().GetComponentsInChildren<SpawnPointBase>().size());

    // A line without spacing jumps as one.
    Line().OnPlayerInvulnerabilityChanged(true);
    Game().PlayerJump();
    // back() is the jump just queued. Equal times mean no delay along the line and equal forces
    // mean no reduction, unlike the item that joins a spaced line in mid-jump.
    for (int i = 1; i < ItemCount(); ++i) {
        EXPECT_EQ(Item(i).JumpDatas().back().JumpTime, Item(0).JumpDatas().back().JumpTime);
        EXPECT_EQ(Item(i).JumpDatas().back().JumpForce, Item(0).JumpDatas().back().JumpForce);
    }

    Course().milestoneIndex.Set(1);
    // The percentage is rounded up: 0.951 is 95.1 percent and reads 96%. The label follows the
    // property at once, with no step in between.
    Course().currentMilestoneProgress.Set(0.951f);
    EXPECT_EQ(FindComponent<TrayGameDebugInfo>()->milestoneInfoLabel->GetText(), "Milestone: 1: 96%");

    // The old menu shows the score as it stood when it came up.
    SceneObject& screen = CreateObject("Menu");
    // Inactive while it is put together, so the menu does not come up before its button and text
    // are set.
    screen.SetActive(false);
    auto& menu = screen.AddComponent<MainMenu>();
    menu.startButton = screen.AddChild("Start").AddComponent<Button>();
    menu.scoresText = screen.AddChild("Score").AddComponent<Text>();
    FindRootContainer()->Appropriate(screen);
    Game().AddScores(4, nullptr);
    // Switching off and on brings the menu up again after the 4 points were added, so a score read
    // earlier would not match.
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_EQ(menu.scoresText->GetText(), std::to_string(Game().Score().Value()));
    menu.startButton->onClick.Invoke();

    // Comes last because Reset removes the chunks that the checks above read.
    Course().Reset();
    EXPECT_TRUE(Course().SpawnedChunks().empty());
}

TEST_F(TrayCourse, TheMultiplierFlashesByItsChangeAndTheDamageFrameStartsAfreshAtEachLoss) {
    StartSliding();
    TrayMultiplierCounter& counter = *FindComponent<TrayMultiplierCounter>();
    // Declared before the subscriptions, so the counters are destroyed after them and outlive the
    // callbacks that hold references to them.
    int greens = 0, reds = 0;
    const Subscription green = counter.greenAnimation->OnEndStateSetStarted.Subscribe([&] { ++greens; });
    const Subscription red = counter.redAnimation->OnEndStateSetStarted.Subscribe([&] { ++reds; });
    // Three items become five. The number of green flashes is left open, as two items may flash
    // once or twice.
    Game().AddPlayerItems(2);
    EXPECT_GE(greens, 1);
    EXPECT_EQ(reds, 0);
    EXPECT_EQ(counter.counter->GetText(), "x5");
    Player().RemovePlayerItem(Item(4));
    EXPECT_EQ(reds, 1);
    EXPECT_EQ(counter.counter->GetText(), "x4");

    const Ref<SceneObject> frame = FindComponent<TrayDamageFrame>()->Object().FindDescendant("Frame");
    // The losses come at 0 and about 0.5 seconds. The frame must still show at about 1.0 and be
    // gone at about 1.5, so the fade has to count from the second loss and not from the first.
    Player().RemovePlayerItem(Item(0));
    Step();
    EXPECT_TRUE(frame->ActiveSelf());
    StepSeconds(0.5);
    Player().RemovePlayerItem(Item(0));
    StepSeconds(0.5);
    EXPECT_TRUE(frame->ActiveSelf());  // The first fade alone would have ended by now.
    StepSeconds(0.5);
    EXPECT_FALSE(frame->ActiveSelf());
}

/// Past the loading manager, so that nobody wires the new scene.
TEST_F(TrayCourse, TheSceneLoaderPutsAFreshTrayInPlaceOfTheScene) {
    Start();
    const Ref<GameManager> before = Game();
    CreateObject("Loader").AddComponent<GameSceneLoader>();
    // Both conditions are needed: the old manager must be gone, which empties the reference, and a
    // new one must be found. Either alone could hold halfway through the change.
    EXPECT_TRUE(StepUntil([&] { return !before && FindComponent<GameManager>(); }, 10));
}

TEST_F(TrayCourse, TheInvulnerabilityEndsByBreakingWhatIsNearAndTheWaveWhatIsAhead) {
    StartSliding();
    Game().AddModificator(Immortality, Game());
    const auto hazards = [] {
        std::vector<std::pair<float, Ref<LevelObjectBase>>> ahead;
        for (const auto& chunk : Course().SpawnedChunks()) {
            for (const auto& levelObject : chunk->SpawnedLevelObjects()) {
                const float distance = levelObject->Object().Position().x - Player().PositionX();
                // Obstacles already passed or broken are left out, so a list taken before a
                // booster acts is the only record of what it may break.
                if (levelObject->HasObstacles() && !levelObject->IsBrokenByPlayer() && distance > 0)
                    ahead.emplace_back(distance, levelObject);
            }
        }
        return ahead;
    };
    const auto nearest = [&] {
        // With no hazard ahead this stays at the largest float, which fails the upper bounds
        // below, so the waits go on.
        float least = std::numeric_limits<float>::max();
        for (const auto& [distance, levelObject] : hazards()) least = std::min(least, distance);
        return least;
    };
    // A nearest hazard under 14 guarantees that at least one lies within the 16 units to be
    // cleared, so the check can't rest on distant ones alone.
    ASSERT_TRUE(StepUntil([&] { return nearest() > 4 && nearest() < 14; }, 20));
    auto before = hazards();
    FindComponent<InvulnerabilityBoosterActor>()->BreakNearObjects();
    for (const auto& [distance, levelObject] : before)
        EXPECT_EQ(levelObject->IsBrokenByPlayer(), distance <= 16) << distance;

    ASSERT_TRUE(StepUntil([&] { return nearest() > 10 && nearest() < 55; }, 20));
    before = hazards();
    FindComponent<PowerWaveBoosterActor>()->Activate();
    Step(2);
    // Distances were measured before the two steps, during which the player moves on. Those from
    // 62 to 68 are therefore left unchecked, around the edge of the wave's reach.
    for (const auto& [distance, levelObject] : before) {
        if (distance < 62) EXPECT_TRUE(levelObject->IsBrokenByPlayer()) << distance;
        if (distance > 68) EXPECT_FALSE(levelObject->IsBrokenByPlayer()) << distance;
    }
}

TEST_F(TrayCourse, AStrayGoslingJoinsTheLineOfTheHeadThatReachesItUnlessItWasRefused) {
    Start();
    Game().AddModificator(Immortality, Game());
    auto& refused = Place<Bonus>("Bonus", 20);  // Too soon after the start.
    EXPECT_FALSE(refused.visualPart->ActiveSelf());
    const int items = ItemCount();
    // At about 50 units a second the player passes the bonus 20 units ahead well within this
    // second, and the hidden one must add nothing.
    StepSeconds(1);
    EXPECT_EQ(ItemCount(), items);

    Ref<Bonus> shown;
    // Placing a bonus may be refused again, so it is tried every half second for up to ten
    // seconds.
    for (int tries = 0; tries < 20 && !shown; ++tries) {
        StepSeconds(0.5);
        const Ref<Bonus> placed = Place<Bonus>("Bonus", 20);
        if (placed->visualPart->ActiveSelf()) shown = placed;
    }
    ASSERT_TRUE(shown);
    const int before = ItemCount(), collected = Game().GetGameDataParam("COLLECTNUGGETS");
    // Only a head collects: the second item's touch leaves the bonus in place, the head's takes
    // it, and a further touch by the head adds nothing.
    shown->OnTriggerEnter(*Item(1).GetComponent<Collider>());
    EXPECT_TRUE(shown->visualPart->ActiveSelf());
    shown->OnTriggerEnter(*Item(0).GetComponent<Collider>());
    EXPECT_FALSE(shown->visualPart->ActiveSelf());
    EXPECT_EQ(ItemCount(), before + 1);
    EXPECT_EQ(Game().GetGameDataParam("COLLECTNUGGETS"), collected + 1);
    shown->OnTriggerEnter(*Item(0).GetComponent<Collider>());
    EXPECT_EQ(ItemCount(), before + 1);
}

}  // namespace TrayGame
