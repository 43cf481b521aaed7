/*
 * Plays the runner from start to results and checks that a careful player gets through, that
 * hazards cost one take each, and that pauses and star power behave. Control of the goose passes
 * between the bot, a reckless player and nobody; the fixture's helpers keep track of who has the
 * finger. PlayTo turns the bot on when needed, and TakeFingerBack must come before a stretch where
 * the goose is to be left alone. The parameterised cases lay chosen patterns or single hazards on
 * the track instead of the drawn ones.
 */
#include <set>

#include "scenes/runner/sets/FilmSet.h"
#include "tests/scenes/runner/RunnerPlaythrough.h"

namespace Zavrik {
namespace {
using namespace testing;

/// Never stops for a hazard, but presses anew whenever the goose stands.
class RecklessPlayer : public TestPlayer {
public:
    // Presses if the finger is up and keeps it down while the goose runs. If the goose stands
    // although the finger is down, the finger lifts for one call and presses again on the next.
    void Play(Finger& finger) override {
        finger.Hold(!finger.IsDown() || (*ZavrikMinigameInstance::instance)->playerController->IsRunning());
    }
};

class RunnerPlay : public RunnerPlaythrough {
protected:
    // Uses EXPECT for the wait, so that the finger is taken back even when the 120 seconds run
    // out.
    void RunBlindlyUntil(const std::function<bool()>& done) {
        driver->SetPlayer(std::make_unique<RecklessPlayer>());
        EXPECT_TRUE(StepUntil(done, 120));
        TakeFingerBack();
    }

    void LoseTheRun() {
        RunBlindlyUntil([] { return Status().attempts == 0; });
    }

    // Clearing the flag is what lets the next PlayTo switch the bot on again; without it the goose
    // would stand until the time limit.
    void TakeFingerBack() {
        _isBotPlaying = false;
        driver->SetBot(false);
        driver->SetPlayer(nullptr);
        driver->finger.Hold(false);
        Step(2);
    }

    /// Whether the test player gets there without a hit.
    bool PlayTo(float z) {
        // The bot is switched on only by the first of several calls in a row, so it plays on
        // undisturbed from one goal to the next.
        if (!std::exchange(_isBotPlaying, true)) driver->SetBot(true);
        // The limit grows with the distance: 30 seconds plus half a second per unit, so 80 seconds
        // for the first 100. A hit ends the wait as well, and the return value tells it from an
        // arrival.
        const bool ended = StepUntil([z] { return GooseZ() >= z || Goose().IsHit(); }, 30 + (z - GooseZ()) / 2);
        return ended && !Goose().IsHit();
    }

