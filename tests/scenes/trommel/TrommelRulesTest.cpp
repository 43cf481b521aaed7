/*
 * Checks the rules of the trommel one at a time: tokens and levels, stone damage, waves and their
 * tables, the nozzle and its controls, the drum, the boosters and the messages. Most tests begin
 * with StartQuiet and place loose stones where a rule should act; those about live waves use Start
 * and move the wave's own stones. They call the scene's components directly and step only as far
 * as the effect needs, so some checks come right after the call to show that it acts at once. The
 * aim lives in a static of NozzleBase and therefore survives a change of nozzle.
 */
#include "app/wiring/DependancyContainer.h"
#include "app/wiring/SceneWiring.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/LayoutTransform.h"
#include "minigames/trommel/boosters/BoosterActors.h"
#include "minigames/trommel/controls/NozzleControls.h"
#include "minigames/trommel/drum/CameraController.h"
#include "minigames/trommel/drum/Drum.h"
#include "minigames/trommel/hud/TrommelHud.h"
#include "minigames/trommel/nozzle/JetParticleBased.h"
#include "minigames/trommel/stones/StoneViews.h"
#include "scenes/Table.h"
#include "scenes/trommel/Waves.h"
#include "tests/scenes/trommel/TrommelPlaythrough.h"
#include "ui/tweens/MBTweenAnimation.h"
#include "ui/widgets/ProgressBar.h"

namespace TrommelGame {

class TrommelRules : public TrommelPlaythrough {
protected:
    /// The roll of the nozzle, -180..180, from straight down towards +x.
    static float Roll() {
        // The water leaves against the nozzle's up axis. With -y as the second argument, straight
        // down reads 0, +x reads 90 and -x reads -90.
        const Vec3 down = -Nozzle().Object().Up();
        return Degrees(std::atan2(down.x, -down.y));
    }

