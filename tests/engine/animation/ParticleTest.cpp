/*
 * Tests particle systems over time and the painter that turns one particle into triangles. Systems
 * are added under the fixture's effect object, stepped or simulated, and then judged by their
 * particle counts, positions and whether the effect is still alive. Playing a system also plays
 * the systems below it, so an effect lives as long as its slowest child. The painter is called
 * directly with made-up particles.
 */
#include "engine/graphics/TriangleList.h"
#include "engine/graphics/View.h"
#include "engine/particles/ParticlePainter.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/engine/animation/VectorMatchers.h"
#include "tests/support/EngineTest.h"

namespace {

class ParticleTest : public EngineTest {
protected:
    SceneObject& effect = CreateObject("Effect");
};

TEST_F(ParticleTest, ABurstPlaysWithItsChildrenAndIsAliveUntilTheLastParticleDies) {
    auto& flash = AddParticles(effect, "Flash", {.duration = 0.1f, .loop = false, .playOnEnable = false, .burst = 3});
    auto& smoke = AddParticles(flash.Object(), "Smoke",
                               {.loop = false, .playOnEnable = false, .delay = 0.5f, .burst = 5, .lifetime = 2});
    Step(5);
    EXPECT_FALSE(flash.IsEffectAlive());

    flash.Play();
    // Fifteen steps are a quarter second: the flash has burst, while the smoke still waits out its
    // delay of half a second.
    Step(15);
    EXPECT_EQ(flash.ParticleCount(), 3);
    EXPECT_EQ(smoke.ParticleCount(), 0);
    // At 2.25 seconds the flash has no particles left, but the smoke, born at 0.5 with a life of
    // 2, lasts until 2.5 and keeps the effect alive.
    StepSeconds(2);
    EXPECT_EQ(flash.ParticleCount(), 0);
    EXPECT_TRUE(flash.IsEffectAlive());
    StepSeconds(0.5);
    EXPECT_FALSE(flash.IsEffectAlive());
}

TEST_F(ParticleTest, AOneShotBurstsAgainWhenPlayedAgainButALoopCarriesOn) {
    for (const bool loop : {false, true}) {
        auto& sparks = AddParticles(effect, "Sparks", {.loop = loop, .burst = 4});
        Step();
        sparks.Play();
        Step();
        // The one-shot adds a second burst to the first, 4 + 4. The loop is already playing, so
        // Play changes nothing.
        EXPECT_EQ(sparks.ParticleCount(), loop ? 4 : 8);
    }
}

TEST_F(ParticleTest, AStreamObeysItsSwitchesAndItsLimit) {
    auto& stream = AddParticles(effect, "Stream", {.maxParticles = 25, .rate = 10, .lifetime = 100});
    // At 10 per second, 1.05 seconds give 10 whole particles. The lifetime of 100 keeps them from
    // dying, so the count shows what was emitted.
    stream.Simulate(1.05f);
    EXPECT_EQ(stream.ParticleCount(), 10);

    stream.emissionEnabled = false;
    StepSeconds(1);
    EXPECT_EQ(stream.ParticleCount(), 10);
    stream.emissionEnabled = true;
    StepSeconds(3);
    // Three seconds would add 30 to the 10 present, but the limit holds the count at 25.
    EXPECT_EQ(stream.ParticleCount(), 25);
    EXPECT_EQ(Instantiate(stream).ParticleCount(), 0);

    // Both calls are needed for an immediate end, since particles with a life of 100 would
    // otherwise keep the effect alive.
    stream.Stop();
    stream.Clear();
    StepSeconds(1);
    EXPECT_FALSE(stream.IsEffectAlive());
    effect.SetActive(false);
    // Switching the object back on starts the stream again in spite of the earlier Stop.
    effect.SetActive(true);
    EXPECT_TRUE(stream.IsPlaying());
}

TEST_F(ParticleTest, AFastJetIsEvenlySpacedInTheWorldAndKeepsWhatIsWrittenToIt) {
    effect.SetPosition({5, 0, 0}).SetEulerAngles({0, 90, 0});
    auto& jet =
        AddParticles(effect, "Jet",
                     {.worldSpace = true, .rate = 200, .shape = EmitterShape::Cone(0, 0, Axis::Forward), .speed = 60});
    Step(10);
    ASSERT_GT(jet.ParticleCount(), 30);
    for (int index = 0; Particle & particle : jet.Particles()) {
        const float walked = (particle.startLifetime - particle.remainingLifetime) * 60;
        // Ten steps at speed 60 cover 10 units, and 200 particles a second are 60 / 200 = 0.3
        // apart. More than three are born per frame, so each must be placed by its own moment of
        // birth, not at the frame's start.
        EXPECT_NEAR(walked, 10 - 0.3f * static_cast<float>(++index), 0.01f);
        EXPECT_THAT(particle.position, IsAbout({5 + walked, 0, 0}));
        particle.position.y = 2;
    }

    // Particles in world space must not follow the emitter, so the height of 2 written above
    // survives the move.
    effect.SetPosition({0, -9, 0});
    Step();
    EXPECT_NEAR(jet.Particles().front().position.y, 2, 0.001f);
}

TEST_F(ParticleTest, ColourAndSizeFollowTheAgeOfEachParticle) {
    const ParticleSettings settings{.sizeOverLife = Curve::Linear(1, 0),
                                    .colorOverLife = Gradient::Between(Color::White, Color(0, 0, 1, 0)),
                                    .look = ParticleLook::Square};
    const View view = View::OfScreen({100, 100});
    const ParticlePainter painter{
        .settings = settings, .view = view, .toWorld = Mat4(1), .unit = 1, .tint = Color::White};
    // With 1 of 2 seconds left, size 20 shrinks to 10. The gradient is then (0.5, 0.5, 1, 0.5),
    // and multiplied by the start colour it gives (128, 64, 255, 128).
    const struct {
        float remainingLifetime;
        float width;
        Color32 color;
    } cases[] = {{2, 20, {255, 128, 255, 255}}, {1, 10, {128, 64, 255, 128}}, {0.5f, 5, {64, 32, 255, 64}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remainingLifetime);
        TriangleList list;
        painter.Paint({.size = 20,
                       .startColor = {255, 128, 255, 255},
                       .startLifetime = 2,
                       .remainingLifetime = c.remainingLifetime},
                      list);
        ASSERT_EQ(list.Vertices().size(), 4u);
        const Vertex &first = list.Vertices()[0], &opposite = list.Vertices()[2];
        EXPECT_NEAR(std::abs(opposite.position.x - first.position.x), c.width, 0.01f);
        const auto channels = [](Color32 color) { return std::vector<int>{color.r, color.g, color.b, color.a}; };
        // Allows a difference of 1 per channel for rounding to whole bytes.
        EXPECT_THAT(channels(first.color), testing::Pointwise(testing::FloatNear(1), channels(c.color)));
    }
    TriangleList dead;
    // A particle with no life left must add no vertices at all, not a square of size zero.
    painter.Paint({.size = 20, .startLifetime = 2, .remainingLifetime = 0}, dead);
    EXPECT_TRUE(dead.Vertices().empty());
}
}  // namespace
