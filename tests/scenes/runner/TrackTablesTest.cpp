/*
 * Checks the runner's data tables in two ways. One launches the game and looks up each theme's
 * obstacle tags, background props and obstacle sounds where the game itself finds them. The other
 * feeds small faulty tables to the reader and compares the whole error message, including the path
 * to the fault.
 */
#include "app/audio/SoundRegistry.h"
#include "scenes/Table.h"
#include "scenes/runner/TrackTables.h"
#include "tests/scenes/runner/RunnerPlaythrough.h"

namespace Zavrik {
namespace {
using namespace testing;
using RunnerData = RunnerPlaythrough;

TEST_F(RunnerData, EveryTagAndSoundResolvesAndNoListIsEmpty) {
    Launch("Zavrik");
    ASSERT_EQ(Track().ThemePoolers().size(), 5u);
    for (const auto& [theme, pooler] : Track().ThemePoolers()) {
        SCOPED_TRACE(pooler->Object().Name());
        // The first check guards the loop against a null pattern. Its ASSERT leaves only the
        // lambda, so the other patterns are still checked. An element may not be harder than the
        // list that holds its pattern.
        const auto expectPlaced = [&](const ObstaclePattern& pattern, Difficulty difficulty) {
            ASSERT_TRUE(pattern && !pattern->patternElements.empty());
            for (const auto& element : pattern->patternElements) {
                EXPECT_TRUE(pooler->TryGetObstaclePool(element.tag)) << element.tag;
                EXPECT_LE(element.difficulty, difficulty) << element.tag;
            }
        };
        using enum Difficulty;
        for (const Difficulty difficulty : {INTRO, EASY, MEDIUM, HARD, INSANE}) {
            EXPECT_GE(pooler->PatternsFor(difficulty).size(), 3u);
            for (const ObstaclePattern& pattern : pooler->PatternsFor(difficulty)) expectPlaced(pattern, difficulty);
        }
        expectPlaced(pooler->transitionPreWallPattern, EASY);
        expectPlaced(pooler->transitionPosWallPattern, EASY);

        EXPECT_FALSE(pooler->backgroundPatterns.empty());
        for (const PatternData& layout : pooler->backgroundPatterns) {
            for (const auto& prop : layout.patternElements)
                EXPECT_TRUE(pooler->TryGetBackgroundPool(prop.tag)) << prop.tag;
        }
        for (const auto& obstacle : pooler->obstacleTemplates.assets) {
            // An obstacle may have no sound; only a key that is set must lead to a clip.
            const std::string key = obstacle->sound.GetValue();
            EXPECT_TRUE(key.empty() || SoundRegistry::FindClip(key)) << key;
        }
    }
}

TEST(RunnerTables, ASlipInAPatternIsReportedWithItsPlace) {
    const std::pair<std::string, std::string> slips[] = {
        {R"({"piece": "Anvil", "at": 9})", "patterns/Intro/2/0/piece: is no kind of piece"},
        {R"({"piece": "Press", "at": 2})", "patterns/Intro/2/0/at: must be a number from 6 to 29"},
        {R"({"piece": "Press"})", "patterns/Intro/2/0: lacks \"at\""},
        {R"({"piece": "Press", "at": 9, "dealy": 1})", "patterns/Intro/2/0: has the unknown \"dealy\""},
        {R"({"piece": "Faller", "at": 9, "fast": true})", "patterns/Intro/2/0: has no fast form"},
        {"", "patterns/Intro/2: must be a list of 1 or more"},
        {"{", "patterns: is not JSON"},
    };
    // Two good patterns come first and the faulty one third, hence the 2 in each path; the 0 is
    // its first element. An empty string makes the third list empty, and a lone brace spoils the
    // JSON as a whole.
    for (const auto& [element, message] : slips) {
        const std::string text =
            fmt::format(R"({{"Intro": [[{0}], [{0}], [{1}]]}})", R"({"piece": "Arc", "at": 9})", element);
        EXPECT_THAT([&] { ReadPatterns(Table::Parse(text, "patterns")); }, ThrowsMessage<TableError>(StrEq(message)));
    }
}

}  // namespace
}  // namespace Zavrik
