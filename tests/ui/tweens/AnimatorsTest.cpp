/*
 * Lets time run over picture sequences, bent text, scrolling textures and rotating objects, and
 * compares the result with values worked out by hand. Sequences are read through the width of the
 * texture on show, the bend through the height of the first letter's first vertex. Speeds and
 * times are chosen so that wrapping, holding, pausing and a stopped game clock each give a
 * different number.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "ui/tweens/ImageSequence.h"
#include "ui/tweens/TextCurveAnimator.h"
#include "ui/widgets/SmallAnimators.h"

using namespace Vex::ImageSequencer;

namespace {

using AnimatorsTest = EngineTest;

/// Frame n is a texture n + 1 pixels wide.
ImageSequenceComponent& TenFramesInOneSecond(bool looping) {
    ImageSequenceData data{.frameRate = 10, .looping = looping};
    for (int width = 1; width <= 10; ++width) data.textures.push_back(std::make_shared<Texture>(width, 1));
    SceneObject& object = CreateObject("Sequence");
    auto& sequence = object.AddComponent<ImageSequenceComponent>();
    sequence._rawImage = object.AddComponent<RawImage>();
    // Init gets its own copy of the data, so two sequences made by this helper share textures but
    // no settings.
    sequence.Init(std::make_shared<ImageSequenceData>(data));
    sequence.Play();
    return sequence;
}

int FrameOf(const ImageSequenceComponent& sequence) { return sequence._rawImage->texture->Width() - 1; }

TEST_F(AnimatorsTest, SequencesLoopHoldPauseAndRestart) {
    auto& once = TenFramesInOneSecond(false);
    auto& looping = TenFramesInOneSecond(true);
    // At ten frames a second 1.25 seconds reach frame 12: the plain sequence holds its last frame,
    // 9, and the looping one wraps to 2.
    StepSeconds(1.25);
    EXPECT_EQ(FrameOf(once), 9);
    EXPECT_EQ(FrameOf(looping), 2);

    // The half second of pause would be worth five frames, but the looping sequence goes on from 2
    // to 3. Play(true) starts the finished one again from frame 0.
    looping.Pause();
    StepSeconds(0.5);
    looping.Play();
    once.Play(true);
    StepSeconds(0.15);
    EXPECT_EQ(FrameOf(looping), 3);
    EXPECT_EQ(FrameOf(once), 1);
}

TEST_F(AnimatorsTest, ABendIsLaidOnFreshLettersEachFrameAndTravels) {
    SceneObject& object = CreateObject("Text");
    auto& text = object.AddComponent<Text>();
    text.SetText("I I");
    const auto height = [&] { return text.Vertices()[0].position.y; };
    const float rest = height();
    auto& bend = object.AddComponent<TextCurveAnimator>();
    bend.VertexCurve = Curve::Constant(7);
    // Several frames on purpose: a bend added to letters already bent would lift them by 21
    // instead of 7.
    Step(3);
    EXPECT_NEAR(height(), rest + 7, 1e-3);

    bend.Stop();
    // The curve rises 10 for each unit along it, so a height gain of 10 in one second means that
    // the bend travels one unit per second.
    bend.VertexCurve = {{0, 0}, {10, 100}};
    bend._tangentAngleBias = 0;
    bend.Play();
    Step();
    const float atStart = height();
    StepSeconds(1);
    EXPECT_NEAR(height(), atStart + 10, 0.01);
}

TEST_F(AnimatorsTest, ScrollingWrapsAndOnlyTheRotatorIgnoresTheTimeScale) {
    SceneObject& object = CreateObject("Object");
    const auto& renderer = object.AddComponent<MeshRenderer>();
    // One second at 150 wraps to 50. The second at time scale 0 adds nothing here, while the
    // rotator turns 30 degrees in both seconds and ends at 60.
    object.AddComponent<UVAnimator>().uvSpeed = {150, 0};
    object.AddComponent<Rotator>()._axis = {0, 30, 0};
    StepSeconds(1);
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_NEAR(renderer.values.GetVector("_MainTex_ST").z, 50, 0.01);
    EXPECT_NEAR(object.EulerAngles().y, 60, 0.01);
}

}  // namespace