    /// A stone of the scene's kind, at rest on the track and owned by no wave: it would break at its next step.
    static StoneBase& LooseStone(const std::string& name, Vec3 position) {
        // Stones are picked by their place in the settings: 1 is the red one, 3 the bomb, and any
        // other name gets the common one at 0. Reordering that list would change what these tests
        // drop, and a list too short makes at() throw.
        const Ref<SceneObject> original = Waves()._genSettings->Stones.at(name == "RedStone"    ? 1
                                                                          : name == "BombStone" ? 3
                                                                                                : 0);
        SceneObject& copy = FindRootContainer()->Instantiate(*original, nullptr, position, NoRotation);
        copy.GetComponent<StoneBase>()->SetEnabled(false);  // No physics step, so no owner is needed.
        return *copy.GetComponent<StoneBase>();
    }
};

TEST_F(TrommelRules, TokensFillOneLevelQueueOneBossAndDropTheRest) {
    StartQuiet();
    Game().ProgressLevelTokens.Set(46);
    // 46 + 7 would be 53, but the tokens stop at the level's 50 and the excess is lost. Filling
    // the level queues the boss wave; the next 5 points find it full and must not queue another.
    Game().AddScores(7, nullptr);
    EXPECT_EQ(Game().ProgressLevelTokens.Value(), 50);
    ASSERT_EQ(Waves().PredefinedSequence().Count(), 1);
    EXPECT_TRUE(Waves().PredefinedSequence()[0]->GetComponent<StoneChunk>()->IsBoss());
    Game().AddScores(5, nullptr);
    EXPECT_EQ(Game().ProgressLevelTokens.Value(), 50);
    EXPECT_EQ(Waves().PredefinedSequence().Count(), 1);

    Game().ProgressLevelUp();
    EXPECT_EQ(Game().ProgressLevelTokens.Value(), 0);
    EXPECT_EQ(Game().ProgressLevel.Value(), 2);
    // The multiplier applies to the tokens too, so one point adds 2.
    Game().SetScoreMultiplier(2);
    Game().AddScores(1, nullptr);
    EXPECT_EQ(Game().ProgressLevelTokens.Value(), 2);
}

TEST_F(TrommelRules, TheLevelBarIsDrawnAtItsShareOfTheTokensAndPopsOnceWhenFull) {
    StartQuiet();
    const Ref<TrommelDrellingLevelingIndicator> indicator = FindComponent<TrommelDrellingLevelingIndicator>();
    ASSERT_TRUE(indicator);
    // The indicator holds its bar by a more general type, and the track and padding are known only
    // to this layout. Another kind of bar would give null and stop the test here.
    const auto* bar = dynamic_cast<const ProgressBarLayout*>(indicator->progressBar.Get());
    ASSERT_TRUE(bar);
    // The share of its track that the bar covers, and the bar's own thickness.
    const auto filled = [&] { return bar->value->Width() / (bar->parent->Width() - bar->padding); };
    // The bar never gets narrower than it is high, which keeps its ends round, so its empty share
    // is height over track and not 0.
    const float dot = bar->value->Height() / (bar->parent->Width() - bar->padding);
    EXPECT_NEAR(filled(), dot, 0.01) << "empty, it is a round dot";

    const int most = Game().ProgressLevelTokensMax.Value();
    Game().ProgressLevelTokens.Set(most / 2);
    Step(1);
    // One step after the jump to half, the bar is still well short of 0.5, because it eases
    // towards its target. The 3 seconds after that let it arrive.
    EXPECT_LT(filled(), 0.4f) << "it drifts";
    StepSeconds(3);
    EXPECT_NEAR(filled(), 0.5f, 0.02);
    EXPECT_FALSE(indicator->scaleAnimation->IsInEndState());
    Game().ProgressLevelTokens.Set(most);
    StepSeconds(3);
    EXPECT_NEAR(filled(), 1, 0.001);
    EXPECT_TRUE(indicator->scaleAnimation->IsInEndState());
    Shot("trommel-level-bar-full");

    // Going up a level empties the bar within a step, without the slow drift, and rewinds the pop
    // so that it can play for the next level.
    Game().ProgressLevelUp();
    Step(1);
    EXPECT_NEAR(filled(), dot, 0.01);
    EXPECT_TRUE(indicator->scaleAnimation->IsInBeginState());
}

TEST_F(TrommelRules, StonesBreakOnceScoreForThePlayerAndBombsHitHarderFurtherOut) {
    StartQuiet();
    StoneBase& stone = LooseStone("Stone", {0, -6.7f, 20});
    const int score = Game().Score().Value();
    // Health starts at 100, so 150 leaves -50 and cracks the stone for one point. Health is not
    // held at 0: the next 10 bring it to -60, but a stone already cracked does not pay again.
    stone.Destruction(150, true);
    EXPECT_EQ(stone.StoneState().Value(), StoneBase::State::Cracked);
    EXPECT_EQ(Game().Score().Value(), score + 1);
    stone.Destruction(10, true);
    EXPECT_FLOAT_EQ(stone.HealthCurrent(), -60);
    EXPECT_EQ(Game().Score().Value(), score + 1);

    StoneBase& bomb = LooseStone("BombStone", {0, -6.7f, 10});
    StoneBase& near = LooseStone("Stone", {0, -6.7f, 13.5f});
    StoneBase& far = LooseStone("Stone", {0, -6.7f, 17.5f});
    bomb.BreakStone(false);  // Not by the player, yet the stones it breaks pay.
    // 3.5 units from the bomb the stone takes 150, from 100 down to -50. The one at 7.5 units is
    // out of reach and keeps its full health.
    EXPECT_FLOAT_EQ(near.HealthCurrent(), -50);
    EXPECT_EQ(near.StoneState().Value(), StoneBase::State::Cracked);
    EXPECT_FLOAT_EQ(far.HealthCurrent(), 100);
    EXPECT_FLOAT_EQ(bomb.HealthCurrent(), bomb.HealthMax());  // Its own centre takes nothing.
}

TEST_F(TrommelRules, HullPiecesFlyOffAsAStoneWearsAndItsCoreBurstsAtTheEnd) {
    StartQuiet();
    // Counts the loose pieces of a burst core, which are root objects named "Crumb". Hull pieces
    // that fly off are not counted, as the 0 after the first blows shows.
    const auto crumbs = [] {
        int loose = 0;
        for (const auto& object : Scenes::Roots()) loose += object->Name() == "Crumb";
        return loose;
    };
    // Eight pieces over a linear wear: at 0.55 ⌈4.4⌉ = 5 stay, at 0.5 four.
    StoneBase& stone = LooseStone("Stone", {0, -6.7f, 20});
    auto& view = *stone.stoneViews.at(static_cast<size_t>(stone.stoneViewIndex)).As<StoneDebrisView>();
    ASSERT_EQ(view.hullDebrisTotal, 8);
    // 45 off 100 leaves a condition of 0.55, and 5 more leave 0.5.
    stone.Destruction(45, true);
    EXPECT_EQ(view.hullDebris.size(), 5u);
    stone.Destruction(5, true);
    EXPECT_EQ(view.hullDebris.size(), 4u);
    EXPECT_EQ(crumbs(), 0);

    // One blow from full health takes every piece and bursts the core in the same call.
    StoneBase& whole = LooseStone("Stone", {3, -6.7f, 20});
    auto& wholeView = *whole.stoneViews.at(static_cast<size_t>(whole.stoneViewIndex)).As<StoneDebrisView>();
    whole.Destruction(150, true);
    EXPECT_TRUE(wholeView.hullDebris.empty());
    EXPECT_EQ(crumbs(), wholeView.deathDebrisTotal);
    StepSeconds(2.1);
    EXPECT_EQ(crumbs(), 0);

    // A view that shrinks instead: from 2 to half of it, along the wear.
    SceneObject& original = CreateTemplate("Shrinking");
    SceneObject& hull = original.AddChild("Hull");
    hull.AddChild("Shell").SetLocalScale(2);
    // The scale runs from its full size at condition 1 to deltaScale of it at 0. For a shell of 2
    // that is 2 at first, 1.5 at condition 0.5 and 1 at the end.
    auto& shrinking = original.AddComponent<StoneScalableView>();
    shrinking.hullRoot = hull;
    shrinking.deltaScale = 0.5f;
    // The view is tried on a copy, so its hullRoot has to lead to the copy's own hull and not to
    // the template's.
    SceneObject& copy = FindRootContainer()->Instantiate(original);
    auto& scalable = *copy.GetComponent<StoneScalableView>();
    scalable.SetCondition(0.5f);
    EXPECT_FLOAT_EQ(copy.Find("Hull/Shell")->LocalScale().x, 1.5f);
    scalable.SetCondition(0.8f);  // The condition only falls.
    EXPECT_FLOAT_EQ(copy.Find("Hull/Shell")->LocalScale().x, 1.5f);
    scalable.SetCondition(0);
    EXPECT_FLOAT_EQ(copy.Find("Hull/Shell")->LocalScale().x, 1);
}

TEST_F(TrommelRules, AnEscapedRedStoneShakesTheCameraAndCostsOneAttempt) {
    StartQuiet();
    auto& camera = *FindComponent<CameraController>();
    const Vec3 rest = camera.Object().Position();
    // The counts are taken beforehand, as the stones broken by StartQuiet may already be in them;
    // only the difference matters.
    const int stones = Game().GetGameDataParam("STONECOUNT");
    const int redStones = Game().GetGameDataParam("REDSTONECOUNT");
    SceneObject& missed = *FindObject("MissedStones");
    // Both stones are put straight into the zone behind the drum. Each breaks there and is
    // counted, but only the red one costs an attempt, so three become two.
    StoneBase& common = LooseStone("Stone", missed.Position());
    StoneBase& red = LooseStone("RedStone", missed.Position() + Vec3(3, 0, 0));
    Step(3);
    EXPECT_EQ(common.StoneState().Value(), StoneBase::State::Cracked);
    EXPECT_EQ(red.StoneState().Value(), StoneBase::State::Cracked);
    EXPECT_EQ(Game().AttemptsLeft().Value(), 2);
    EXPECT_EQ(Game().GetGameDataParam("STONECOUNT"), stones + 2);
    EXPECT_EQ(Game().GetGameDataParam("REDSTONECOUNT"), redStones + 1);

    // A second shake begun during the first still settles where the camera rests.
    StepSeconds(0.2);
    camera.Shake(2, 0.5f);
    StepSeconds(0.7);
    // The camera must return to the position noted before any shake. Taking the shaken position as
    // the second shake's base would leave it off by that offset.
    EXPECT_LT(glm::distance(camera.Object().Position(), rest), 1e-3f);
}

TEST_F(TrommelRules, ASweptStoneStillEndsItsWave) {
    Start();
    ASSERT_TRUE(StepUntil([] { return !Stones().empty(); }, 5));
    const Ref<StoneChunk> wave = Waves().CurrentChunk().Value();
    // With the water off, no stone can be broken by the jets, so the wave can end only through
    // what happens to the moved stones.
    Game().SetWaterSteramEnabled(false);
    // Every ordinary stone flies off into the run controller's sweeper, long before it would break by itself.
    for (const auto& item : wave->items) item->Run();
    Step();
    for (const auto& stone : Stones())
        stone->GetComponent<PhysicsBody>()->SetPosition({0, 0, stone->CanFailGame() ? -2.5f : -12.f});
    // The reference turns empty once the wave's object is destroyed. If a swept stone still
    // counted as alive, the wave would stay and no next one would come.
    ASSERT_TRUE(StepUntil([&] { return !wave; }, 1));
    EXPECT_TRUE(StepUntil([&] { return Waves().CurrentChunk().Value() && !Stones().empty(); }, 3));
}

TEST_F(TrommelRules, WavesReverseByChanceAndRunAtTheirScale) {
    StartQuiet();
    const auto& pool = Waves()._genSettings->chunkPool;
    SceneObject& copy = FindRootContainer()->Instantiate(*pool.front());
    StoneChunk& wave = *copy.GetComponent<StoneChunk>();
    std::vector<float> times;
    for (const auto& item : wave.items) times.push_back(item->triggerTime);
    // A chance of 1 makes the reversal certain. Each time is mirrored about the last one, so 0, 2
    // and 5 would become 5, 3 and 0.
    wave.inverseChance = 1;
    wave.Inverse();
    for (size_t i = 0; i < times.size(); ++i) EXPECT_FLOAT_EQ(wave.items[i]->triggerTime, times.back() - times[i]);

    // A wave slowed beyond its own pace still launches every stone.
    auto& slowed = *FindRootContainer()->Instantiate(*pool.front()).GetComponent<StoneChunk>();
    // The scale is set before the initialisation and again after it, so that 1.5 is what the wave
    // finds there and what the triggering below uses, whatever the initialisation writes in
    // between.
    for (const auto& item : slowed.items) item->timingsScale = 1.5f;
    slowed.DependencyInitialize(*FindRootContainer(), Lifetime());
    for (const auto& item : slowed.items) item->timingsScale = 1.5f;
    // Time advances in tenths and stops short of the wave's duration, so an item still waiting at
    // the end would never have been launched in play.
    for (float t = 0; t < slowed.DurationTime(); t += 0.1f) {
        for (const auto& item : slowed.items) item->TryToTrigger(t);
    }
    for (const auto& item : slowed.items) EXPECT_NE(item->ItemState().Value(), StoneChunkItem::States::NotStarted);
}

TEST_F(TrommelRules, AWaveTableWithASlipIsRefused) {
    Start();
    // Builds a small wave table as text with four places to fill, in the order of the parameters.
    // Doubled braces are fmt's escape for literal ones, and only the single pairs take values.
    const auto table = [](const std::string& pace, int level, const std::string& stone, const std::string& bossStone) {
        return Table::Parse(fmt::format(R"({{
            "milestones": [{{"seconds": 20, "weights": [["Normal", 1]]}}],
            "pace": {},
            "paths": [{{"name": "P", "from": 0, "to": 10}}],
            "waves": [{{"name": "W", "level": {}, "moveTime": 5, "spread": 20, "reverseChance": 0,
                        "stones": [[0, "{}"]]}}],
            "bosses": [{{"name": "B", "level": 0, "moveTime": 7, "spread": 0, "stones": [[0, "{}"]]}}]}})",
                                        pace, level, stone, bossStone),
                            "waves");
    };
    // The sound table has to load first; otherwise the refusals below could come from the shared
    // text and not from the slip.
    EXPECT_EQ(WaveSettings(table("[[0, 1], [1, 0.8]]", 1, "Red", "Boss"))->chunkPool.size(), 1u);
    // A pace above 1, which would outlast the wave's launches; keys out of order; a roll with no wave at or below
    // it; an unknown stone; a boss wave without its boss.
    struct Slip {
        std::string pace;
        int level;
        std::string stone, bossStone;
    };
    for (const Slip& slip : {Slip{"[[0, 1.2]]", 1, "Red", "Boss"}, Slip{"[[0.5, 1], [0.2, 0.8]]", 1, "Red", "Boss"},
                             Slip{"[[0, 1]]", 2, "Red", "Boss"}, Slip{"[[0, 1]]", 1, "Pebble", "Boss"},
                             Slip{"[[0, 1]]", 1, "Red", "Common"}})
        EXPECT_THROW(WaveSettings(table(slip.pace, slip.level, slip.stone, slip.bossStone)), TableError)
            << slip.pace << " " << slip.level << " " << slip.stone << " " << slip.bossStone;
}

