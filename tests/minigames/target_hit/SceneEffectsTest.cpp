/*
 * Runs small visual components in a bare scene and reads what they leave behind: global shader
 * values, material alpha, mesh colours, particle objects and animator states. Time passes only
 * through the step calls, so each expectation belongs to a known moment of an effect. Components
 * get a step before they are used.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/gui/GuiOverlay.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/WorldText.h"
#include "minigames/target_hit/effects/ArtTests.h"
#include "minigames/target_hit/effects/SceneEffects.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/FloatingText.h"

namespace SceneEffects {

using Effects = EngineTest;

TEST_F(Effects, ALightWithItsDefaultsTurnsTheFogOffAndSetsTheGlobalShaderValues) {
    // The fog starts enabled and away from zero, so that the light's defaults have something to
    // overwrite.
    Atmosphere::Current().fog = {.enabled = true, .start = 3, .end = 9};
    CreateObject("Light").AddComponent<BasicLight>().envColor = Color::Hex(0xff0000);
    Step();
    EXPECT_FALSE(Atmosphere::Current().fog.enabled);
    EXPECT_EQ(Atmosphere::Current().fog.start, 0);
    const ShaderValues& globals = World::Use<Graphics>().globals;
    // White is the fallback for a value that is not set, so black proves that the light has set
    // it.
    EXPECT_EQ(globals.GetColor("_ShadowColor", Color::White), Color::Black);
    EXPECT_EQ(globals.GetColor("_EnvColor"), Color::Hex(0xff0000));
    EXPECT_EQ(globals.GetFloat("_DirectionalMix"), 0.5f);
}

TEST_F(Effects, AFadeInDuringAFadeOutTakesOverFromTheHighestAlpha) {
    SceneObject& lamp = CreateObject("Lamp");
    Model shade;
    shade.Box(Vec3(1), Color::White);
    auto& renderer = ShowMesh(lamp.AddChild("Shade"), shade.Build(), Material::Lit());
    auto& fade = lamp.AddComponent<spotlight_fade>();
    Step();
    fade.FadeOut(1);
    StepSeconds(0.5);
    const float halfway = renderer.OwnMaterial().color.a;
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    // The fade in starts near alpha 0.5. At one unit a second the other half takes 0.5 s, so 0.6 s
    // is enough, while a fade from zero would only have come to about 0.6.
    fade.FadeIn(1);
    Step();
    EXPECT_GT(renderer.OwnMaterial().color.a, halfway) << "no longer fading out";
    StepSeconds(0.6);
    EXPECT_NEAR(renderer.OwnMaterial().color.a, 1, 1e-4f);
    EXPECT_TRUE(renderer.Enabled());

    fade.FadeOut(0.2f);
    // The wait is longer than the fade of 0.2 s, as the renderer goes off only at its end.
    StepSeconds(0.5);
    EXPECT_FALSE(renderer.Enabled()) << "a fade out ends with the renderers off";
}

TEST_F(Effects, AMarkWidensAndFadesUntilItIsRetiredBelowTheGround) {
    auto& marks = CreateObject("Marks").AddComponent<MutableSkidmarks>();
    marks.maxMarks = 8;
    marks.markWidth = 0.5f;
    marks.maxMarkWidth = 1;
    marks.fadeSpeed = 1;
    Step();
    // One section, 0.5 wide and at full intensity, is written straight into the first slot. The
    // index after it must be 1 for the section to count as laid.
    marks.skidmarks[0] = {
        .Pos = {0, 0, 2}, .Posl = {-0.25f, 0, 2}, .Posr = {0.25f, 0, 2}, .Intensity = 255, .LastIndex = -1};
    marks.markIndex = 1;

    StepSeconds(0.25);
    // A reference, so the checks after the next wait see the same section further on.
    const Skidmarks::MarkSection& mark = marks.skidmarks[0];
    // Halfway from 0.5 to 1 the width is 0.75, and the intensity has lost the same half, from 255
    // to about 127.
    EXPECT_NEAR(glm::length(mark.Posl - mark.Posr), 0.75f, 0.03f);
    EXPECT_NEAR(mark.Intensity, 127, 8);
    // Each of the 8 marks has four vertices, laid yet or not. Colour 2 carries the section's own
    // intensity, and colour 0 that of its predecessor.
    ASSERT_EQ(marks.marksMesh->vertices.size(), 32u);
    EXPECT_EQ(marks.marksMesh->colors[2].a, mark.Intensity);
    EXPECT_EQ(marks.marksMesh->colors[0].a, 0) << "nothing comes before it";

    StepSeconds(0.5);
    EXPECT_EQ(mark.Intensity, 0);
    EXPECT_NEAR(mark.Posl.y, -1000, 1e-3f);
    EXPECT_NEAR(glm::length(mark.Posl - mark.Posr), 1, 1e-3f);
    // The index has moved past the only mark, level with the next free slot, so nothing is left to
    // fade.
    EXPECT_EQ(marks.lastFadingSkidmarkIndex, 1);
    EXPECT_EQ(marks.mr->mesh, marks.marksMesh);
}

TEST_F(Effects, SmokeLeftBehindStaysWhereItWasAndGoesWhenItHasFaded) {
    SceneObject& car = CreateObject("Car");
    const Ref<SmokeParticlesController> smoke = car.AddComponent<SmokeParticlesController>();
    ParticleSystem& puffs = AddParticles(car, "Smoke", {.rate = 10, .lifetime = 1});
    Step();
    smoke->LeaveSmoke();
    // Taken after the smoke was left: the particle system that was on the car is itself detached,
    // not replaced by a copy.
    const Ref<ParticleSystem> left = puffs;
    Step();
    EXPECT_FALSE(left->Object().Parent());
    EXPECT_FALSE(left->emissionEnabled);
    StepSeconds(4.1);
    // A reference turns false once its object is destroyed. Both the smoke and the controller must
    // be gone by now.
    EXPECT_FALSE(left);
    EXPECT_FALSE(smoke);
}

}  // namespace SceneEffects

namespace SceneEffects {

TEST_F(Effects, TheSpawnersButtonsChooseATextThatAClickPutsOnWhatItHits) {
    CreateMainCamera({0, 0, -10}, {0, 0, 0});
    // The wall is 1 thick around z = 5, so its near face, where the texts must appear, is at 4.5.
    CreateObject("Wall", {0, 0, 5}).AddComponent<BoxCollider>().size = {20, 20, 1};
    auto& spawner = CreateObject("Spawner").AddComponent<Spawner>();
    for (const char* name : {"Plain", "WithObject", "Solid"}) {
        SceneObject& text = CreateTemplate(name);
        text.AddComponent<WorldText>();
        // A long life keeps the copies there until they are counted.
        text.AddComponent<FloatingText>().LifeTime = 10;
        spawner.TextFloat.emplace_back(text);
    }
    Step(2);
    const auto overlay = spawner.GetComponent<GuiOverlay>();
    // Looks an item up by the start of its caption, since a caption may go on after it. The items
    // are fetched anew on each call, and the result is a copy because the list ends with the call.
    const auto item = [&](const std::string& caption) {
        const auto items = overlay->Items();
        const auto found =
            std::ranges::find_if(items, [&](const auto& each) { return each.text.starts_with(caption); });
        return found == items.end() ? std::optional<GuiOverlay::Item>() : *found;
    };
    ASSERT_TRUE(item("Floating Text : Plain"));
    // This tap chooses the text and also reaches the wall behind the button, which is why two
    // copies are expected further down.
    TapAt(item("3D text")->screenPoint);
    Step();
    EXPECT_EQ(spawner.index, 2);
    EXPECT_TRUE(item("Floating Text : Solid"));

    TapAt({270, 480});
    Step();
    const auto copies = FindComponents<FloatingText>();
    ASSERT_EQ(copies.size(), 2u) << "one for each click that hit the wall";
    const std::string words = copies.back()->GetComponent<WorldText>()->GetText();
    EXPECT_TRUE(words.starts_with("+")) << words;
    EXPECT_NEAR(copies.back()->Object().Position().z, 4.5f, 0.01f);
}

TEST_F(Effects, EachMouseButtonPlaysItsOwnStateOfTheMockUp) {
    auto& mockup = CreateObject("Mockup").AddComponent<mockupClick>();
    auto& animator = mockup.Object().AddComponent<Animator>();
    for (const char* state : {"New State", "powerupMockupTest", "powerupMockupActive"}) animator.graph.State(state);
    Step();
    TapAt({270, 480});
    Step();
    EXPECT_TRUE(animator.IsInState("powerupMockupTest"));
    // The left button has been tested by the tap above. The middle one comes last, when the
    // animator has left "New State", so that returning to it shows an effect.
    const struct {
        Key button;
        const char* state;
    } buttons[] = {{Key::MouseRight, "powerupMockupActive"}, {Key::MouseMiddle, "New State"}};
    for (const auto& [button, state] : buttons) {
        Input::SetKey(button, true);
        Step();
        Input::SetKey(button, false);
        Step();
        EXPECT_TRUE(animator.IsInState(state)) << state;
        EXPECT_TRUE(KeyNamed(button == Key::MouseRight ? "MouseRight" : "MouseMiddle") == button);
    }
}

}  // namespace SceneEffects
