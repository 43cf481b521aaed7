/*
 * Checks the rules one at a time by calling the ball, the pillars and the scoring directly in a
 * started run, with the driver's finger used just for the real drag. Most tests read the local
 * score or the attempts first and compare the difference, since the live run may already have
 * changed them. Settings are written straight into the objects in play, and made-up collisions
 * stand in for landings, so the outcome does not hang on where the ball happens to be.
 */
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "minigames/drop_down/DropDownCameraController.h"
#include "minigames/drop_down/DropDownPickupObject.h"
#include "minigames/drop_down/DropDownPooler.h"
#include "minigames/framework/MinigameTutorials.h"
#include "tests/scenes/drop_down/DropDownPlaythrough.h"
#include "ui/widgets/EffectsPool.h"

namespace DropDown {

using DropDownRules = DropDownPlaythrough;
using Kind = DropDownPlatformController::m_platformType;

namespace {
/// Far below the ball, where nothing that is laid there meets it.
Vec3 OutOfTheWay(int i) { return {0, -5000.f - 200.f * i, 0}; }

// A plate already cleared or a bonus one would upset the sums, as the tests expect 10 points for
// an ordinary plate. It throws when none is left, so a test cannot go on with a wrong plate.
DropDownPlatform& SomePlate() {
    for (const auto& plate : FindComponents<DropDownPlatform>()) {
        if (!plate->m_cleared && !plate->m_isBonus) return *plate;
    }
    throw std::runtime_error("no plate");
}

// The sector's own plate must still be uncleared, because the smash test expects that plate to be
// cleared by the hit and paid for.
DropDownPlatformController& Sector(Kind kind) {
    for (const auto& sector : FindComponents<DropDownPlatformController>()) {
        if (sector->m_type == kind && !sector->Object().GetComponentInParent<DropDownPlatform>()->m_cleared)
            return *sector;
    }
    throw std::runtime_error("no such sector");
}

// Fills in just the collider and the object, with no contact points.
Collision HitOn(SceneObject& object) { return {.collider = object.GetComponent<Collider>(), .object = object}; }
}  // namespace

TEST_F(DropDownRules, ThePillarIsChosenByTheLocalScoreOneLevelAtATime) {
    Start();
    DropDownMinigameInstance& game = Game();
    // The table is copied before it is edited, so other holders of the loaded one do not see the
    // changed thresholds.
    auto table = std::make_shared<DropDownScoreTable>(*game.m_scoreTable);
    table->difficultyThresholds = {0, 30, 80};
    table->difficultyPillars.resize(3);
    game.m_scoreTable = table;
    game.m_currentDifficulty = 0;
    game.m_nextBonusLevel = 50;
    game.m_nextBonusMod = 1.5f;
    // The bonus mark moves on by base times factor, 20 * 1.5 = 30, for each bonus pillar given:
    // 50, 80, 110, 140.
    game.m_nextBonusBase = 20;

    // The rows build on each other, as level and bonus mark carry over. At 55 the mark of 50 is
    // passed, so a bonus pillar comes and the mark goes to 80. At 90 both the threshold and the
    // mark of 80 are passed, so the level rises to 2 and a bonus comes as well. The same 90 again
    // is below 110 and gives a plain pillar.
    const struct {
        int score, level;
        bool bonus;
        int nextBonus;
    } steps[] = {
        {0, 0, false, 50},  {30, 0, false, 50},                        // A threshold is to be passed, not met.
        {35, 1, false, 50}, {55, 1, true, 80},                         // The bonus holds no level back...
        {90, 2, true, 110}, {90, 2, false, 110}, {200, 2, true, 140},  // ...and the last level is the end.
    };
    for (int i = 0; const auto& step : steps) {
        game.m_scoreManager->m_currentScore = step.score;
        // Each pillar is laid 200 units below the last, so they do not overlap.
        const Ref<DropDownPillarConstructor> pillar = game.CreateNextPillar(OutOfTheWay(i++));
        ASSERT_TRUE(pillar) << step.score;
        EXPECT_EQ(game.m_currentDifficulty, step.level) << step.score;
        EXPECT_EQ(pillar->Object().Name().starts_with("Bonus"), step.bonus) << step.score;
        EXPECT_EQ(game.m_nextBonusLevel, step.nextBonus) << step.score;
    }

    // Two thresholds passed at once are climbed one pillar at a time.
    game.m_currentDifficulty = 0;
    // A mark of 1000 is out of reach, so the score of 90 can move nothing but the level.
    game.m_nextBonusLevel = 1000;
    game.m_scoreManager->m_currentScore = 90;
    game.CreateNextPillar(OutOfTheWay(20));
    EXPECT_EQ(game.m_currentDifficulty, 1);
    game.CreateNextPillar(OutOfTheWay(21));
    EXPECT_EQ(game.m_currentDifficulty, 2);

    // With no bonus pillar to give, the level's own comes.
    table->bonusPillars.clear();
    // A mark of 0 makes a bonus due at the score of 90, and the emptied list then forces the
    // fallback to the pillar of level 2.
    game.m_nextBonusLevel = 0;
    const Ref<DropDownPillarConstructor> plain = game.CreateNextPillar(OutOfTheWay(22));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Object().Name(), "Pillar2");
}