TEST_F(TrommelRules, ThePoolFallsBackToLowerLevelsAndBossesClimbToTheHighest) {
    StartQuiet();
    // The choice is random, so it is repeated. No wave is as hard as 5, and the pool must answer
    // with one of level 3 or below instead of nothing.
    for (int roll = 0; roll < 20; ++roll)
        EXPECT_LE(Waves().GetChunkFromPool(5)->GetComponent<StoneChunk>()->DifficultyLevel(), 3);
    EXPECT_EQ(Waves().GetChunkFromPool(0)->GetComponent<StoneChunk>()->DifficultyLevel(), 0);

    auto& generator = CreateObject("Generator").AddComponent<ChunkGenerator>();
    // The generator gets its own copy of the settings, because erasing a boss from the shared ones
    // would change the scene's generator too.
    generator._genSettings = std::make_shared<ChunkGenaratorSettings>(*Waves()._genSettings);
    auto& bosses = generator._genSettings->bossesChunkPool;
    bosses.erase(bosses.begin() + 1);  // Levels 0 and 2 are left.
    std::vector<int> levels;
    for (int boss = 0; boss < 4; ++boss)
        levels.push_back(generator.GetBossChunk()->GetComponent<StoneChunk>()->DifficultyLevel());
    // Each call asks for a harder boss than the last. After 0 the missing level 1 is skipped for
    // 2, and with nothing above that, 2 is repeated.
    EXPECT_EQ(levels, (std::vector{0, 2, 2, 2}));

    const Ref<StoneChunk> wave = Waves().CurrentChunk().Value();
    Waves().BeginSpawn();
    EXPECT_EQ(Waves().CurrentChunk().Value(), wave);
}

