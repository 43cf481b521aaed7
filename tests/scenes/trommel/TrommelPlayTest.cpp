/*
 * Plays whole runs of the trommel and checks how they progress, end, pause and store their total.
 * Stones are met by a bot or a player that aims away, or three direct calls to AttemptFailed use
 * up the three attempts and end a run quickly. Outcomes are then read from the recorded events,
 * the reported state and the live game. Several tests step on after the result, because a second
 * finish would show only as a late extra event.
 */
#include "app/loading/LoadingManager.h"
#include "tests/scenes/trommel/TrommelPlaythrough.h"
#include "tools/drive/players/TrommelPlayer.h"

namespace TrommelGame {

using TrommelPlay = TrommelPlaythrough;

TEST_F(TrommelPlay, TestPlayerBeatsTwoBossWavesByTouch) {
    Start();
    Shot("trommel_start");
    driver->SetBot(true);
    // The level starts at 1 and rises once per beaten boss, so level 3 means two defeats, the
    // number of events expected below.
    ASSERT_TRUE(StepUntil([&] { return Game().ProgressLevel.Value() >= 3; }, 240)) << Json(Report());
    Shot("trommel_level3");

    const std::vector<Json> bosses = Events("trommel_boss_defeat");
    ASSERT_EQ(bosses.size(), 2u);
    EXPECT_NE(bosses[0]["boss_name"].get<std::string>().find("Boss"), std::string::npos);
    EXPECT_EQ(bosses[0]["bonus_count"], "0");  // No lobby, so no wallet.
    EXPECT_GE(Game().AttemptsLeft().Value(), 1);
    EXPECT_GE(Game().Score().Value(), 100);
    EXPECT_GT(Game().GetGameDataParam("STONECOUNT"), 50);
}

TEST_F(TrommelPlay, AimingAwayFromTheStonesLosesThreeAttemptsAndFinishesOnce) {
    Start();
    // The player is turned 180 degrees from its aim, so the water misses and red stones get
    // through.
    driver->SetPlayer(std::make_unique<TrommelPlayer>(180));
    ASSERT_TRUE(StepUntilState("Results", 120)) << Json(Report());
    StepSeconds(3);
    Shot("trommel_result");
    const std::vector<Json> losses = Events("traygame_chunk_fail");
    ASSERT_EQ(losses.size(), 3u);
    // The event carries the attempts left after the loss, as text: the first of three leaves "2".
    EXPECT_EQ(losses[0]["life_count"], "2");
    EXPECT_NE(losses[2]["chunkname"], "null");
    EXPECT_GE(Game().GetGameDataParam("REDSTONECOUNT"), 3);
    EXPECT_FALSE(Game().WaterSteramEnabled());

    Game().FinishGame();
    Step(5);
    EXPECT_EQ(Events("minigame_finish").size(), 1u);
}

TEST_F(TrommelPlay, ARunAskedToFinishTwiceInOneFrameFinishesOnce) {
    Start();
    // The third failure already asks for the finish, and the direct call below asks again within
    // the same frame.
    for (int attempt = 0; attempt < 3; ++attempt) Game().AttemptFailed();
    Game().FinishGame();  // Before the result comes, a tick later.
    ASSERT_TRUE(StepUntilState("Results", 2));
    StepSeconds(1);
    EXPECT_EQ(Events("minigame_finish").size(), 1u);
    EXPECT_FALSE(Game().WaterSteramEnabled());
}

TEST_F(TrommelPlay, PauseWhileStonesRollCostsNothing) {
    Start();
    ASSERT_TRUE(StepUntil([] { return !Stones().empty(); }, 5));
    StepSeconds(2);
    // An aim away from the middle, so that a nozzle made anew with a default aim could not pass
    // for the old one.
    Nozzle().PosPercent(0.9f);
    const size_t waveStones = Waves().CurrentChunk().Value()->GetAliveStones().size();
    ExpectPauseCostsNothing();
    // The run comes back with a fresh nozzle that aims where the old one did, and the water on.
    EXPECT_FLOAT_EQ(*NozzleBase::posPercent, 0.9f);
    EXPECT_TRUE(Game().WaterSteramEnabled());
    EXPECT_EQ(Waves().CurrentChunk().Value()->GetAliveStones().size(), waveStones);
    // Either a point or a lost attempt proves that the stones and the water are moving again after
    // the pause.
    EXPECT_TRUE(StepUntil([] { return Game().Score().Value() > 0 || Game().AttemptsLeft().Value() < 3; }, 20));
}

TEST_F(TrommelPlay, TheTotalScoreIsForgottenOnlyByTheFirstChunkGameOfAProgramStart) {
    // Reads the stored total, or a null Json when the key is absent, which is how a forgotten
    // total is told from one of 0.
    const auto total = [this] { return Report()["stored"].value("TrommelGame_total_score", Json()); };
    const auto loseAll = [] {
        for (int attempt = 0; attempt < 3; ++attempt) Game().AttemptFailed();
    };
    Start();
    // Gives the run a score of its own, so that there is a total to store and to lose.
    Game().AddScores(5, nullptr);
    loseAll();
    ASSERT_TRUE(StepUntilState("Results", 2));
    const Json first = total();
    ASSERT_FALSE(first.is_null());
    PlayAgain();
    EXPECT_EQ(total(), first);

    // The tray comes first after this start, so the trommel keeps its total.
    Launch("TrayGame");
    FindComponent<LoadingManager>()->LoadScene("TrommelGame", LoadingViewData::Instant());
    // The state has to leave Init before the total is read, since a reset during start-up would
    // otherwise be missed.
    ASSERT_TRUE(StepUntil([] { return FindComponent<GameManager>() && Status().state != "Init"; }, 10));
    EXPECT_EQ(total(), first);

    // This program start opens the trommel first, and so the total is dropped, while other stored
    // keys stay.
    Launch("TrommelGame");
    EXPECT_TRUE(total().is_null());
    EXPECT_TRUE(Report()["stored"].contains("TrommelGameShowGameRulesCount"));  // The rest was kept.
}

TEST_F(TrommelPlay, RunsStayFlat) {
    Start();
    const auto loseThrice = [] {
        for (int attempt = 0; attempt < 3; ++attempt) Game().AttemptFailed();
    };
    ExpectRunsStayFlat(loseThrice, 400, 10);
}

}  // namespace TrommelGame
