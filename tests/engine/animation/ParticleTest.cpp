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
    Step(15);
    EXPECT_EQ(flash.ParticleCount(), 3);
    EXPECT_EQ(smoke.ParticleCount(), 0);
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
        EXPECT_EQ(sparks.ParticleCount(), loop ? 4 : 8);
    }
}

TEST_F(ParticleTest, AStreamObeysItsSwitchesAndItsLimit) {
    auto& stream = AddParticles(effect, "Stream", {.maxParticles = 25, .rate = 10, .lifetime = 100});
    stream.Simulate(1.05f);
    EXPECT_EQ(stream.ParticleCount(), 10);

    stream.emissionEnabled = false;
    StepSeconds(1);
    EXPECT_EQ(stream.ParticleCount(), 10);
    stream.emissionEnabled = true;
    StepSeconds(3);
    EXPECT_EQ(stream.ParticleCount(), 25);
    EXPECT_EQ(Instantiate(stream).ParticleCount(), 0);

    stream.Stop();
    stream.Clear();
    StepSeconds(1);
    EXPECT_FALSE(stream.IsEffectAlive());
    effect.SetActive(false);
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
        EXPECT_NEAR(walked, 10 - 0.3f * static_cast<float>(++index), 0.01f);
        EXPECT_THAT(particle.position, IsAbout({5 + walked, 0, 0}));
        particle.position.y = 2;
    }

    effect.SetPosition({0, -9, 0});
    Step();
    EXPECT_NEAR(jet.Particles().front().position.y, 2, 0.001f);
}

}  // namespace