TEST_F(TrommelRules, TheNozzleSwingsOverItsArcAndTheJoystickNeverJumps) {
    StartQuiet();
    // The position 0 to 1 covers 270 degrees, so the roll is (position - 0.5) * 270: 0.5 is
    // straight down and the ends are 135 to either side.
    Nozzle().PosPercent(0.5f);
    EXPECT_NEAR(Roll(), 0, 0.01);
    Nozzle().PosPercent(1);
    EXPECT_NEAR(Roll(), 135, 0.01);
    Nozzle().PosPercent(0);
    EXPECT_NEAR(Roll(), -135, 0.01);
    // A position beyond 1 turns the nozzle no further than its end, yet the stored value stays as
    // given.
    Nozzle().PosPercent(1.3f);
    EXPECT_NEAR(Roll(), 135, 0.01);
    EXPECT_FLOAT_EQ(*NozzleBase::posPercent, 1.3f);

    auto& joystick = *FindComponent<TrommelUIFreeJoystickControl>();
    const float r = joystick.ControlRadiusPixels();
    Nozzle().PosPercent(0.75f);
    // The centre is placed so that the touch itself means the present aim. Position is 0.5 +
    // offset / (2r), so 0.75 needs an offset of r / 2 and the centre goes to 300 - r / 2; a centre
    // under the finger would make the nozzle jump to 0.5.
    joystick.OnTouchStart({.finger = 0, .position = {300, 200}});
    EXPECT_FLOAT_EQ(joystick.Centre()->x, 300 - r / 2);
    joystick.OnTouchStart({.finger = 1, .position = {100, 100}});  // A second finger is ignored.
    joystick.OnTouchDown({.finger = 0, .position = {300 + r / 2, 200}});
    EXPECT_FLOAT_EQ(*NozzleBase::posPercent, 1);
    // The finger is now 1.5 r from the centre. The centre follows until it is r away, at 300, so
    // that turning back takes effect at once.
    joystick.OnTouchDown({.finger = 0, .position = {300 + r, 200}});
    EXPECT_FLOAT_EQ(joystick.Centre()->x, 300);  // Dragged along.
    joystick.OnTouchDown({.finger = 0, .position = {300, 200}});
    EXPECT_FLOAT_EQ(*NozzleBase::posPercent, 0.5f);
    // Lifting the ignored finger must not release the stick held by the first one.
    joystick.OnTouchEnd({.finger = 1, .position = {100, 100}});
    EXPECT_TRUE(joystick.IsHeld());
    // Stopping game time drops the hold, so a finger lifted during a pause cannot leave the stick
    // held.
    Time::SetScale(0);
    Step();
    EXPECT_FALSE(joystick.IsHeld());
    Time::SetScale(1);

    // A new nozzle's water runs, even with the old one's off; one without jets reads on, with the default damage.
    Game().SetWaterSteramEnabled(false);
    Game().CreateNozzle(NozzleType::Default);
    Step();
    EXPECT_TRUE(Game().WaterSteramEnabled());
    auto& dry = CreateObject("Dry").AddComponent<NozzleDefault>();
    EXPECT_TRUE(dry.JetEnabled());
    EXPECT_FLOAT_EQ(dry.JetsDamage(), 220);

    Nozzle().PosPercent(0.5f);
    for (int frame = 0; frame < 120; ++frame) {
        Nozzle().MoveRight();
        Step();
    }
    EXPECT_NEAR(Roll(), 120, 0.5);
}

