/*
 * Plays the knife-catching game and checks waves, broken rings, pauses, continues, scoring and the
 * magnet. The bot plays to catch, while a TargetHitPlayer made with true dodges each knife, so
 * that rings and attempts are lost in a known order. Some cases set the game's fields or call its
 * handlers directly to get to a state at once. Such cases first remove the player or save the
 * values beforehand, since the run goes on with each step.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/target_hit/Characters.h"
#include "tests/scenes/target_hit/TargetHitPlaythrough.h"

namespace TargetHit {

using TargetHitPlay = TargetHitPlaythrough;

TEST_F(TargetHitPlay, TestPlayerCatchesFiveWavesByTouchesAlone) {
    Start();
    driver->SetBot(true);
    // Runs at each flip but acts only on the second, so a single picture is taken. Its wait moves
    // the game on inside the outer one.
    const auto flipped = [this](int flip) {
        if (flip != 2) return;
        // The umbrella upside down, shedding its knives.
        StepSeconds(0.9);
        Shot("target_hit_flip");
    };
    ASSERT_TRUE(StepUntilFlips(5, 120, flipped)) << ToJsonText(Report());
    EXPECT_EQ(Status().attempts, 3);
    EXPECT_EQ(Model().ActiveParts(), 3);
    // Each wave is three knives or more, and the bullseye is worth five.
    EXPECT_GE(Status().score, 3 * 5 * 3);
    Shot("target_hit_play");
}

TEST_F(TargetHitPlay, DodgingEveryKnifeBreaksTheRingsAndEndsTheRunOnce) {
    Start();
    driver->SetPlayer(std::make_unique<TargetHitPlayer>(true));
    std::vector<int> rings;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Notes the number of rings only when it changes. The list 3, 2, 1, 0 therefore also
            // proves that no two rings broke between two checks and that none came back.
            if (rings.empty() || rings.back() != Model().ActiveParts()) {
                rings.push_back(Model().ActiveParts());
                if (rings.size() == 2) Shot("target_hit_miss");
            }
            return Status().state == "Results";
        },
        90));
    EXPECT_EQ(rings, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_TRUE(*GameController::isGameOver);
    EXPECT_EQ(StoredSettings::GetInt(GameController::PlayerPrefs_PlayedCount), 4);
    // Leaves time for a second finish event, which the count below would show.
    StepSeconds(2);
    EXPECT_EQ(Events("minigame_finish").size(), 1u);
    Shot("target_hit_lost");

    // The next run starts with every ring, and knives fly again.
    PlayAgain();
    WaitForPlay();
    EXPECT_FALSE(*GameController::isGameOver);
    EXPECT_EQ(Model().ActiveParts(), 3);
    EXPECT_TRUE(StepUntil([] { return bool(FlyingKnife()); }, 5));
}

TEST_F(TargetHitPlay, PauseInMidFlightCostsNothingAndTheKnifeFliesOn) {
    Start();
    // Waits for a knife already on its way down. With no player in charge, the target stays where
    // it is put below.
    ASSERT_TRUE(StepUntil([] { return FlyingKnife() && FlyingKnife()->Rb->velocity.y < 0; }, 10));
    const Ref<ThrowObjectController> knife = FlyingKnife();
    // Under the knife, so that it lands in a ring after the pause.
    const std::optional<float> landing = TargetHitPlayer::NextLandingX();
    ASSERT_TRUE(landing);
    Game().archerTargetRoot->SetPosition({*landing, 0, 0});
    const Vec3 position = knife->Object().Position();

    ExpectPauseCostsNothing();
    EXPECT_NEAR(knife->Object().Position().y, position.y, 0.5f);
    // The flight ends in one of three ways: the knife is gone, has hit, or has been killed. The
    // reference is tested first, because the fields can be read only while the knife exists.
    EXPECT_TRUE(StepUntil([&] { return !knife || knife->isTrigerred || knife->isKilled; }, 5));
    ASSERT_TRUE(knife);
    EXPECT_TRUE(knife->isTrigerred) << "it fell past the target";
    EXPECT_GT(Status().score, 0);
    EXPECT_EQ(Status().attempts, 3);
}

TEST_F(TargetHitPlay, APauseKeepsTheBrokenRingsAndTheContinueAfterTheLastBringsThemAllBack) {
    Start();
    driver->SetPlayer(std::make_unique<TargetHitPlayer>(true));
    ASSERT_TRUE(StepUntil([] { return Model().ActiveParts() == 2; }, 30));
    driver->SetPlayer(nullptr);
    StepSeconds(0.5);
    // A bonus set by hand, so that its return to 0 after the pause can be seen.
    Game().multiplyMode = 3;
    const int score = Status().score, rings = Model().ActiveParts();

    // A pause starts the bonus afresh, and leaves the score and the rings as they were.
    PauseFor(1);
    EXPECT_EQ(Game().multiplyMode, 0);
    EXPECT_EQ(StoredSettings::GetInt(GameController::PlayerPrefs_PlayedCount), GameController::INITIAL_AMOUNT_OF_TRIES);
    EXPECT_EQ(Model().ActiveParts(), rings);
    // Rings break from the end of the list. With two left, index 2 is the broken one, and it must
    // stay hidden after the pause.
    EXPECT_FALSE(Model().Parts()[rings]->RenderPart()->ActiveSelf());
    EXPECT_EQ(Status().score, score);
    EXPECT_TRUE(*GameController::isGameStart);

    // The last ring breaks with the last attempt; the continue after it puts the target back with every ring.
    driver->SetPlayer(std::make_unique<TargetHitPlayer>(true));
    ASSERT_TRUE(StepUntil([] { return *GameController::isGameOver; }, 60));
    driver->SetPlayer(nullptr);
    EXPECT_TRUE(Game().resetPlayer);
    StepSeconds(0.5);
    // Moves the target 2 to the side, since a target already at its starting place would not show
    // whether the continue puts it back.
    Game().archerTargetRoot->SetPosition(Game()._targetInitialPosition + Vec3(2, 0, 0));
    Game().OnContinueGame();
    EXPECT_FALSE(Game().resetPlayer);
    EXPECT_FALSE(*GameController::isGameOver);
    EXPECT_TRUE(*GameController::isGameStart);
    EXPECT_EQ(Game().archerTargetRoot->Position(), Game()._targetInitialPosition);
    EXPECT_EQ(Model().ActiveParts(), 3);
    // Counting active rings is not enough: each must also be visible and back at its own height,
    // within a thousandth.
    for (const auto& ring : Model().Parts()) {
        EXPECT_TRUE(ring->RenderPart()->ActiveSelf());
        EXPECT_TRUE(ring->Object().ActiveInHierarchy());
        EXPECT_NEAR(ring->RenderPart()->Position().y, ring->InitialRenderPartPosition().y, 1e-3f);
    }
}

TEST_F(TargetHitPlay, AHitShowsItsRingsEffectDoubledWhileScoresAreAndAStarBurstForEachBonusLevel) {
    Start();
    MinigameManager& run = *FindComponent<MinigameManager>();
    // Looks at the root objects only. An empty reference is skipped before the test is called on
    // it.
    const auto count = [](const std::function<bool(SceneObject&)>& which) {
        int found = 0;
        for (const auto& object : Scenes::Roots()) found += object && which(*object);
        return found;
    };
    const auto showing = [&](const std::string& words) {
        return count([&](SceneObject& object) {
            const Ref<Text> text = object.GetComponent<Text>();
            return text && text->GetText() == words;
        });
    };
    const auto bursts = [&] { return count([](SceneObject& object) { return object.Name() == "MultiplyStars"; }); };
    const struct {
        int multiplier, level;
        std::string words;
        int points;
    } cases[] = {{1, 0, "+5", 5}, {2, 3, "+5 x2", 16}, {1, 5, "+5", 10}};
    for (const auto& [multiplier, level, words, points] : cases) {
        run.SetScoreMultiplier(multiplier);
        Game().multiplyMode = level;
        // Counted before the hit, because texts and stars from the case before may still be there.
        const int texts = showing(words), stars = bursts(), score = Status().score;
        Game().OnScore(5, {0, 4, 0});
        EXPECT_EQ(showing(words), texts + 1) << words;
        EXPECT_EQ(Status().score - score, points) << "level " << level << " times " << multiplier;
        // The bursts come each after a delay of its own; real hits meanwhile add none.
        Game().multiplyMode = 0;
        EXPECT_EQ(bursts(), stars);
        StepSeconds(0.45);
        EXPECT_EQ(bursts() - stars, level);
    }
}

TEST_F(TargetHitPlay, WhileInvulnerableTheMagnetCatchesKnivesAndNoMissCounts) {
    Start();
    MinigameManager& run = *FindComponent<MinigameManager>();
    // The magnet is looked up among the inactive ones too, as it is not switched on yet.
    const Ref<MagnetController> magnet = FindComponent<MagnetController>(Include::Inactive);
    run.OnInvulnerabilityToggle(true, 60);
    EXPECT_TRUE(magnet->Enabled());
    // The player keeps the target away from the knives, so points can come only from the magnet's
    // pull.
    driver->SetPlayer(std::make_unique<TargetHitPlayer>(true));
    StepSeconds(10);
    EXPECT_GT(Status().score, 0) << "the magnet drew the knives onto the bullseye";

    // Without the magnet the knives fall past, and cost nothing.
    magnet->SetEnabled(false);
    StepSeconds(10);
    EXPECT_EQ(Status().attempts, 3);
    EXPECT_EQ(Model().ActiveParts(), 3);

    run.OnInvulnerabilityToggle(false, 0);
    EXPECT_FALSE(magnet->Enabled());
    // The same dodging player now loses an attempt, which shows that misses count again.
    EXPECT_TRUE(StepUntil([] { return Status().attempts == 2; }, 15));
}

TEST_F(TargetHitPlay, RunsStayFlat) {
    Start();
    // Each run is played to its end by a player who lets every knife fall.
    const auto dodgeToTheEnd = [this] {
        driver->SetPlayer(std::make_unique<TargetHitPlayer>(true));
        ASSERT_TRUE(StepUntilState("Results", 90));
        driver->SetPlayer(nullptr);
    };
    ExpectRunsStayFlat(dodgeToTheEnd, 60, 10);
}

}  // namespace TargetHit
