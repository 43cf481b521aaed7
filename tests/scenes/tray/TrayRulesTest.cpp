/*
 * Checks the rules of the tray in play: jump heights, splitting and joining lines, what a crash
 * costs, score items, boosters, moving obstacles, milestones and the chunk table. Most tests act
 * on the live run through the shortcuts of TrayPlaythrough and step time until the effect can be
 * read. Expected numbers often follow from earlier steps of the same test, such as the items left
 * in each line, so the order of calls matters.
 */
#include "app/wiring/DependancyContainer.h"
#include "app/wiring/SceneWiring.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/Text.h"
#include "minigames/tray/boosters/Boosters.h"
#include "minigames/tray/boosters/PowerWaveBoosterActor.h"
#include "minigames/tray/course/CoursePools.h"
#include "minigames/tray/hud/ScoreLabel.h"
#include "minigames/tray/hud/TrayGameDebugInfo.h"
#include "minigames/tray/objects/MovingThings.h"
#include "minigames/tray/objects/Obstacle.h"
#include "minigames/tray/objects/ObstacleDestruction.h"
#include "minigames/tray/objects/PickUps.h"
#include "scenes/Table.h"
#include "scenes/tray/Chunks.h"
#include "tests/scenes/tray/TrayPlaythrough.h"
#include "ui/flights/ScoreItemMovingPoint.h"