TEST_F(TrommelRules, TheJetStopsAtTheFirstStoneAndGrowsBack) {
    StartQuiet();
    Nozzle().PosPercent(0.5f);
    Game().SetWaterSteramEnabled(true);
    auto& jet = *Nozzle().Jets().front().As<JetParticleBased>();
    StepSeconds(1.5);
    EXPECT_GE(jet.TailCutPosZ(), jet.lenght);

    StoneBase& stone = LooseStone("Stone", {0, -6.7f, 15});
    StepSeconds(0.1);
    EXPECT_LT(stone.HealthCurrent(), 100);
    // The jet is cut about 1.3 in front of the stone's centre at z 15, and the length is counted
    // from the jet's own position. The wide tolerance leaves room for the stream's movement
    // between steps.
    EXPECT_NEAR(jet.TailCutPosZ(), 15 - 1.3f - jet.Object().Position().z, 1.5f);
    ASSERT_TRUE(StepUntil([&] { return stone.StoneState().Value() == StoneBase::State::Cracked; }, 1));
    // A cracked stone no longer holds the water back, and half a second is enough for the jet to
    // reach its full length again.
    StepSeconds(0.5);
    EXPECT_GE(jet.TailCutPosZ(), jet.lenght);
}

TEST_F(TrommelRules, TheDrumTurnsInGameTimeAndDressesForTheMode) {
    StartQuiet();
    auto& drum = *FindComponent<TrommelController>();
    const float start = drum.Angle();
    StepSeconds(2);
    EXPECT_NEAR(drum.Angle() - start, 2 * drum.rotationSpeed, 1);
    Time::SetScale(0);
    const float held = drum.Angle();
    // StepSeconds goes on by real time, so a drum driven by anything but game time would turn
    // during this second.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(drum.Angle(), held);
    Time::SetScale(1);

    // A challenge dresses the drum in its own look; a mode without one leaves it as it is.
    auto& looks = *FindComponent<TrommelVisualSwitcher>();
    EXPECT_EQ(looks.insideMeshRenderrer->mesh, looks.modesSettings[0].InsideMesh);
    looks.SetGameMode(MinigameMode::Challenge);
    EXPECT_EQ(looks.insideMeshRenderrer->mesh, looks.modesSettings[1].InsideMesh);
    // No look is listed for this mode. The challenge look was put on just before, so the check
    // also tells leaving it alone from falling back to the first look.
    looks.SetGameMode(static_cast<MinigameMode>(5));
    EXPECT_EQ(looks.insideMeshRenderrer->mesh, looks.modesSettings[1].InsideMesh);
    EXPECT_EQ(looks.backgroundMeshRenderrer->mesh, looks.modesSettings[1].backgroundMesh);
}

