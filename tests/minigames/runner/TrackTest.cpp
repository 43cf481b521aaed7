/*
 * Checks how the runner's track is laid out, cleared and reused. Patterns of tagged elements are
 * turned into obstacles by a movie set, either through the track, which places them one after
 * another and drops old ones, or directly through Place. The positions of the active pieces then
 * show what stands, and reused objects are inspected for leftovers of their earlier placement.
 * Templates and pattern lists have to be registered before a pattern that names them is created.
 */
#include "app/audio/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/WorldText.h"
#include "minigames/runner/ObstacleAnimationModifier.h"
#include "minigames/runner/TransitionStageNumberController.h"
#include "tests/minigames/runner/BareRunner.h"

using namespace Zavrik;
using testing::ElementsAre;

namespace {

using Element = ObstaclePatternData::ObstaclePatternElement;

// The default length of 32 equals the spacing of the checkpoints, so such a pattern fills exactly
// one stretch.
ObstaclePattern Pattern(std::vector<Element> elements, float length = 32) {
    return std::make_shared<ObstaclePatternData>(ObstaclePatternData{std::move(elements), length});
}

/// Along the track, of those that are active.
template <class Kind>
std::vector<int> Places() {
    // Rounded and sorted, so the expectations depend neither on small offsets nor on the order in
    // which the pieces are found.
    std::vector<int> places;
    for (const auto& piece : FindComponents<Kind>()) places.push_back(RoundToInt(piece->Object().Position().z));
    std::ranges::sort(places);
    return places;
}

class RunnerTrack : public BareRunner {
protected:
    // Asks the studio for a pattern of one element and returns its obstacle. With a tag that
    // yields nothing, at(0) throws and the test fails right there.
    Ref<ObstacleBase> Place(const std::string& tag, float z, float delay) {
        return studio->CreateObstaclesObjects(*Pattern({{.tag = tag, .delay = delay}}), z, Difficulty::EASY)
            .at(0)
            .As<ObstacleBase>();
    }
};

TEST_F(RunnerTrack, FivePatternsStandAndTheSeventhCheckpointLeadsToANewSet) {
    // The new name lets a checkpoint's tag reveal which set made it. The tag drops the space,
    // hence "Othercheckpoint" below.
    Play([&] { otherSets->checkpointTemplate->Object().SetName("Other checkpoint"); });
    RunTo(5 * PatternLength);
    EXPECT_THAT(Places<Checkpoint>(), ElementsAre(128, 160, 192, 224, 256));
    EXPECT_EQ(game->CurrentTheme(), Theme::STUDIO);

    RunTo(7 * PatternLength);
    // The regular spacing would put a checkpoint at 320, but that stretch leads into the new set,
    // so the list jumps from 288 to 352.
    EXPECT_THAT(Places<Checkpoint>(), ElementsAre(192, 224, 256, 288, 352)) << "the way into a set has no checkpoint";
    EXPECT_EQ(track->VisiblePatterns().back().at(0)->Tag(), "Othercheckpoint");
    // The studio's checkpoints up to 288 came from only six objects, so those left behind are used
    // again.
    EXPECT_EQ(studio->Object().Find("Checkpoint Pool")->ChildCount(), 6);
}

TEST_F(RunnerTrack, EveryThirdSetIsTheStudioAndARoundVisitsAllOthers) {
    ThemeOrder order;
    std::set<std::vector<Theme>> rounds;
    for (int round = 0; round < 5; ++round) {
        std::vector<Theme> sets(6);
        for (Theme& set : sets) set = order.GetNewTheme();
        EXPECT_EQ(sets[2], Theme::STUDIO);
        EXPECT_EQ(sets[5], Theme::STUDIO);
        // Six sets with the studio in two places leave four others. Five different values
        // therefore mean that none of the four came twice.
        EXPECT_EQ(std::set(sets.begin(), sets.end()).size(), 5u);
        rounds.insert(sets);
    }
    // At least two of the five rounds have to differ, or the order would be fixed.
    EXPECT_GT(rounds.size(), 1u);
}

TEST_F(RunnerTrack, ElementsAppearFromTheirOwnDifficultyOn) {
    // The spaces and the number in brackets are dropped, so this template answers to the tag
    // WallBig.
    Open([&] { AddObstacleTemplate(*studio, "Wall Big (3)"); });
    const ObstaclePattern pattern =
        Pattern({{.tag = "WallBig"}, {.tag = "WallBig", .difficulty = Difficulty::HARD}, {.tag = "Unknown"}});
    // The distances sit on both sides of each threshold: nothing at 75, the plain wall from 76,
    // and the HARD one as well from 1426. The farthest distance keeps both, and the unknown tag
    // adds nothing in any case.
    const std::pair<float, std::size_t> cases[] = {{75, 0}, {76, 1}, {1425, 1}, {1426, 2}, {9000, 2}};
    for (const auto& [distance, count] : cases) {
        EXPECT_EQ(studio->CreateObstaclesObjects(*pattern, 0, game->GetCurrentDifficulty(distance)).size(), count)
            << distance;
    }
}

TEST_F(RunnerTrack, ARecentPatternIsRarelyRepeatedAndAnEmptyListAddsNothing) {
    Open([&] {
        // Each pattern has a length of its own, so the distance by which the next position moves
        // tells which one was drawn.
        for (int length = 1; length <= 6; ++length) studio->obstaclePatternsHard.push_back(Pattern({}, length));
    });
    // Two zeros match no length, so the first draws can be compared with "the last two" without
    // counting as repeats.
    std::vector<float> lengths{0, 0};
    int repeats = 0;
    for (int i = 0; i < 300; ++i) {
        const float start = track->NextPatternPosition();
        track->CreateNewPattern(Difficulty::HARD);
        const float length = track->NextPatternPosition() - start;
        repeats += length == lengths.end()[-1] || length == lengths.end()[-2];
        lengths.push_back(length);
    }
    // A blind draw from six misses both of the last two with a chance of 25/36, so 300 draws would
    // repeat about 300 × 11/36 ≈ 92 times.
    EXPECT_LT(repeats, 15) << "blind draws would give about 90";

    // With no pattern listed for this difficulty, the end of the track must stay where it is.
    const float end = track->NextPatternPosition();
    track->CreateNewPattern(Difficulty::INSANE);
    EXPECT_EQ(track->NextPatternPosition(), end);
}

TEST_F(RunnerTrack, StarPowerClearsOnlyPlainScoringObstaclesInRange) {
    Play([&] {
        AddObstacleTemplate(*studio, "Plain");
        AddObstacleTemplate(*studio, "Wall").addScore = false;
        AddObstacleTemplate<Obstacle_Faller>(*studio, "Faller");
        studio->obstaclePatternsHard = {
            Pattern({{"Plain", {0, 0, 5}}, {"Wall", {0, 0, 6}}, {"Faller", {0, 0, 7}}, {"Plain", {0, 0, 14}}})};
        track->explosionEffectTemplate = CreateTemplate("Bang").AddComponent<TemporaryPoolableSceneObject>();
    });
    track->CreateNewPattern(Difficulty::HARD);
    track->DestroyObstaclesInRange(100, 10);
    StepSeconds(0.5);
    // The pattern starts at 96, so its elements stand at 101, 102, 103 and 110. Only the plain one
    // at 101 goes. The wall gives no score, the faller is of another kind, and the last one is too
    // far away.
    EXPECT_THAT(Places<ObstacleBase>(), ElementsAre(102, 103, 110));
    EXPECT_THAT(Places<TemporaryPoolableSceneObject>(), ElementsAre(101));

    // Takes a plain obstacle again after one was cleared, while the pattern that the cleared one
    // belonged to still stands. Five more patterns then push the old one out.
    const Ref<ObstacleBase> reused = Place("Plain", 999, 0);
    for (int i = 0; i < 5; ++i) track->CreateNewPattern(Difficulty::EASY);
    StepSeconds(5);
    EXPECT_THAT(Places<ObstacleBase>(), ElementsAre(999)) << "its old pattern must not take it along";
    EXPECT_TRUE(Places<TemporaryPoolableSceneObject>().empty());
}

TEST_F(RunnerTrack, ARecycledObstacleTakesNothingIntoItsNextPlacement) {
    const std::string loop = SoundsEnum::zavrik_Obstacles_Helicopter;
    Play([&] {
        ObstacleBase& press = AddObstacleTemplate(*studio, "Press");
        press.speed = 2;
        press.sound = loop;
        press.scoreTrigger = press.Object().AddChild("Score").AddComponent<BoxCollider>();
        press.animationModifier = press.Object().AddChild("Head").AddComponent<ObstacleAnimationModifier>();
        press.animationModifier->modifyingLayer = LayerName::Crusher;
    });
    const Ref<ObstacleBase> press = Place("Press", 10, 0.5f);
    // These three lines leave the obstacle with a running loop, a changed layer and a switched-off
    // score trigger, all of which the next placement has to undo.
    press->animationModifier->StartLoopSound();
    press->animationModifier->ChangeLayer();
    press->scoreTrigger->Object().SetActive(false);
    EXPECT_TRUE(SoundManager::Instance()->GetPlayingLoopedAudioSource(loop));
    EXPECT_EQ(press->animationModifier->Object().Layer(), LayerOf(LayerName::Crusher));

    press->Recycle();
    // The rest proves something only if the same object comes back, so a different one ends the
    // test.
    ASSERT_EQ(Place("Press", 50, 1.5f), press);
    // 1.4 seconds is past the old delay of 0.5 but short of the new 1.5. The animator must still
    // stand, and the next 0.2 seconds carry it over.
    StepSeconds(1.4);
    EXPECT_FALSE(SoundManager::Instance()->GetPlayingLoopedAudioSource(loop));
    EXPECT_EQ(press->animationModifier->Object().Layer(), 0);
    EXPECT_TRUE(press->scoreTrigger->IsActiveAndEnabled());
    EXPECT_EQ(press->animator->speed, 0);
    StepSeconds(0.2);
    EXPECT_EQ(press->animator->speed, 2);

    press->StartLoopSound();
    EXPECT_FALSE(SoundManager::Instance()->GetPlayingLoopedAudioSource(loop)) << "too far to hear";
}

TEST_F(RunnerTrack, AFallerWaitsForTheGooseOnceInEachPlacement) {
    Play([&] {
        AddObstacleTemplate<Obstacle_Faller>(*studio, "Faller").Object().AddComponent<BoxCollider>().isTrigger = true;
    });
    // Puts the goose at z for half a second and returns how far the faller's animation has come,
    // in lengths of its clip.
    const auto progressAfterVisit = [&](const ObstacleBase& faller, float z) {
        goose->Object().SetPosition({0, 0, z});
        StepSeconds(0.5);
        return faller.animator->CurrentState().normalizedTime;
    };
    const Ref<ObstacleBase> faller = Place("Faller", 10, 0);
    EXPECT_EQ(progressAfterVisit(*faller, 5), 0);
    EXPECT_NEAR(progressAfterVisit(*faller, 10), 0.5, 0.05);
    progressAfterVisit(*faller, 5);
    // The second visit does not restart the fall: 0.5 from the first visit, 0.5 while the goose
    // was away and 0.5 now make 1.5.
    EXPECT_NEAR(progressAfterVisit(*faller, 10), 1.5, 0.05);

    faller->Recycle();
    // Once recycled it waits again, so a first visit in the new place shows 0.5 and not a
    // continued count.
    EXPECT_NEAR(progressAfterVisit(*Place("Faller", 20, 0), 20), 0.5, 0.05);
}

TEST_F(RunnerTrack, AReusedWallShowsThePresentStage) {
    Play([&] {
        SceneObject& wall = AddObstacleTemplate(*studio, "Wall").Object();
        for (const bool isExit : {true, false}) {
            auto& sign = wall.AddChild("Sign").AddComponent<TransitionStageNumberController>();
            sign._isExit = isExit;
            sign._studioNumber = sign.Object().AddComponent<WorldText>();
        }
    });
    const Ref<ObstacleBase> wall = Place("Wall", 50, 0);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"01", "02"}));
    wall->Recycle();
    // The set changes while the wall is out of use, so its signs have to be refreshed on placement
    // and not just when they are first created.
    game->OnChangeMovieSet();
    Place("Wall", 90, 0);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"02", "03"}));
}