TEST_F(DropDownRules, APillarStacksItsPlatformsAndMovesItsTriggerAndSuccessor) {
    Start();
    PlatformPools& pools = Game().m_pooler->PlatformTypeDictionary();
    const Ref<SceneObject> pillarTemplate = Game().m_scoreTable->difficultyPillars[0];
    auto& pillar = Instantiate(*pillarTemplate->GetComponent<DropDownPillarConstructor>(), OutOfTheWay(0), NoRotation);
    pillar.m_platformOffset = {0, 2, 0};
    pillar.m_platformCount = 10;
    // Without chance in types or rotation, the order of the plates can be foretold.
    pillar.m_platRandom = pillar.m_rotRandom = false;
    pillar.m_platformTypes.resize(3);
    pillar.Create(&pools);

    const float top = pillar.Object().Position().y;
    EXPECT_FLOAT_EQ(pillar.m_pillarObject->LocalScale().y, 10);
    // Ten plates 2 apart make a stack of 20. The load trigger sits at three quarters of it, 15
    // down, and the place for the next pillar at its very end.
    EXPECT_FLOAT_EQ(pillar.m_loadTrigger->Position().y, top - 15);
    EXPECT_FLOAT_EQ(pillar.m_spawnPos->Position().y, top - 20);
    std::vector<float> depths;
    std::vector<std::string> names;
    for (const auto& plate : pillar.Object().GetComponentsInChildren<DropDownPlatform>()) {
        depths.push_back(top - plate->Object().Position().y);
        names.push_back(plate->Object().Name());
    }
    // The first plate lies one offset below the pillar's origin, not on it, and the last one lies
    // level with the spawn position.
    EXPECT_EQ(depths, (std::vector<float>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    const std::string a = pillar.m_platformTypes[0]->Name(), b = pillar.m_platformTypes[1]->Name(),
                      c = pillar.m_platformTypes[2]->Name();
    EXPECT_EQ(std::vector(names.begin(), names.begin() + 4), (std::vector{a, b, c, a}));

    // The same pillar laid again goes on with the next type in turn.
    pillar.Object().SetActive(false);
    // The old plates are taken off so that the second count sees just the new ones. They went
    // inactive with the pillar, so a search without Include::Inactive would miss them.
    for (const auto& plate : pillar.Object().GetComponentsInChildren<DropDownPlatform>(Include::Inactive))
        plate->Object().SetParent(nullptr);
    pillar.m_platformCount = 4;
    pillar.Object().SetActive(true);
    pillar.Create(&pools);
    names.clear();
    for (const auto& plate : pillar.Object().GetComponentsInChildren<DropDownPlatform>())
        names.push_back(plate->Object().Name());
    // Ten plates used the types a, b, c three times and then a, so the turn stands at b. Starting
    // afresh would give a, b, c, a.
    EXPECT_EQ(names, (std::vector{b, c, a, b}));
}

// The same plate is reported again and again, as the ball counts reports and does not ask for
// different plates.
TEST_F(DropDownRules, ThreePlatesWithoutABounceMakeASmashThatClearsTheNextOne) {
    Start();
    DropDownBall& ball = Ball();
    const int before = LocalScore();
    DropDownPlatform& plate = SomePlate();
    ball.OnPlatformClear(plate);
    ball.OnPlatformClear(plate);
    ball.BounceReset();      // A bounce between starts the count again.
    plate.m_isBonus = true;  // A bonus plate pays nothing, but counts.
    for (int i = 0; i < 3; ++i) ball.OnPlatformClear(plate);
    plate.m_isBonus = false;
    EXPECT_TRUE(ball.m_smashModeOn);
    // The two clears before the bounce paid 10 each. The three bonus ones paid nothing, yet they
    // brought on the smash.
    EXPECT_EQ(LocalScore() - before, 20);

    // Something that is no plate ends the smash for nothing.
    ball.OnCollisionEnter(HitOn(*Pillars()[0]->m_loadTrigger));
    EXPECT_FALSE(ball.m_smashModeOn);
    EXPECT_EQ(LocalScore() - before, 20);

    // Smash mode is switched on directly here, without another three plates.
    ball.SmashMode();
    DropDownPlatformController& danger = Sector(Kind::Danger);
    ball.OnCollisionEnter(HitOn(danger.Object()));
    EXPECT_TRUE(danger.Object().GetComponentInParent<DropDownPlatform>()->m_cleared);
    EXPECT_FALSE(ball.m_smashModeOn);
    // The smashed plate adds its 10 to the 20 from before.
    EXPECT_EQ(LocalScore() - before, 30);
    // The ball goes on at its set velocity and does not bounce off the plate that it broke.
    EXPECT_EQ(BallBody().velocity, ball.m_maxVelocity);
    EXPECT_EQ(Run().AttemptsLeft().Value(), 3);  // A smashing ball takes no harm.
}

TEST_F(DropDownRules, AMeteorDiveScoresElevenPlatesAndEndsAsASmash) {
    Start();
    DropDownBall& ball = Ball();
    DropDownPlatform& plate = SomePlate();
    plate.m_isBonus = true;  // A dive pays for bonus plates too.
    const int before = LocalScore();
    ball.MeteorPickup(false);
    // As a trigger the ball passes through the plates while it dives, and it has to be solid again
    // once the dive is over.
    EXPECT_TRUE(ball._ballCollider->isTrigger);
    for (int i = 0; i < 10; ++i) ball.OnPlatformClear(plate);
    // Ten of the eleven plates are used up. If this call began the count anew, the next plate
    // would not end the dive.
    ball.MeteorPickup(false);  // No new dive while one lasts.
    EXPECT_TRUE(ball.IsMeteorModeOn().Value());
    ball.OnPlatformClear(plate);
    EXPECT_FALSE(ball.IsMeteorModeOn().Value());
    EXPECT_TRUE(ball.m_smashModeOn);
    EXPECT_FALSE(ball._ballCollider->isTrigger);
    // Eleven plates at 10 points each, though the plate is marked as a bonus.
    EXPECT_EQ(LocalScore() - before, 110);

    // A dive of the invulnerable run lasts until that is switched off.
    Game().OnInvulnerabilityToggle(true, 5);
    // Fifteen is more than the eleven that end an ordinary dive.
    for (int i = 0; i < 15; ++i) ball.OnPlatformClear(plate);
    EXPECT_TRUE(ball.IsMeteorModeOn().Value());
    Game().OnInvulnerabilityToggle(false, 0);
    EXPECT_FALSE(ball.IsMeteorModeOn().Value());
}

// Three kinds of protection follow one another: the stun, the blinking after it, and the
// invulnerability of the whole run.
TEST_F(DropDownRules, HarmStrikesOnceAndNotWhileInvincibleOrInvulnerable) {
    Start();
    DropDownBall& ball = Ball();
    Game()._soundElectricStrikes.clear();  // A strike without a sound to pick is a silent one.
    SceneObject& danger = Sector(Kind::Danger).Object();
    ball.OnCollisionEnter(HitOn(danger));
    EXPECT_EQ(Run().AttemptsLeft().Value(), 2);
    EXPECT_TRUE(ball.skeleton->ActiveSelf());
    StepSeconds(0.2);
    // The second hit comes 0.2 s into the stun and must not take another attempt.
    ball.OnCollisionEnter(HitOn(danger));
    EXPECT_EQ(Run().AttemptsLeft().Value(), 2);

    // The stun holds the ball in the air until its animation is over, and then it blinks, unharmed, for three seconds.
    const float held = ball.Object().Position().y;
    StepSeconds(0.5);
    EXPECT_NEAR(ball.Object().Position().y, held, 0.01f);
    ASSERT_TRUE(StepUntil([&] { return !ball.IsStruck(); }, 2));
    EXPECT_FALSE(ball.skeleton->ActiveSelf());
    EXPECT_TRUE(ball.m_invincibilityOn);
    // Fifteen beats of 0.1 s hidden and 0.1 s shown, and the ball is in sight whenever it can be hit.
    int hiddenBeats = 0;
    bool wasShown = true;
    // Watches for at most 240 frames and goes on for 30 frames after the invincibility ends, so a
    // renderer left hidden or a late blink would show.
    for (int frame = 0, after = 0; frame < 4 * 60 && after < 30; ++frame, after += !ball.m_invincibilityOn) {
        const bool shown = ball.m_renderer->Enabled();
        // A beat is counted where shown turns to hidden. Fifteen beats of 0.2 s fill the three
        // seconds.
        hiddenBeats += wasShown && !shown;
        wasShown = shown;
        if (!ball.m_invincibilityOn) EXPECT_TRUE(shown) << frame;
        Step();
    }
    EXPECT_EQ(hiddenBeats, 15);

    // Switched on through the run's manager here, so the test also covers the way from there to
    // the game.
    Run().OnInvulnerabilityToggle(true, 10);
    ball.OnCollisionEnter(HitOn(danger));
    // A failure reported to the game directly is refused too, and it does not shake the camera.
    Game().OnAttemptFailed();
    EXPECT_EQ(Run().AttemptsLeft().Value(), 2);
    EXPECT_FALSE(Game().m_cameraController->m_isShaking);
}

TEST_F(DropDownRules, APlatformReusedOftenStillScoresOncePerPass) {
    Start();
    DropDownBall& ball = Ball();
    DropDownPlatform& plate = SomePlate();
    for (int i = 0; i < 3; ++i) {
        // Switching the plate off and on is what reuse does to it. A watch left over from an
        // earlier round would report the same pass again.
        plate.Object().SetActive(false);
        plate.Object().SetActive(true);
    }
    ball.MeteorPickup(false);  // In a dive every report pays, so a second watch would show.
    const int before = LocalScore();
    // With the plate 6 units above the ball, the ball counts as having passed it. One watch pays
    // 10, and two would pay 20.
    plate.Object().SetPosition(ball.Object().Position() + Vec3(0, 6, 0));
    Step(3);
    EXPECT_EQ(LocalScore() - before, 10);
    EXPECT_TRUE(plate.m_cleared);
}

TEST_F(DropDownRules, APickupPaysOnceAndAPowerUpStartsADive) {
    Start();
    DropDownBall& ball = Ball();
    const Ref<EffectsPool> effects = FindComponent<EffectsPool>();
    // Each variable ends up with the last pickup found of its kind, and anything that does not
    // give points goes to power.
    Ref<DropDownPickupObject> coin, power;
    for (const auto& pickup : FindComponents<DropDownPickupObject>()) {
        (pickup->pickupType == DropDownPickupObject::m_pickupType::Points ? coin : power) = pickup;
    }
    ASSERT_TRUE(coin && power);
    const int before = LocalScore();
    coin->Collected(ball, effects);
    // The second call must pay nothing, so the difference stays at one pickup's score.
    coin->Collected(ball, effects);
    EXPECT_EQ(LocalScore() - before, coin->m_pickupScore);
    EXPECT_GT(coin->m_pickupScore, 0);
    EXPECT_FALSE(coin->m_meshObject->ActiveSelf());

    // This one goes through the ball's own trigger handler, which has to find the pickup from the
    // collider alone.
    ball.OnTriggerEnter(*power->GetComponent<Collider>());
    EXPECT_TRUE(power->m_collected);
    EXPECT_TRUE(ball.IsMeteorModeOn().Value());
    // The power-up adds no points, so the sum is still that of the coin.
    EXPECT_EQ(LocalScore() - before, coin->m_pickupScore);
}

TEST_F(DropDownRules, TheMultiplierShowsInTheTextAndTheBoostOnlyInTheLocalScore) {
    Start();
    ProtoSimpleScoring& scoring = *Game().m_scoreManager;
    Run().SetScoreMultiplier(2);
    const int run = Run().Score().Value(), local = LocalScore();
    scoring.ScoreInc(10, Ball());
    // With a multiplier of 2, the 10 points become 20 for the run and stay 10 for the local score.
    EXPECT_EQ(Run().Score().Value() - run, 20);
    EXPECT_EQ(LocalScore() - local, 10);
    Step(2);
    EXPECT_TRUE(Shows("+20"));

    Run().SetScoreMultiplier(1);
    scoring.PowerupScoreBoost();
    EXPECT_TRUE(Ball().m_scoreBoostParticle->ActiveSelf());
    scoring.ScoreInc(10, Ball());
    EXPECT_EQ(Run().Score().Value() - run, 30);
    // The boost works the other way round: the run gets a plain 10, for 30 in all, and the local
    // score gets 20, also for 30 in all.
    EXPECT_EQ(LocalScore() - local, 30);
    ASSERT_TRUE(StepUntil([&] { return !scoring.m_powerupBoostOn; }, 6.5));
    EXPECT_FALSE(Ball().m_scoreBoostParticle->ActiveSelf());
}

TEST_F(DropDownRules, ADragTurnsTheColumnAgainstItselfUpToTheClamp) {
    Start();
    DropDownPlayerController& control = *Game().m_controlObject;
    SceneObject& column = *control.m_controlObj;
    const float yaw = column.EulerAngles().y;
    control.RotateObj({200, 50});
    // A drag of 200 is cut to the clamp before it is dampened, and its vertical part does not turn
    // the column. DeltaAngle keeps the comparison right when the yaw crosses 360 degrees.
    EXPECT_NEAR(DeltaAngle(yaw, column.EulerAngles().y), -control.m_clampRotation * control.m_dampenRotation, 0.01f);
    control.DisableControl();
    // With control disabled the call must change nothing, so the angle below is the same as the
    // one above.
    control.RotateObj({-20, 0});
    EXPECT_NEAR(DeltaAngle(yaw, column.EulerAngles().y), -control.m_clampRotation * control.m_dampenRotation, 0.01f);

    // A real drag across the screen.
    control.EnableControl();
    const float before = column.EulerAngles().y;
    Drag({0.3f, 0.4f}, {0.5f, 0.4f}, 10);
    // A fifth of a width of 540 is 108 pixels, turned against the finger. The tolerance of 8
    // degrees leaves room for how the drag is split into frames.
    EXPECT_NEAR(DeltaAngle(before, column.EulerAngles().y), -0.2f * 540 * control.m_dampenRotation, 8);
}

TEST_F(DropDownRules, TheCameraOnlyGoesDownAndOneShakeAtATimeComesToRest) {
    Start();
    DropDownCameraController& camera = *Game().m_cameraController;
    float lowest = camera.Object().Position().y;
    bool rose = false;
    float ballLowest = Ball().Object().Position().y;
    ASSERT_TRUE(StepUntil(
        [&] {
            const float y = camera.Object().Position().y;
            // The small margin keeps rounding from counting as a rise.
            rose |= y > lowest + 1e-4f;
            lowest = std::min(lowest, y);
            ballLowest = std::min(ballLowest, Ball().Object().Position().y);
            // The ball has to climb more than a unit above its lowest point, as a camera that
            // simply followed it would rise with it.
            return Ball().Object().Position().y > ballLowest + 1;  // Up from a bounce.
        },
        5));
    StepSeconds(0.3);
    EXPECT_FALSE(rose);

    SceneObject& shaken = *camera.m_camObjectMain;
    const Vec3 rest = shaken.LocalPosition();
    camera.CamShake();
    StepSeconds(0.3);
    camera.CamShake();  // Neither restarts nor lengthens the first.
    EXPECT_TRUE(camera.m_isShaking);
    EXPECT_GT(glm::length(shaken.LocalPosition() - rest), 0.01f);
    // The shake moves the camera sideways and up or down, but not in depth.
    EXPECT_EQ(shaken.LocalPosition().z, rest.z);
    // Waits for the rest of the first shake and 0.05 s more. A second shake that restarted the
    // clock would still be running.
    StepSeconds(camera.m_camShakeDuration - 0.3 + 0.05);
    EXPECT_FALSE(camera.m_isShaking);
    // Compared exactly, as any remainder would add up over many shakes.
    EXPECT_EQ(shaken.LocalPosition(), rest);
}

TEST_F(DropDownRules, APauseJustAfterABounceLeavesThePlatesSolid) {
    Start();
    DropDownBall& ball = Ball();
    // An empty palette plays nothing, and picks nothing from nothing.
    Game()._soundBounces.clear();
    Game()._soundPlatBreaks.clear();
    Game()._soundElectricStrikes.clear();
    SomePlate().ClearPlatform(false);
    ball.Bounce(Sector(Kind::Safe).Object());
    // A bounce switches off collisions between the two layers for a moment. That setting belongs
    // to the layers and not to the ball, so if it were left off, the ball would fall through every
    // plate.
    EXPECT_FALSE(Physics::LayersCollide(ball.ballLayer, ball.platformLayer));
    PauseFor(1);
    // A quarter of a second of play after the pause is enough for the bounce to finish and make
    // the plates solid again.
    StepSeconds(0.25);
    EXPECT_TRUE(Physics::LayersCollide(ball.ballLayer, ball.platformLayer));
    EXPECT_FALSE(ball.m_bouncing);
}

TEST_F(DropDownRules, WithoutTheRulesTheFirstPillarIsLaidAndTheBallLands) {
    Start();
    MinigameTutorials::enabled = false;
    // Three failures use up the attempts and end the run, so that the next one starts with the
    // tutorials off.
    for (int i = 0; i < 3; ++i) Game().OnAttemptFailed();
    PlayAgain();
    ASSERT_TRUE(StepUntilState("Active", 6));
    EXPECT_TRUE(Game().ArePoolsInitialized());
    ASSERT_FALSE(Pillars().empty());
    const float start = Ball().Object().Position().y;
    StepSeconds(2);
    // After two seconds the ball is less than 6 units down, so a plate has held it.
    EXPECT_GT(Ball().Object().Position().y, start - 6);
}

TEST_F(DropDownRules, TheCloudsWrapRound) {
    Start();
    CloudMovement& cloud = *FindComponent<CloudMovement>();
    cloud.Object().SetLocalPosition({cloud.repositionXAt + 0.1f, 3, 7});
    Step();
    // The cloud lands exactly on the opposite limit, without the 0.1 by which it overshot, and
    // keeps its height and depth.
    EXPECT_EQ(cloud.Object().LocalPosition(), Vec3(-cloud.repositionXAt, 3, 7));
}

}  // namespace DropDown