TEST_F(TrommelRules, BoostersDoubleTheScoreSwapTheNozzleAndSlowTime) {
    StartQuiet();
    auto& doubleScore = *FindComponent<DoubleScoreBoosterActor>();
    doubleScore.Activate();
    Step();
    EXPECT_EQ(Game().ScoreMultiplier().Value(), 2);
    doubleScore.ForceChangeActiveStateToCooldown();
    Step(2);
    EXPECT_EQ(Game().ScoreMultiplier().Value(), 1);

    Nozzle().PosPercent(0.3f);
    const Ref<NozzleBase> before = Game().Nozzle().Value();
    FindComponent<DoubleSteramBoosterActor>()->Activate();
    // The nozzle is swapped with a delay: at 0.78 seconds the old one is still there, and by 0.88
    // the one with two jets has taken its place, with the aim unchanged.
    StepSeconds(0.78);
    EXPECT_EQ(Game().Nozzle().Value(), before);
    StepSeconds(0.1);
    EXPECT_EQ(Nozzle().Jets().size(), 2u);
    EXPECT_FLOAT_EQ(*NozzleBase::posPercent, 0.3f);

    // Time slow gives back only the damage that it changed.
    auto& slow = *FindComponent<TimeSlowBoosterActor>();
    // The slowdown multiplies the damage by five, 100 to 500. The nozzle is replaced while it
    // lasts, and the new one must read 100 at the end, not a boosted value.
    Game().Nozzle().Value()->SetJetsDamage(100);
    slow.Activate();
    Step();
    EXPECT_FLOAT_EQ(Nozzle().JetsDamage(), 500);
    EXPECT_LT(Time::Scale(), 1);
    Game().CreateNozzle(NozzleType::Default);
    Step(2);
    ASSERT_TRUE(StepUntil([&] { return slow.State().Value() == MinigameBoosterActor::States::Cooldown; }, 20));
    EXPECT_FLOAT_EQ(Nozzle().JetsDamage(), 100);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);

    // Triggered without a nozzle it saves nothing, and so gives nothing back to the next one.
    ASSERT_TRUE(StepUntil([&] { return slow.State().Value() == MinigameBoosterActor::States::Ready; }, 20));
    // The booster has to be ready again before this, or the second activation would do nothing and
    // prove nothing.
    FindRootContainer()->Destroy(Nozzle().Object());
    Step();
    slow.Activate();
    Step();
    Game().CreateNozzle(NozzleType::Default);
    Step();  // Its jets come at its first frame.
    const float fresh = Nozzle().JetsDamage();
    ASSERT_TRUE(StepUntil([&] { return slow.State().Value() == MinigameBoosterActor::States::Cooldown; }, 20));
    EXPECT_FLOAT_EQ(Nozzle().JetsDamage(), fresh);
}

