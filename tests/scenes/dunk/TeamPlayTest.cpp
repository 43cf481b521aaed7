/*
 * Puts the pieces of a team game into the dunk court, which brings one player of its own, and
 * checks how they keep score, hand out places, follow and animate. The tests add bare characters,
 * a register, a zone or a tail segment around that player and then call the components' methods
 * directly. PlayersAggregator::instance is the state they share: zones score through it, and the
 * register test replaces it. The helpers that fill lists do so on an inactive object, so that the
 * component starts with its data in place.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "minigames/dunk/PlayersAggregator.h"
#include "minigames/dunk/TailPartController.h"
#include "minigames/dunk/TeamZoneController.h"
#include "platform/haptics/StandInHaptics.h"
#include "tests/scenes/dunk/DunkPlaythrough.h"

namespace Dunk {
namespace {
using namespace testing;

/// The pieces of the team game, beside the one player of the dunk court.
class TeamPlay : public DunkPlaythrough {
protected:
    void SetUp() override { StartRun("DunkMaster"); }

    /// Another character, which takes no touches.
    static PlayerController& AddCharacter(const std::string& name) {
        // The height equals the radius, which sets the character's middle one radius above the
        // floor.
        SceneObject& object = CreateObject(name, {8, BallerRadiusForTests, 8});
        object.AddComponent<PhysicsBody>();
        return object.AddComponent<PlayerController>();
    }

    /// A register made after the scene's own has gone.
    static PlayersAggregator& NewRegister(std::vector<::Ref<PlayerController>> characters) {
        // The instance has to be empty first, because a register that finds another one in place
        // removes itself, as the spare one in the first test does.
        PlayersAggregator::instance = nullptr;
        SceneObject& object = CreateObject("Register");
        // The object stays off until the characters are in the list, since the register builds its
        // data from them; a character's id is its position in that list.
        object.SetActive(false);
        auto& players = object.AddComponent<PlayersAggregator>();
        players.playerControllers = std::move(characters);
        object.SetActive(true);
        return players;
    }

    static TeamZoneController& AddZone(int points) {
        SceneObject& object = CreateObject("Zone", {5, 0, 5});
        // Held inactive for the same reason as the register: the points must be there when the
        // zone starts.
        object.SetActive(false);
        auto& zone = object.AddComponent<TeamZoneController>();
        for (int point = 0; point < points; ++point)
            zone.playersPoints.push_back(object.AddChild("Point", {static_cast<float>(point), 0, 0}));
        object.SetActive(true);
        return zone;
    }

    // Serves both as the height of added characters and as the height of the player's middle in
    // the tail test.
    static constexpr float BallerRadiusForTests = 0.6f;
};

TEST_F(TeamPlay, TheRegisterNamesEveryoneYouAndKnowsTheMainPlayer) {
    PlayerController& first = AddCharacter("First");
    PlayerController& second = AddCharacter("Second");
    // The player goes in second, so a register that simply took the first entry as the main player
    // would fail.
    PlayersAggregator& players = NewRegister({first, Player(), second});
    ASSERT_EQ(players.PlayersData().size(), 3u);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(players.PlayersData()[index]->playerName, "You");
        EXPECT_EQ(players.PlayersData()[index]->playerId, index);
    }
    EXPECT_EQ(&*players.MainPlayer(), &Player());
    EXPECT_EQ(players.MainPlayerData(), players.GetPlayerData(Player()));
    EXPECT_EQ(players.GetPlayerData(second)->playerId, 2);
    EXPECT_EQ(players.GetPlayerData(7), nullptr);

    // The count is taken, not assumed to be one: NewRegister resets the instance but does not
    // itself remove the scene's own register.
    const std::size_t registers = FindComponents<PlayersAggregator>().size();
    CreateObject("Spare").AddComponent<PlayersAggregator>();
    Step(1);
    EXPECT_EQ(FindComponents<PlayersAggregator>().size(), registers) << "a second register removes itself";
    EXPECT_EQ(&**PlayersAggregator::instance, &players);
}

TEST_F(TeamPlay, WinnerAndLooserSortByScoreAndKeepTheOrderOfEqualScores) {
    PlayerController& first = AddCharacter("First");
    PlayerController& second = AddCharacter("Second");
    PlayersAggregator& players = NewRegister({first, second, Player()});
    players.GetPlayerData(first)->score = 2;
    players.GetPlayerData(second)->score = 2;
    EXPECT_EQ(&*players.Winner(), &first);
    EXPECT_EQ(&*players.Looser(), &Player());

    // The scores are now 2, 2 and 3. Sorted downwards with ties in list order, that gives the
    // player, first, second, so the looser is the later of the two equals.
    players.GetPlayerData(Player())->score = 3;
    EXPECT_EQ(&*players.Winner(), &Player());
    EXPECT_EQ(&*players.Looser(), &second);

    players.KickPlayer(second);
    Step(1);
    EXPECT_EQ(players.PlayersData().size(), 2u);
    ASSERT_EQ(players.KickedPlayersData().size(), 1u);
    EXPECT_EQ(players.KickedPlayersData()[0]->playerId, 1);
    // The kicked character leaves an empty entry and the list does not close up; otherwise index 1
    // would now hold the player.
    EXPECT_FALSE(players.playerControllers[1]);
}

TEST_F(TeamPlay, AZoneScoresForTheRunAndThePlayerOnlyOnceTheGameHasStarted) {
    // The zone needs no points here, as the test calls its trigger by hand and asks for no place.
    TeamZoneController& zone = AddZone(0);
    Collider& character = *Player().GetComponent<Collider>();
    const std::shared_ptr<PlayerData> data = PlayersAggregator::instance->MainPlayerData();

    Game().isGameStarted = false;
    zone.OnTriggerEnter(character);
    Step(1);
    EXPECT_EQ(Status().score, 0);
    EXPECT_EQ(data->score, 0);

    Game().isGameStarted = true;
    zone.OnTriggerEnter(character);
    zone.OnTriggerEnter(character);
    Step(1);
    // Two entries in one step make 2, so a repeat by the same character counts again. The entry
    // made before the start was dropped and not saved up, or this would be 3.
    EXPECT_EQ(Status().score, 2);
    EXPECT_EQ(data->score, 2);

    // A collider of the court is no player.
    zone.OnTriggerEnter(HoopTrigger(DunkLayers::ScoreTrigger));
    EXPECT_EQ(data->score, 2);
}

TEST_F(TeamPlay, AZoneHandsOutEachFreePointOnceAndThenItsOwnPosition) {
    TeamZoneController& zone = AddZone(3);
    Step(1);
    std::vector<float> handed;
    for (int draw = 0; draw < 4; ++draw) handed.push_back(zone.GetFreePoint().x);
    // The zone stands at x = 5 and its points at 0, 1 and 2 within it, which gives 5, 6 and 7 in
    // the world. The order of the draws is left open; only the absence of repeats matters.
    EXPECT_THAT(std::vector(handed.begin(), handed.begin() + 3), UnorderedElementsAre(5, 6, 7));
    EXPECT_EQ(handed[3], 5) << "with none left, the zone's own place";
}

TEST_F(TeamPlay, ATailSegmentTrailsItsHeadAndPopsOffOnlyWhenValid) {
    auto haptics = std::make_shared<StandInHaptics>();
    IHaptics::Install(haptics);
    SceneObject& segment = CreateObject("Tail", Player().Object().Position() + Vec3(1.5f, 0, 0));
    // Without gravity the segment keeps its starting height, so the distances worked out below
    // hold.
    segment.AddComponent<PhysicsBody>().useGravity = false;
    auto& tail = segment.AddComponent<TailPartController>();
    tail.head = Player();
    Step(1);
    // The segment is measured from the floor under it to the head's middle, 0.6 up.
    const float away = glm::length(Vec3(1.5f, BallerRadiusForTests, 0));
    // The speed grows with the gap beyond the offset: none at exactly one offset, moveSpeed at
    // two. Here away is the root of 1.5² + 0.6², about 1.62.
    EXPECT_NEAR(tail.curMoveSpeed, tail.moveSpeed * (away - tail.offset) / tail.offset, 0.2f);
    // The direction is scaled to length one before its height is dropped: x is -1.5 / 1.62, about
    // -0.93, and not the -1 that a purely level direction would have.
    EXPECT_NEAR(tail.moveDirection.x, -1.5f / away, 0.02f);
    EXPECT_EQ(tail.moveDirection.y, 0);

    // The same call and the same wait as further down, with only isValid differing, so that flag
    // alone decides whether the segment goes.
    tail.OnRemoved(3, true);
    StepSeconds(0.7);
    EXPECT_TRUE(segment.ActiveInHierarchy()) << "an invalid segment stays";

    tail.isValid = true;
    tail.OnRemoved(3, true);
    // The reference turns false once its object is destroyed, so it can be asked after the segment
    // is gone, when the plain reference may no longer be used.
    const ::Ref<SceneObject> kept(&segment);
    StepSeconds(0.7);
    EXPECT_FALSE(kept);
    EXPECT_EQ(haptics->lastPulse, HapticPulse::MediumImpact);
}

TEST_F(TeamPlay, AScoreTextShowsItsSignAndColour) {
    SceneObject& text = CreateTemplate("ScoreText");
    text.AddComponent<WorldText>();
    Player().scoreTextTemplate = text;
    Player().scoreGotColor = Color::Hex(0x00FF00);
    Player().scoreLostColor = Color::Hex(0xFF0000);
    // Only a score above zero counts as won. Zero falls on the lost side, with a minus and the
    // lost colour, hence "-0".
    const struct {
        int score;
        const char* shown;
        Color color;
    } cases[] = {{5, "+5", Color::Hex(0x00FF00)}, {0, "-0", Color::Hex(0xFF0000)}, {-3, "-3", Color::Hex(0xFF0000)}};
    for (const auto& [score, shown, color] : cases) {
        Player().CreateScoreText(score);
        const std::vector<::Ref<Text>> texts = Game().Object().GetComponentsInChildren<Text>();
        ASSERT_FALSE(texts.empty());
        // The texts of earlier cases may still hang under the game, so the last one found is taken
        // as the newest.
        EXPECT_EQ(texts.back()->GetText(), shown);
        EXPECT_EQ(texts.back()->GetColor(), color);
    }
}

TEST_F(TeamPlay, TheCharacterDrawsItsTailLengthAndSwellsOnceAtATime) {
    // Each pickup draws the threshold again, so repeated draws give a value outside 5 to 10 a
    // chance to show up; both ends are allowed.
    for (int draw = 0; draw < 20; ++draw) {
        Player().SwitchToState(PlayerController::State::S_Pickup);
        EXPECT_THAT(Player().maxTailThreshold, AllOf(Ge(5), Le(10)));
    }
    Player().SwitchToState(PlayerController::State::S_Score);
    EXPECT_EQ(Player().state, PlayerController::State::S_Score);

    SceneObject& look = Player().playerRenderer->Object();
    Player().PlayAddPartAnimation();
    StepSeconds(0.1);
    const Vec3 swollen = look.LocalScale();
    // The second call comes while the look is still swollen. If it took that size as its base, the
    // look would not come back to exactly 1.
    Player().PlayAddPartAnimation();
    StepSeconds(0.6);
    EXPECT_NE(swollen, Vec3(1));
    EXPECT_EQ(look.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Dunk