    /// From now on every set lays this pattern of the studio's.
    static void LayOnly(const ObstaclePatternData& pattern) {
        // The pattern is converted for each theme by the name of its pooler's object, and elements
        // from harder lists are marked INTRO to match the lists they go into. Both lists then hold
        // this one pattern, so a draw from either can give nothing else. Pieces already on the
        // track stay.
        for (const auto& [theme, pooler] : Track().ThemePoolers()) {
            ObstaclePatternData themed = ObstaclePatternData::ConvertToTheme(pattern, pooler->Object().Name());
            for (auto& element : themed.patternElements) element.difficulty = Difficulty::INTRO;
            pooler->obstaclePatternsIntro =
                pooler->obstaclePatternsEasy = {std::make_shared<const ObstaclePatternData>(themed)};
        }
    }

private:
    bool _isBotPlaying = false;
};

TEST_F(RunnerPlay, ACarefulPlayerGetsThroughAllFiveSetsToTheHardestPatterns) {
    StartRun("Zavrik");
    std::set<Theme> sets;
    // Stops at each 100 units for a picture and a note of the theme, 22 times in all. A set
    // shorter than that spacing could be missed by the count.
    for (float z = 100; z <= 2200; z += 100) {
        ASSERT_TRUE(PlayTo(z)) << "stopped at " << GooseZ();
        sets.insert(Game().CurrentTheme());
        Shot(fmt::format("runner-{:04.0f}", z));
    }
    EXPECT_EQ(sets.size(), 5u);
    EXPECT_EQ(Status().attempts, 3);
    EXPECT_GT(Status().score, 2200);
    EXPECT_EQ(Events("minigame_level_finish").size(), 8u);
}

class RunnerPatterns : public RunnerPlay, public WithParamInterface<Difficulty> {};

TEST_P(RunnerPatterns, EachIsPassedFromAStandstill) {
    StartRun("Zavrik");
    // The largest possible count keeps the run from using up a theme's share of patterns while
    // they are tried one after the other.
    Game().patternsPerTheme = std::numeric_limits<int>::max();
    const std::vector<ObstaclePattern> patterns = Track().studioPooler->PatternsFor(GetParam());
    Step(5);  // The first checkpoint lays a fourth pattern.
    const float first = Track().NextPatternPosition();

    // Each checkpoint lays the pattern that starts three further on.
    for (float z = SetLength; z <= first + SetLength * static_cast<float>(patterns.size()); z += SetLength) {
        // Counts how many patterns have been laid since the first position, which is the index of
        // the one to lay next: two set lengths further on gives pattern 2. Rounding absorbs small
        // float errors, and the remainder wraps around after the last pattern, when the goose
        // still has to pass those already laid.
        const auto laid = static_cast<std::size_t>(RoundToInt((Track().NextPatternPosition() - first) / SetLength));
        LayOnly(*patterns[laid % patterns.size()]);
        ASSERT_TRUE(PlayTo(z)) << "in pattern " << (z - first) / SetLength - 1 << ", at "
                               << std::fmod(GooseZ(), SetLength);
        // The goose comes to rest here, so that each pattern is entered from a standstill and not
        // at the speed of the one before.
        TakeFingerBack();
        StepSeconds(0.3);
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, RunnerPatterns,
                         Values(Difficulty::INTRO, Difficulty::EASY, Difficulty::MEDIUM, Difficulty::HARD,
                                Difficulty::INSANE),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

// The hazard is both the end of the piece's tag, as in StudioPress, and the name of the case, so
// it may hold only letters and digits. The sound need only be part of what the report lists.
struct Death {
    const char* hazard;
    const char* sound;
};

class RunnerDeaths : public RunnerPlay, public WithParamInterface<Death> {};

TEST_P(RunnerDeaths, StandingInAHazardCostsOneTakeAndLeadsBackToTheCheckpoint) {
    StartRun("Zavrik");
    const std::string tag = std::string("Studio") + GetParam().hazard;
    const ObstaclePatternData pattern{.patternElements = {{.tag = tag}}};
    // A faller's trigger lies ahead of it, so the goose visits that on its way.
    constexpr float Place = 9;
    // Recycles the obstacles that the run laid by itself, so that no other hazard can hit the
    // goose first. Pieces without an ObstacleBase stay where they are.
    for (const Pieces& laid : Track().VisiblePatterns()) {
        for (const auto& piece : laid) {
            if (piece->Object().GetComponent<ObstacleBase>()) piece->Recycle();
        }
    }
    Track().studioPooler->CreateObstaclesObjects(pattern, Place, Difficulty::EASY);
    // Puts the goose at 2 and then at 9, with four steps at each place so that the triggers there
    // can notice it.
    for (const float z : {Place - 7, Place}) {
        Goose().Object().SetPosition({0, 0, z});
        Step(4);
    }

    ASSERT_TRUE(StepUntil([] { return Goose().IsHit(); }, 6));
    EXPECT_THAT(Report()["sounds"].dump(), HasSubstr(GetParam().sound));
    // The pictures show the death about 0.27, 0.54 and 0.81 seconds after the hit.
    for (int picture = 0; picture < 3; ++picture) {
        StepSeconds(0.27);
        Shot(fmt::format("death-{}-{}", GetParam().hazard, picture));
    }
    // Both conditions are needed: after the hit is over, the goose may still be on its way back
    // under the autopilot.
    ASSERT_TRUE(StepUntil([] { return !Goose().IsHit() && !Goose().IsAutoPilot(); }, 5));
    EXPECT_EQ(Status().attempts, 2);
    EXPECT_NEAR(GooseZ(), 0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Hazards, RunnerDeaths,
                         Values(Death{"Swinger", "Goose_Hit"}, Death{"Crosser", "Goose_Hit"},
                                Death{"Bollards", "Goose_Hit"}, Death{"Press", "Slap"}, Death{"Faller", "Slap"},
                                Death{"Blade", "Slice2"}, Death{"Arc", "Electrocute"}),
                         [](const auto& info) { return info.param.hazard; });

TEST_F(RunnerPlay, APlayerWhoNeverStopsLosesAllThreeTakesWithinTwoMinutes) {
    // Each seed starts a new run, so the result does not hang on one lucky or unlucky draw of
    // patterns.
    for (const uint64_t seed : {1, 2, 3}) {
        StartRun("Zavrik", seed);
        LoseTheRun();
        EXPECT_TRUE(StepUntilState("Results", 1)) << "with seed " << seed;
    }
}

TEST_F(RunnerPlay, APauseCostsNothingAndOneDuringADeathCostsOneTake) {
    StartRun("Zavrik");
    ASSERT_TRUE(PlayTo(3));
    TakeFingerBack();
    // Read after the finger is back, when the goose is no longer driven on and should stay near
    // this place.
    const float z = GooseZ();
    ExpectPauseCostsNothing();
    EXPECT_NEAR(GooseZ(), z, 0.2);

    RunBlindlyUntil([] { return Goose().IsHit(); });
    // Pauses while the goose is still hit, then allows six seconds for the death to finish. Two
    // attempts left means that the resume did not charge for it a second time.
    PauseFor(3);
    StepSeconds(6);
    EXPECT_EQ(Status().attempts, 2);
    EXPECT_TRUE(PlayTo(GooseZ() + SetLength));
}

TEST_F(RunnerPlay, StarPowerCarriesTheGooseThroughEverything) {
    StartRun("Zavrik");
    ASSERT_TRUE(PlayTo(1));
    // With nobody at the finger, the distance covered below comes from the star power alone.
    TakeFingerBack();
    Game().OnInvulnerabilityToggle(true, 0);
    EXPECT_TRUE(StepUntil([] { return GooseZ() > 2 * SetLength; }, 15)) << GooseZ();
    Shot("star-power");
    EXPECT_TRUE(StepUntil([] { return GooseZ() > 10 * SetLength; }, 24)) << GooseZ();
    Game().OnInvulnerabilityToggle(false, 0);
    EXPECT_EQ(Status().attempts, 3);
}

TEST_F(RunnerPlay, RunAfterRunLeavesNothingBehind) {
    // The pools grow to fit the first four patterns, which are drawn by chance.
    constexpr int SpareObjects = 100;
    StartRun("Zavrik");
    ExpectRunsStayFlat([this] { LoseTheRun(); }, SpareObjects);
}

}  // namespace
}  // namespace Zavrik