TEST_F(TrommelRules, TheForceWaveBreaksTheNearStonesOfTheWaveAndHoldsTheNext) {
    Start();
    Game().SetWaterSteramEnabled(false);
    const Ref<StoneChunk> wave = Waves().CurrentChunk().Value();
    for (const auto& item : wave->items) item->Run();
    Step(2);
    const std::vector<Ref<StoneBase>> stones = wave->GetAliveStones();
    ASSERT_GE(stones.size(), 2u);
    // The two stones lie on either side of the blow's reach, which ends between z 35 and 35.5.
    stones[0]->GetComponent<PhysicsBody>()->SetPosition({0, -6.7f, 35});
    stones[1]->GetComponent<PhysicsBody>()->SetPosition({0, -6.7f, 35.5f});
    Step();
    auto& blow = *FindComponent<ForceWaveBoosterActor>();
    blow.Activate();
    // No step comes after the activation, so the stone must crack within the call itself.
    EXPECT_EQ(stones[0]->StoneState().Value(), StoneBase::State::Cracked);
    EXPECT_EQ(stones[1]->StoneState().Value(), StoneBase::State::Solid);
    EXPECT_TRUE(Waves().IsPaused());
    EXPECT_TRUE(Shows(std::to_string(Game().Score().Value())));
}

