/*
 * Builds the templates of the six cycling hazards and of the faller, for whichever theme and
 * models are passed in. CyclingHazardTemplate picks a builder by kind, and the builder puts frame,
 * mover and burst on a HazardRig before it hands over the finished clip. Key times are fractions
 * of the clip, so one set of keys serves any speed: in a cycle of 4 seconds, 0.67 comes after
 * 2.68. Lethal boxes and motion are fixed here for all sets, so new models must fit them.
 */
#include "scenes/runner/hazards/Hazards.h"

#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "minigames/runner/ObstacleBase.h"
#include "scenes/art/Effects.h"
#include "scenes/art/Palette.h"
#include "scenes/runner/Zones.h"
#include "scenes/runner/hazards/HazardModels.h"
#include "scenes/runner/hazards/HazardRig.h"

// What hurts is a little smaller than what is seen, and all that is tall stands on the far side of the lane, where it
// hides nothing.
namespace Zavrik {
namespace {
using namespace HazardEvent;
constexpr auto Mover = HazardRig::Mover;
constexpr float FarSide = -3.4f;

/// A post with an arm that reaches over the middle of the lane. The post stands `offset` further along.
Model Gantry(const ThemeRow& theme, float height, float offset = 0) {
    // The tip stays at z = 0 whatever the offset, so the arm slants back from a post that stands
    // further along.
    const Vec3 foot(FarSide, 0, offset), top(FarSide, height, offset), tip(0, height, 0);
    Model gantry;
    gantry.CutCone(0.6f, 0.35f, 0.45f, theme.accent, 6).On(foot.x, 0, foot.z);
    gantry.Rod(foot, top, 0.17f, theme.frame, 6);
    gantry.Rod(top, tip, 0.15f, theme.frame, 6);
    // The brace runs from 1.3 below the top to 0.4 of the way along the arm, at x = -2.04.
    gantry.Rod(top - Vec3(0, 1.3f, 0), glm::mix(top, tip, 0.4f), 0.09f, theme.frame, 4);
    gantry.Sphere(0.3f, theme.accent, 6).At(top);
    gantry.Sphere(0.34f, theme.accent, 6).At(tip);
    return gantry;
}

void BuildSwinger(ObstacleBase& obstacle, Clip clip, const ThemeRow& theme, const HazardModels& models) {
    constexpr float Pivot = 5.8f, Rope = 4.6f;
    HazardRig rig(obstacle, 1.4f);
    // At 46 degrees the weight is 4.6 * sin 46, about 3.3, to the side, almost at the post's x of
    // -3.4. Setting the post 1.6 further along keeps the two apart.
    rig.AddFrame(Gantry(theme, Pivot, 1.6f));
    Model pendulum;
    // The pendulum is built downwards from its origin, because the clip turns the mover about that
    // point. The rope stops 0.8 above the weight's centre, where the model covers its end.
    pendulum.Rod(Vec3(0), {0, 0.8f - Rope, 0}, 0.06f, Palette::Cloud, 4);
    pendulum.Add(models.swinger).At(0, -Rope, 0);
    // The box hangs with the weight: 4.6 below a pivot at 5.8, its centre passes 1.2 above the
    // floor.
    SceneObject& mover = rig.AddMover(pendulum, {0, Pivot, 0}, LayerName::DamageLayer, Vec2(1.4f), {0, -Rope});
    AddBlobShadow(mover.AddChild("Shadow", {0, -Rope, 0}), 1.2f);
    rig.SetClip(clip.Swing(Mover, {0, 0, 46}, 1, 0.25f).Event(0.17f, Noise).Event(0.67f, Noise));
}

void BuildCrosser(ObstacleBase& obstacle, Clip clip, const ThemeRow& theme, const HazardModels& models) {
    // The crosser rests at far until 0.16 and at near from 0.5 to 0.66. The clip ends at far,
    // where it began, so the loop has no jump.
    const Vec3 near(3, 0, 0), far = -near;
    HazardRig rig(obstacle, 1.4f);
    Model rails;
    rails.Box({8.2f, 0.06f, 0.14f}, theme.frame).On(0, 0, 0.6f).MirrorZ();
    rails.Box({0.2f, 0.4f, 1.6f}, theme.accent).On(4.2f, 0, 0).MirrorX();
    rig.AddFrame(rails);
    AddBlobShadow(rig.AddMover(models.crosser, Vec3(0), LayerName::DamageLayer, {2, 1.5f}, {0, 0.8f}), 1.3f);
    // It rears up before it sets off.
    clip.Move(Mover, {{0.16f, far}, {0.5f, near, Ease::InOutSine}, {0.66f, near}, {1, far, Ease::InOutSine}})
        .Turn(Mover, {{0.08f, Vec3(0)},
                      {0.17f, {0, 0, 9}},
                      {0.3f, Vec3(0)},
                      {0.58f, Vec3(0)},
                      {0.67f, {0, 0, -9}},
                      {0.8f, Vec3(0)}});
    // The noises come 0.02 after it sets off from either end.
    rig.SetClip(clip.Event(0.18f, Noise).Event(0.68f, Noise));
}

void BuildPress(ObstacleBase& obstacle, Clip clip, const ThemeRow& theme, const HazardModels& models) {
    // Raised and WoundUp are heights of the press's underside. Wound up, the head's top is at 5.7,
    // still 0.9 below the arm.
    constexpr float Top = 6.6f, Head = 1.2f, Raised = 3.8f, WoundUp = 4.5f;
    HazardRig rig(obstacle, 2);
    rig.AddFrame(Gantry(theme, Top));
    AddBlobShadow(rig.AddMover(models.press, Vec3(0), LayerName::DamageLayer, {2.4f, Head}, {0, Head / 2}), 1.8f);
    Model piston;
    // The piston is 1 long and hangs down from its origin, so its scale in y is its length and its
    // top stays at the arm.
    piston.Cylinder(0.16f, 1, Palette::Cloud, 6).At(0, -0.5f, 0);
    AddModel(rig.root, "Piston", piston, {0, Top, 0});
    rig.AddBurst(Effects::Dust(1.3f), {0, 0.2f, 0});

    // One list of keys drives both tracks, so the piston stays joined to the head: its length is
    // 5.4 less the height, which gives 1.6 raised, 0.9 wound up and 5.4 on the floor. Separate
    // lists would open a gap as soon as one was retimed.
    const auto keys = [&](auto track, const char* path, auto at) {
        (clip.*track)(path, {{0.42f, at(Raised)},
                             {0.6f, at(WoundUp), Ease::OutSine},
                             {0.67f, at(0), Ease::InQuad},
                             {0.8f, at(0)},
                             {1, at(Raised), Ease::InOutSine}});
    };
    keys(&Clip::Position, Mover, [](float height) { return Vec3(0, height, 0); });
    keys(&Clip::Scale, "Piston", [](float height) { return Vec3(1, Top - Head - height, 1); });
    // The shaking warns of the drop, and is over at 0.6 so that the press falls level.
    clip.Turn(Mover, {{0.44f, Vec3(0)}, {0.48f, {0, 0, 4}}, {0.52f, {0, 0, -4}}, {0.56f, {0, 0, 4}}, {0.6f, Vec3(0)}});
    // It crushes from the start of the drop at 0.6 until 0.7, a little after it reaches the floor
    // at 0.67.
    rig.SetClip(clip.Event(0.6f, Falling).Event(0.67f, Noise).Event(0.67f, Burst).Event(0.7f, Landed));
}

void BuildBlade(ObstacleBase& obstacle, Clip clip, const ThemeRow& theme, const HazardModels& models) {
    // The angles are measured from the blade lying across the lane, so woundUp leans 20 degrees
    // further back than raised.
    const Vec3 hinge(-2.7f, 0.05f, 0), raised(0, 0, 72), woundUp(0, 0, 92);
    HazardRig rig(obstacle, 0.4f);
    Model mount;
    // The inner faces of the two cheeks are at z = 0.25 and -0.25, which leaves room for the blade
    // to turn between them.
    mount.Box({1.1f, 0.9f, 0.22f}, theme.frame, 0.06f).On(hinge.x, 0, 0.36f).MirrorZ();
    mount.Cylinder(0.24f, 1.1f, theme.accent, 6).Turn(90, 0, 0).At(hinge.x, 0.5f, 0);
    rig.AddFrame(mount);
    // The box is measured from the hinge and turns with the blade. It covers x from 0.5 to 4.7, so
    // the part next to the hinge does not hurt.
    rig.AddMover(models.blade, hinge, LayerName::Slicer, {4.2f, 0.8f}, {2.6f, 0.45f});
    rig.AddBurst(Effects::Sparks(Palette::Yellow), {0.8f, 0.1f, 0});
    clip.Turn(Mover, {{0.4f, raised},
                      {0.58f, woundUp, Ease::OutSine},
                      {0.67f, Vec3(0), Ease::InQuad},
                      {0.8f, Vec3(0)},
                      {1, raised, Ease::InOutSine}});
    // The noise comes during the fall, and the sparks when the edge reaches the floor at 0.67.
    rig.SetClip(clip.Event(0.62f, Noise).Event(0.67f, Burst));
}

Model Lightning(Color color, float reach, float thickness) {
    constexpr int Kinks = 8;
    std::vector<Model::Joint> spine;
    for (int kink = 0; kink <= Kinks; ++kink) {
        // Both ends stay on the axis so that the bolt meets its pylons, and the kinks between them
        // swerve up and down in turn.
        const float swerve = kink == 0 || kink == Kinks ? 0 : (kink % 2 == 0 ? 0.2f : -0.2f);
        spine.push_back({{reach * (2.0f * static_cast<float>(kink) / Kinks - 1), swerve, 0}, thickness});
    }
    Model bolts;
    bolts.Tube(spine, color, 4).Glow().At(0, 0.55f, 0).Repeat(2, {0, -1.1f, 0});
    // The half turn about x flips the kinks of the white bolt, which runs between the two coloured
    // ones.
    bolts.Tube(spine, Palette::White, 4).Glow().Turn(180, 0, 0);
    return bolts;
}

void BuildArc(ObstacleBase& obstacle, Clip clip, const ThemeRow& theme, const HazardModels& models) {
    constexpr float Reach = 2.45f, Warning = 0.42f, Live = 0.6f;
    const Vec3 middle(0, 1.1f, 0);
    HazardRig rig(obstacle, 0.4f);
    Model pylons;
    pylons.Add(models.pylon).At(Reach, 0, 0).MirrorX();
    rig.AddFrame(pylons);
    // The box is 1.5 high around y = 1.1, so it covers heights from 0.35 to 1.85 between the
    // pylons.
    rig.AddMover(Lightning(theme.arc, Reach, 0.11f), middle, LayerName::Electricity, {2 * Reach, 1.5f}, Vec2(0));
    Model charge;
    charge.Extrude(Model::StarOutline(0.75f, 0.3f, 7), 0.1f, theme.arc).Glow().At(Reach, 0.7f, 0).MirrorX();
    charge.Add(Lightning(theme.arc, Reach, 0.02f));
    AddModel(rig.root, "Charge", charge, middle);
    rig.AddBurst(Effects::Sparks(theme.arc), middle);

    // A blink lasts 0.036, so the charge shows at 0.42, 0.492 and 0.564. The last one stays on,
    // and the key at 0 puts it out when the cycle starts again.
    constexpr float Blink = (Live - Warning) / 5;
    clip.Show("Charge", {{0, false},
                         {Warning, true},
                         {Warning + Blink, false},
                         {Warning + 2 * Blink, true},
                         {Warning + 3 * Blink, false},
                         {Warning + 4 * Blink, true}})
        .Show(Mover, {{0, false}, {Live, true}})
        .Pulse(Mover, {0, 0.18f, 0}, 23);
    // Noise and sparks share Live with the key that shows the bolts, so a change of the warning's
    // length moves them together.
    rig.SetClip(clip.Event(Live, Noise).Event(Live, Burst));
}

void BuildBollards(ObstacleBase& obstacle, Clip clip, const ThemeRow& theme, const HazardModels& models) {
    // A bollard is 1.7 high, so 0.04 of it shows when sunk and 0.3 when peeking. The lethal box is
    // only 0.8 high, and its top is then still 0.6 below the floor.
    const Vec3 first(-1.4f, 0, 0), step(1.4f, 0, 0), sunk(0, -1.66f, 0), peeking(0, -1.4f, 0);
    HazardRig rig(obstacle, 0.9f);
    Model sockets;
    // Sockets and bollards share first and step, which keeps them in line at x = -1.4, 0 and 1.4.
    sockets.Torus(0.52f, 0.07f, theme.accent, 8, 4).At(first).Repeat(3, step);
    rig.AddFrame(sockets);
    Model row;
    row.Add(models.bollard).At(first).Repeat(3, step);
    // The tips, which peek out as a warning, are harmless.
    rig.AddMover(row, Vec3(0), LayerName::DamageLayer, {3.8f, 0.8f}, {0, 0.4f});
    rig.AddBurst(Effects::Dust(0.9f), {0, 0.2f, 0});
    // The two peeks are over by 0.6, when the row shoots up. It stands until 0.88 and ends sunk,
    // as it began.
    clip.Move(Mover, {{0.4f, sunk},
                      {0.45f, peeking},
                      {0.5f, sunk},
                      {0.55f, peeking},
                      {0.6f, sunk},
                      {0.67f, Vec3(0), Ease::OutBack},
                      {0.88f, Vec3(0)},
                      {1, sunk, Ease::InOutSine}});
    rig.SetClip(clip.Event(0.6f, Noise).Event(0.61f, Burst));
}
}  // namespace

ObstacleBase& CyclingHazardTemplate(PieceKind kind, float seconds, const ThemeRow& theme, const HazardModels& models) {
    using enum PieceKind;
    // The keys must match CyclingKinds. For any other kind, at() throws.
    const std::map<PieceKind, decltype(&BuildPress)> builders{{Swinger, BuildSwinger}, {Crosser, BuildCrosser},
                                                              {Press, BuildPress},     {Blade, BuildBlade},
                                                              {Arc, BuildArc},         {Bollards, BuildBollards}};
    // The tag is the one for normal speed, whatever the seconds.
    auto& obstacle = CreateTemplate(PieceTag(theme.name, kind)).AddComponent<ObstacleBase>();
    obstacle.sound = theme.sounds.at(kind);
    builders.at(kind)(obstacle, Clip("Cycle", seconds).Loop(), theme, models);
    return obstacle;
}

ObstacleBase& FallerTemplate(const ThemeRow& theme, const HazardModels& models) {
    constexpr float Approach = 7, Seconds = 2;
    const Vec3 hanging(0, 4, 0), aside(FarSide, 0, 1.5f);
    auto& faller = CreateTemplate(PieceTag(theme.name, PieceKind::Faller)).AddComponent<Obstacle_Faller>();
    faller.sound = theme.sounds.at(PieceKind::Faller);
    HazardRig rig(faller, 1.8f);
    // MakeZone sets the centre itself, so it is moved afterwards. The trigger then covers z from
    // -7.25 to -6.75, where the goose arrives before it reaches the target.
    MakeZone(rig.root, LayerName::LoadTrigger, 0.5f).center.z = -Approach;

    Model frame = Gantry(theme, 6.6f);
    frame.Rod({0, 6.6f, 0}, {0, 5.8f, 0}, 0.05f, Palette::Cloud, 4);
    // The discs lie 0.006 above one another, and over the floor mark at 0.004, so that none
    // flickers through the next.
    frame.Disc(0.85f, Palette::Red).At(0, 0.012f, 0);
    frame.Disc(0.58f, Palette::White).At(0, 0.018f, 0);
    frame.Disc(0.3f, Palette::Red).At(0, 0.024f, 0);
    rig.AddFrame(frame);
    // The box is 1.8 wide and high and stands on the mover's origin, so it reaches the lane
    // exactly when the model does.
    AddBlobShadow(rig.AddMover(models.faller, Vec3(0), LayerName::DamageLayer, Vec2(1.8f), {0, 0.9f}), 1.5f);
    rig.AddBurst(Effects::Dust(1.1f), {0, 0.2f, 0});

    // It trembles, drops, lies in the way, and bounces off the lane for good.
    Clip clip("Fall", Seconds);
    // In these 2 seconds it lets go at 0.36, lands at 0.68 and lies there until 1.24. The second
    // Move holds the hop to 1.6, apart from the way aside, so that each has its own easing. The
    // clip does not loop.
    clip.Move(Mover, {{0.18f, hanging}, {0.34f, Vec3(0), Ease::InQuad}, {0.62f, Vec3(0)}, {0.9f, aside}})
        .Move(Mover, {{0.62f, Vec3(0)}, {0.76f, {0, 1.6f, 0}, Ease::OutQuad}, {1, Vec3(0), Ease::OutBounce}})
        .Turn(Mover, {{0, Vec3(0)}, {0.04f, {0, 0, 10}}, {0.09f, {0, 0, -10}}, {0.14f, {0, 0, 10}}, {0.18f, Vec3(0)}})
        .Stretch(Mover, {{0.34f, Vec3(1)},
                         {0.38f, {1.2f, 0.7f, 1}},
                         {0.5f, Vec3(1), Ease::OutBack},
                         {0.62f, Vec3(1)},
                         {0.9f, Vec3(0.8f)}});
    // It crushes from 0.18 until 0.37, which is just past the landing at 0.34. Lying in the way,
    // it no longer does.
    rig.SetClip(clip.Event(0.18f, Falling).Event(0.34f, Noise).Event(0.34f, Burst).Event(0.37f, Landed));
    return faller;
}

}  // namespace Zavrik