TEST_F(RunnerTrack, APatternIsRecordedFromASceneAndRetaggedForAnotherSet) {
    const auto addCube = [](const std::string& name, float z) -> Ref<ObstacleBase> {
        auto mesh = std::make_shared<Mesh>(Mesh{.vertices = {Vec3(-0.5f), Vec3(0.5f)}});
        // The recorded length is taken from the extent of the objects, and the bounds do not
        // follow from the vertices by themselves.
        mesh->RecalculateBounds();
        SceneObject& object = CreateObject(name, {0, 0, z});
        object.AddComponent<MeshRenderer>().mesh = mesh;
        return object.AddComponent<ObstacleBase>();
    };
    const auto recorded = ObstaclePatternData::CreatePattern({addCube("Studio Lamp (1)", -2.5f), addCube("Fan", 4.5f)});
    // Each cube reaches 0.5 to either side of its centre, so the outermost faces lie at -3 and 5,
    // and √34 is about 5.83.
    EXPECT_NEAR(recorded.pathLength, std::hypot(3, 5), 0.001);

    const auto converted = ObstaclePatternData::ConvertToTheme(recorded, "Kitchen");
    // The name of the new set replaces "Studio" in front, and the space and the number in brackets
    // are gone.
    EXPECT_EQ(converted.patternElements.at(0).tag, "KitchenLamp");
    EXPECT_EQ(converted.patternElements.at(1).position.z, 4.5f);
    EXPECT_EQ(converted.pathLength, 5);
}

}  // namespace