TEST_F(TrommelRules, MessagesComeOneAfterAnotherAndTheBarFillsOncePerLevel) {
    StartQuiet();
    auto& messages = *FindComponent<TrommelUIOSDMessages>();
    messages.ShowMessage("first", 3);
    messages.ShowMessage("second", 1);
    StepSeconds(0.3);
    EXPECT_TRUE(Shows("first"));
    EXPECT_EQ(messages.QueuedCount(), 1);
    // At 3.2 seconds the first message is still up although it was given 3, so its time on screen
    // is longer than the number passed.
    StepSeconds(2.9);
    EXPECT_TRUE(Shows("first"));
    ASSERT_TRUE(StepUntil([&] { return Shows("second"); }, 2));
    EXPECT_EQ(messages.QueuedCount(), 0);

    auto& bar = *FindComponent<TrommelDrellingLevelingIndicator>();
    Game().ProgressLevelTokens.Set(25);
    StepSeconds(2);
    EXPECT_NEAR(bar.CurScore(), 25, 0.5);
    Game().ProgressLevelUp();
    // The level has just become 2, and the indicator names the one being filled towards, 3. Both
    // this and the emptied score show without a step.
    EXPECT_TRUE(Shows("3"));
    EXPECT_FLOAT_EQ(bar.CurScore(), 0);
}

}  // namespace TrommelGame