namespace TrayGame {

using TrayRules = TrayPlaythrough;
using enum MinigameModificators;

TEST_F(TrayRules, JumpsReachOneHeightOrTwoAndALateTapIsKept) {
    StartSliding();
    Game().AddModificator(Immortality, Game());
    const auto height = [] { return Item(0).ItemRigidBody().Position().y - 2.2f; };
    const auto peakUntilLanding = [&] {
        float peak = 0;
        // The line is still on the ground when the wait begins, so landing counts only once the
        // peak has passed 5. The peak is updated inside the condition, before both tests.
        EXPECT_TRUE(
            StepUntil([&] { return (peak = std::max(peak, height())) > 5 && Line().IsOnTheGround().Value(); }, 3));
        return peak;
    };
    Game().PlayerJump();
    EXPECT_NEAR(peakUntilLanding(), 13, 1.2);

    Game().PlayerJump();
    Step(10);
    // The second tap, made in the air, doubles the height from about 13 to 26. The third is
    // dropped, so the line ends on the ground and not in a new jump.
    Game().PlayerJump();
    Game().PlayerJump();  // Too early to be kept.
    EXPECT_NEAR(peakUntilLanding(), 26, 2);
    EXPECT_EQ(Line().JumpState.Value(), PlayerLine::JumpStates::Ground);

    Game().PlayerJump();
    Game().PlayerJump();
    // Waits out the rise, so that a height under 6 means the line is coming down. A tap made there
    // is held until landing, and 0.35 seconds later the line is in a first jump again.
    StepSeconds(0.6);
    ASSERT_TRUE(StepUntil([&] { return height() < 6; }, 2));
    Game().PlayerJump();
    StepSeconds(0.35);
    EXPECT_EQ(Line().JumpState.Value(), PlayerLine::JumpStates::Jump1);
    EXPECT_GT(height(), 5);
}

TEST_F(TrayRules, SplitAndCombineReverseAndAHeadHitEmptiesOnlyASpareLine) {
    Start();
    Game().AddPlayerItems(2);
    const auto items = Line().PlayerItems().Snapshot();
    Player().Split();
    // Items are dealt out in turn: 0, 2 and 4 stay in order, while 1 and 3 go to the new line from
    // the back, as 3, 1. Combine turns that line round again and appends it, giving 0, 2, 4, 1, 3.
    EXPECT_EQ(Line(0).PlayerItems().Snapshot(), (std::vector{items[0], items[2], items[4]}));
    EXPECT_EQ(Line(1).PlayerItems().Snapshot(), (std::vector{items[3], items[1]}));
    EXPECT_EQ(Line(0).PositionZ, -16);
    const auto sprays = [] {
        return std::ranges::count_if(FindComponents<ParticleSystem>(),
                                     [](const auto& each) { return each->Object().Name() == "Spray"; });
    };
    EXPECT_EQ(sprays(), 2);
    Player().Combine();
    EXPECT_EQ(Line().PlayerItems().Snapshot(), (std::vector{items[0], items[2], items[4], items[1], items[3]}));
    EXPECT_EQ(Line().PositionZ, 0);
    // The second line's spray is given a little over a second to go after the lines have joined.
    StepSeconds(1.1);
    EXPECT_EQ(sprays(), 1);

    Player().Split();
    // The lines now hold three and two items. Losing the last of the first line costs no attempt
    // and leaves four in all.
    Player().RemovePlayerItem(Item(2));
    EXPECT_EQ(Game().AttemptsLeft().Value(), 3);
    EXPECT_EQ(Game().ScoreMultiplier().Value(), 4);
    // Hitting this head takes the whole first line, both remaining items, because another line is
    // left. Hitting the head of the last line leaves one item. Each hit costs an attempt, so 3
    // becomes 1.
    Player().RemovePlayerItem(Item(0));
    EXPECT_TRUE(Line(0).PlayerItems().empty());
    Player().RemovePlayerItem(Item(0, 1));
    EXPECT_EQ(ItemCount(), 1);
    EXPECT_EQ(Game().AttemptsLeft().Value(), 1);
    EXPECT_FALSE(Game().ShouldBreakObstacle(Item(0, 1)));
}

TEST_F(TrayRules, ACrashCostsTheTailOnceAndTheObstacleComesBackWhole) {
    StartSliding();
    LevelObjectBase& drills = Place("DoubleBottomDrill", 15);
    SceneObject& piece = drills.Object().GetComponentInChildren<ObstacleDestructionPart>()->Object();
    const Vec3 home = piece.LocalPosition();
    Place("Net", 30);
    // At about 50 units a second this covers some 45 units, past both obstacles. Only the drills
    // cost an attempt, because the crash brings Immortality, which is still on at the net.
    StepSeconds(0.9);
    EXPECT_EQ(Game().AttemptsLeft().Value(), 2);
    EXPECT_EQ(ItemCount(), 1);
    EXPECT_EQ(FindComponent<TrayGameDebugInfo>()->modificatorsLabel->GetText(), "[Immortality]");
    EXPECT_NE(piece.LocalPosition(), home);

    // Called as the pool would on reuse: it must clear the broken mark and return the piece to the
    // place noted before the crash.
    drills.OnCreateFromPool();
    Step(2);
    EXPECT_FALSE(drills.IsBrokenByPlayer());
    EXPECT_EQ(piece.LocalPosition(), home);
}

TEST_F(TrayRules, AScoreItemPaysOnceUnderGoldVisionAndStaysHidden) {
    StartSliding();
    auto& nugget = Place<ScoreItem>("ScoreItem", 15);
    EXPECT_FALSE(nugget.IsVisible());
    Game().AddModificator(GoldVision, Game());
    const int before = Game().Score().Value();
    // Gold vision makes the nugget visible, and collecting it hides it again. Had it never shown,
    // this wait would end at once and the score check below would fail.
    ASSERT_TRUE(StepUntil([&] { return !nugget.IsVisible(); }, 1));
    // Five points for each of three items make 15. The allowance of 3 covers play time paid during
    // the wait.
    EXPECT_NEAR(Game().Score().Value() - before, 5 * ItemCount(), ItemCount());
    EXPECT_TRUE(FindComponent<ScoreItemMovingPoint>());

    // A change of modificators makes looks be chosen anew, which must not bring back a nugget
    // already collected.
    Game().AddModificator(Shield, Game());
    EXPECT_FALSE(nugget.IsVisible());
    Game().RemoveModificator(GoldVision, Game());
    StepSeconds(4);
    EXPECT_FALSE(FindComponent<ScoreItemMovingPoint>());
    EXPECT_EQ(FindComponent<ScoreLabel>()->_countLabel->GetText(), std::to_string(Game().Score().Value()));
}

TEST_F(TrayRules, BoostersLengthenFlyAndClearTheWay) {
    StartSliding();
    FindComponent<LongTaleBoosterActor>()->Activate();
    EXPECT_EQ(ItemCount(), 6);

    const float target = Course().SpawnedChunks()[1]->EndWorldPosition().x;  // The first chunk's end is too near.
    FindComponent<SuperJumpBooster>()->Activate();
    // Lets the line leave the ground first; otherwise the wait for landing could end before the
    // flight began.
    StepSeconds(0.5);
    ASSERT_TRUE(StepUntil([] { return Line().IsOnTheGround().Value(); }, 6));
    EXPECT_NEAR(Player().PositionX(), target, 6);
    EXPECT_EQ(Line().GravityCurrent(), Player().GravityDefault);

    FindComponent<PowerWaveBoosterActor>()->Activate();
    // No jump is made during these seconds, so the attempts stay at three only if the boosters
    // clear or outlast what stands in the way.
    StepSeconds(7);
    FindComponent<InvulnerabilityBoosterActor>()->Activate();
    StepSeconds(6.1);
    EXPECT_FALSE(Game().IsInvulnerabilityActive().Value());
    EXPECT_GE(Game().GetGameDataParam("OBSTACLECOUNT"), 4);
    EXPECT_EQ(Game().AttemptsLeft().Value(), 3);
}

TEST_F(TrayRules, AMovingThingGoesToAndFro) {
    Start();
    auto& saws = Place<MovingThing>("TripleMovingThing", -30);
    // One leg takes 0.25 seconds of moving and 0.25 of rest. Reading at 0.38 and every 0.5 seconds
    // after falls in the middle of each rest.
    saws.moveTime = saws.delayTime = 0.25f;
    saws.SetPosition(2);
    // The stops read below, 1, 0, 1, 2, show that the thing sets off from 2, so this call must not
    // have moved it on.
    saws.SetPosition(3);
    saws.StartActivity();
    StepSeconds(0.38);
    for (const int index : {1, 0, 1, 2}) {
        EXPECT_NEAR(saws.movingTarget->LocalPosition().x, saws.positions[index].x, 0.5);
        StepSeconds(0.5);
    }
}

TEST_F(TrayRules, MilestonesRepeatTheLastAndPoolsKnowOnlyTheirNames) {
    Start();
    const auto config = Game().localGameConfig;
    config->UpdateData(
        R"({"ChunkGeneratorSettings": {"GeneratorMilestones": [{"DurationSeconds": 10}, {"DurationSeconds": 20, "ScoreMultipler": 2, "DifficultyData": [{"Difficulty": 3}]}]}})");
    EXPECT_EQ(config->Config.ChunkGeneratorSettings.GeneratorMilestones[1].DifficultyData[0].Difficulty,
              ChunkDifficulty::Insane);
    EXPECT_THROW(config->UpdateData("{"), std::invalid_argument);

    // A second generator shares the running course's templates and pool, while its milestones are
    // worked out from the changed configuration.
    auto& generator = CreateObject("Generator").AddComponent<ChunkGenerator>();
    generator.chunkTemplates = Course().chunkTemplates;
    generator._chunkPool = Course()._chunkPool;
    FindRootContainer()->Appropriate(generator.Object());
    Property<int> playTime;
    // Ties playTime to the game's own clock property, so setting it below moves the generator's
    // milestones without stepping time.
    playTime.ShareWith(Game().GameTimeSecondsElapsed());
    for (const auto& [seconds, index, progress] :
         {std::tuple{10, 1, 0.f}, {29, 1, 0.95f}, {30, 1, 0.95f}, {31, 2, 0.05f}, {50, 3, 0.f}}) {
        // The second milestone runs 20 seconds from second 10, so 29 gives 19/20, or 0.95. At 30
        // both values still stand, and 31 is one second into the next. Past the end of the list
        // the last length repeats, so index 3 begins at 50.
        playTime.Set(seconds);
        EXPECT_EQ(generator.milestoneIndex.Value(), index) << seconds;
        EXPECT_FLOAT_EQ(generator.currentMilestoneProgress.Value(), progress) << seconds;
    }

    // Unknown names give an empty reference and no exception, so callers have to check the result.
    EXPECT_FALSE(Course()._chunkPool->SpawnChunk("Nowhere", {}));
    EXPECT_FALSE(Course().SpawnLevelObject("Nothing", {}));
    EXPECT_FALSE(Course()._environmentPool->SpanwEnvironment(EnvironmentTypes::Sand, {"Green"}, {}));
    int firstWins = 0;
    for (int roll = 0; roll < 900; ++roll) {
        // With two equal weights of 1 the first entry is expected in two of three rolls, 600 of
        // 900, so the order of the list matters.
        firstWins += ChunkGenerator::GetRandomDifficultyFromChunkDifficultyDatas(
                         {{ChunkDifficulty::Hard, 1}, {ChunkDifficulty::Easy, 1}}) == ChunkDifficulty::Hard;
    }
    EXPECT_NEAR(firstWins, 600, 60);
}

TEST_F(TrayRules, AChunkTableWithASlipIsRefused) {
    Start();
    for (const std::string objects : {R"({"is": "Nett", "x": 80})", R"({"is": "Net", "x": 5})",
                                      R"({"is": "Net", "x": 40}, {"is": "Pit", "x": 60})"}) {
        // Parsing stands outside the expected throw: the table is well formed, and it is
        // ChunkTemplates that must refuse its contents.
        const Table table = Table::Parse(
            R"([{"name": "A", "type": "Single", "difficulty": "Easy", "objects": [)" + objects + "]}]", "chunks");
        EXPECT_THROW(ChunkTemplates(table, {}, 50), TableError) << objects;
    }
}

}  // namespace TrayGame
