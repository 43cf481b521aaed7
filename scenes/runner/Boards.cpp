/*
 * Builds three displays that hang from the camera and so stay in view as it moves: the
 * clapperboard, the level fanfare and the streak text. Each sits in a scaled holder. The first two
 * pair a model and its labels with a controller and an animator on that holder, and the animator's
 * clip events call back into the controller. Clips find the parts they move by name, so renaming a
 * child such as "Board" or "Hinge" means changing its clips as well.
 */
#include "scenes/runner/Boards.h"

#include "app/audio/SoundsEnum.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "minigames/runner/AnimationConsts.h"
#include "minigames/runner/ClapperboardController.h"
#include "minigames/runner/LevelUpdateFanfare.h"
#include "platform/localization/Localization.h"
#include "scenes/art/Effects.h"
#include "scenes/art/Palette.h"
#include "scenes/kit/Labels.h"
#include "scenes/runner/hazards/HazardModels.h"
#include "ui/widgets/FloatingText.h"

using namespace Palette;

namespace Zavrik {
namespace {
using namespace AnimationConsts;
using kit::Term;
using kit::WorldLabel;

// The count must match the numbered translations, Zavrik_Praise1 to Zavrik_Praise6.
constexpr int PraiseCount = 6;
constexpr kit::Lettering Chalk{.color = White};
// Smaller z is nearer the camera. Lettering at -0.12 clears the slate's lines at -0.08 and the
// banner's stars at -0.04.
constexpr float InFront = -0.12f;

/// A place in front of the camera and nearer than any scenery, in which the screen is about 5 wide and 8.9 high.
SceneObject& AddHolder(SceneObject& camera, std::string name, float height) {
    // Place and size shrink by the same factor, so a board looks as it would at full size 8 away,
    // yet stands only 2 from the camera. A height of 0.9 becomes 0.225.
    constexpr float Scale = 0.25f, Distance = 8;
    return camera.AddChild(std::move(name), Vec3(0, height, Distance) * Scale).SetLocalScale(Scale);
}

Model Stick() {
    Model stick;
    stick.Box({3.5f, 0.46f, 0.14f}, Ink, 0.04f);
    stick.Add(WarningStripes(3.4f, 0.36f, Ink, White)).At(0, 0, -0.08f);
    return stick;
}

Model SlateBoard() {
    Model slate;
    slate.Box({3.5f, 2.3f, 0.12f}, Ink, 0.05f).At(0, -0.1f, 0);
    slate.Quad({3.3f, 2.05f}, Charcoal).At(0, -0.13f, -0.07f);
    slate.Quad({3.3f, 0.035f}, Cloud).At(0, 0.15f, -0.08f);
    // With its mirror image this splits the lower slate into three columns. The lines at -0.55 and
    // 0.55 and the slate's edges at -1.65 and 1.65 make each column 1.1 wide, which is why the
    // fields are centred at -1.1, 0 and 1.1.
    slate.Quad({0.035f, 1.3f}, Cloud).At(0.55f, -0.5f, -0.08f).MirrorX();
    slate.Add(Stick()).At(0, 1.2f, 0);
    slate.Cylinder(0.13f, 0.3f, Gold, 8).Turn(90, 0, 0).At(-1.62f, 1.44f, 0);
    return slate;
}

// The name serves three times: as the value label's name, with "Caption" added as the caption's
// name, and after "Zavrik_" as the translation key, so "Take" looks up "Zavrik_Take". The returned
// label is the value, not the caption.
Text& AddField(SceneObject& board, const std::string& name, float x, Color color) {
    WorldLabel(board, name + "Caption", Term("Zavrik_" + name), Chalk.Colored(Sky), 0.26f, {x, -0.12f, InFront},
               {1, 0.4f});
    return WorldLabel(board, name, "1", kit::Style::Title.Colored(color), 0.8f, {x, -0.72f, InFront}, {1, 1});
}

/// Presses count from the clap, so little follows it.
Clip Clap() {
    // Key times are fractions of the clip's length, so the clap at 0.74 of 1.5 comes at 1.11 and
    // leaves 0.39. The hinge shuts, the squash begins and the "Clap" event fires at that same
    // 0.74, so move them together. The board travels 5.5 to either side, more than the 4.25 that
    // half the screen and half the board add up to, so it starts and ends out of sight.
    const Vec3 offstage(-5.5f, -1, 0), open(0, 0, 28);
    return Clip(ANIMATION_Clapper, 1.5f)
        .Move("Board",
              {{0, offstage}, {0.22f, Vec3(0), Ease::OutBack}, {0.84f, Vec3(0)}, {1, {5.5f, 1, 0}, Ease::InQuad}})
        .Turn("Board", {{0, {0, 0, 25}},
                        {0.25f, {0, 0, 4}, Ease::OutQuad},
                        {0.74f, {0, 0, 6}},
                        {0.78f, {0, 0, -2}},
                        {1, {0, 0, -15}}})
        .Turn("Board/Hinge",
              {{0.25f, Vec3(0)}, {0.5f, open, Ease::OutBack}, {0.69f, open}, {0.74f, Vec3(0), Ease::InQuad}})
        .Stretch("Board", {{0.74f, Vec3(1)}, {0.77f, {1.08f, 0.93f, 1}}, {0.84f, Vec3(1)}})
        .Event(0.01f, "In")
        .Event(0.28f, "Prep")
        .Event(0.74f, "Clap")
        .Event(0.85f, "Out");
}

Model Banner() {
    Model banner;
    banner.Cutout({{1.6f, 0.25f}, {2.25f, 0.25f}, {2.05f, -0.2f}, {2.25f, -0.65f}, {1.6f, -0.65f}}, Plum)
        .At(0, 0, 0.08f)
        .MirrorX();
    // The gold box is 0.12 larger than the violet face each way, which leaves a rim of 0.06 all
    // round.
    banner.Box({3.9f, 1.25f, 0.06f}, Gold).At(0, 0, 0.03f);
    banner.Quad({3.78f, 1.13f}, Violet).At(0, 0, -0.02f);
    banner.Cutout(Model::StarOutline(0.42f, 0.2f), Yellow).At(0, 0.88f, -0.04f);
    banner.Cutout(Model::StarOutline(0.28f, 0.13f), Yellow).At(0.7f, 0.76f, -0.04f).MirrorX();
    return banner;
}
}  // namespace

ClapperboardController& AddClapperboard(SceneObject& camera) {
    using Controller = ClapperboardController;
    SceneObject& holder = AddHolder(camera, "Clapperboard", 0.9f);
    SceneObject& board = AddModel(holder, "Board", SlateBoard(), {}, Material::Unlit());
    // The hinge is at the stick's left end and the model is shifted right by 1.7, so a turn lifts
    // the far end instead of spinning the stick about its middle. When shut, its lower edge is at
    // 1.44, just above the fixed stick's top at 1.43.
    AddModel(board.AddChild("Hinge", {-1.7f, 1.44f, 0}), "Stick", Stick(), {1.7f, 0.23f, 0}, Material::Unlit());
    board.SetActive(false);

    auto& clapper = holder.AddComponent<Controller>();
    clapper._playerName = WorldLabel(board, "Star", "", kit::Style::Title, 0.55f, {0, 0.52f, InFront}, {3.1f, 0.75f});
    clapper._sceneVal = AddField(board, "Scene", -1.1f, White);
    clapper._takeVal = AddField(board, "Take", 0, Yellow);
    clapper._ticketVal = AddField(board, "Ticket", 1.1f, White);
    clapper._clapperIn = SoundsEnum::zavrik_ClapperboardIn;
    clapper._clapPrep = SoundsEnum::zavrik_ClapperboardPrep;
    clapper._clapSound = SoundsEnum::zavrik_Clapperboard;
    clapper._clapperOut = SoundsEnum::zavrik_ClapperboardOut;

    auto& animator = holder.AddComponent<Animator>();
    clapper._animator = animator;
    animator.graph.State(Clip(ANIMATION_Clapper_Idle, 1));
    // The board was switched off above, so the clip has to show it from its first moment.
    animator.graph.State(Clap().Show("Board", {{0, true}}));
    animator.graph.FromAny(ANIMATION_Clapper).On(ANIMATION_Clapper).Instant();
    animator.graph.Transition(ANIMATION_Clapper, ANIMATION_Clapper_Idle).Instant();
    animator.OnClipEvent("In").AddListener(clapper, &Controller::SoundClapIn);
    animator.OnClipEvent("Prep").AddListener(clapper, &Controller::SoundClapPrep);
    animator.OnClipEvent("Clap").AddListener(clapper, &Controller::SoundClap);
    // The sound and the controller's own response hang on the same event, so shifting it in the
    // clip shifts both.
    animator.OnClipEvent("Clap").AddListener(clapper, &Controller::OnAnimationClap);
    animator.OnClipEvent("Out").AddListener(clapper, &Controller::SoundClapOut);
    return clapper;
}

LevelUpdateFanfare& AddFanfare(SceneObject& camera) {
    SceneObject& holder = AddHolder(camera, "Fanfare", 1.8f);
    SceneObject& banner = AddModel(holder, "Banner", Banner(), {}, Material::Unlit());
    banner.SetActive(false);

    auto& fanfare = holder.AddComponent<LevelUpdateFanfare>();
    fanfare._topMessage = WorldLabel(banner, "Level", "", kit::Style::Title, 0.44f, {0, 0.2f, InFront}, {3.6f, 0.6f});
    fanfare._bottomMessage =
        WorldLabel(banner, "Praise", "", kit::Style::Title.Colored(Yellow), 0.3f, {0, -0.29f, InFront}, {3.6f, 0.45f});
    for (int i = 1; i <= PraiseCount; ++i)
        fanfare._textBottom.push_back(Localization::Current().GetTranslation(fmt::format("Zavrik_Praise{}", i)));
    ParticleSettings confetti = Effects::Confetti(60);
    confetti.shape = EmitterShape::Ring(0.8f, Axis::Forward);
    confetti.speed = {2, 7};
    confetti.size = {0.1f, 0.18f};
    confetti.gravity = 2;
    fanfare._fanfareParticle = AddParticles(holder, "Confetti", confetti, {0, 0, 0.5f});
    fanfare._levelSuccess = SoundsEnum::zavrik_zavrikLevelComplete;
    fanfare._delayTimer = 2.3f;

    auto& animator = holder.AddComponent<Animator>();
    fanfare._animator = animator;
    // No transition leads back here. After the first intro it is the outro that hides the banner,
    // and the intro does not pass on to the outro by itself: that takes its own trigger.
    animator.graph.State("Hidden");
    animator.graph.State(Clip(ANIMATION_Intro, 0.45f)
                             .Show("Banner", {{0, true}})
                             .Stretch("Banner", {{0, Vec3(0.01f)}, {1, Vec3(1), Ease::OutBack}})
                             .Event(0.3f, "Burst"));
    // The banner goes off at 0.99, when it has shrunk almost to nothing, so no speck of it stays
    // in view.
    animator.graph.State(Clip(ANIMATION_Outro, 0.25f)
                             .Show("Banner", {{0, true}, {0.99f, false}})
                             .Stretch("Banner", {{0, Vec3(1)}, {1, Vec3(0.01f), Ease::InBack}}));
    for (const char* move : {ANIMATION_Intro, ANIMATION_Outro}) animator.graph.FromAny(move).On(move).Instant();
    animator.OnClipEvent("Burst").AddListener(fanfare, &LevelUpdateFanfare::TriggerVFX);
    return fanfare;
}

FloatingText& AddStreakText(SceneObject& camera) {
    SceneObject& holder = AddHolder(camera, "Streak", -3.3f);
    auto& text = WorldLabel(holder, "Text", "", kit::Style::Title, 0.42f).Object().AddComponent<FloatingText>();
    // The caller holds on to this one label, so it must outlive each fade.
    text.destroySelf = false;
    text.FadeEnd = true;
    // Fully opaque up to 0.6 of its run, then fading to nothing at 1.
    text.alphaFadeCurve = {{0.6f, 1}, {1, 0}};
    text.TextColor = Gold;
    return text;
}

}  // namespace Zavrik
