/*
 * Draws a spotlight ground and a goose that runs on the spot while a strip of film rolls beneath
 * it. The run and the roll share StrideSeconds, so one film frame passes in each stride. The
 * endless motions are clips whose ends meet, and they are started through AnimateInRealTime, which
 * puts the player on the real clock.
 */
#include "scenes/boot/BootArt.h"

#include "engine/animation/ClipPlayer.h"

namespace boot {
namespace {

using namespace kit;

constexpr float StrideSeconds = 0.42f;
constexpr float FilmTop = -270;
const Vec2 FilmFrameSize{240, 220};

// The picture's own size sets the place, so the sprite must exist under ui/boot/. The joint is the
// point, as a fraction of the picture, that swings turn about.
Image& Part(SceneObject& parent, std::string name, const std::string& picture, Vec2 position, Vec2 joint = Vec2(0.5f)) {
    const auto sprite = Sprite::Load("ui/boot/" + picture);
    return Picture(parent, std::move(name), sprite, Center(sprite->Size(), position).About(joint));
}

void AddFilm(SceneObject& parent) {
    constexpr int FramesToEachSide = 4;
    const Vec2 size{FilmFrameSize.x * (2 * FramesToEachSide + 1), FilmFrameSize.y};
    SceneObject& film =
        Picture(parent, "Film", nullptr, Center(size, {0, FilmTop - size.y / 2}), UIPalette::Ink).Object();
    for (int i = -FramesToEachSide; i <= FramesToEachSide; ++i)
        Part(film, "Frame", "film_frame", {i * FilmFrameSize.x, 0});
    // Slides the strip left by exactly one frame, 240, and starts again. The frames are alike, so
    // the jump back does not show; a different distance would make it jerk.
    AnimateInRealTime(film, Clip("Roll", StrideSeconds).Loop().Move("", {{0, Vec3(0)}, {1, {-FilmFrameSize.x, 0, 0}}}));
}

}  // namespace

void AddSpotlight(SceneObject& parent, Color top, Color bottom) {
    Backdrop(parent, top, bottom);
    Image& rays = Picture(parent, "Rays", ShapeSprite("rays"), Center(Vec2(2000)), UIPalette::White.WithAlpha(0.2f));
    // A whole turn in 40 seconds is 9 degrees a second, and it ends where it began.
    AnimateInRealTime(rays.Object(), Clip("Turn", 40).Loop().Spin("", {0, 0, -360}));
    Picture(parent, "Glow", ShapeSprite("glow"), Center(Vec2(1200)), UIPalette::Yellow.WithAlpha(0.5f));
}

void AddRunningGoose(SceneObject& parent) {
    AddFilm(parent);

    const Vec2 hip{0.25f, 0.92f};
    const Vec2 shoulder{0.9f, 0.6f};
    SceneObject& goose = Node(parent, "Goose", Center(Vec2(600), {0, FilmTop + 330}));
    Part(goose, "FarLeg", "goose_leg", {30, -250}, hip).SetColor(Color::Hex(0xD9CCE0));
    Part(goose, "NearLeg", "goose_leg", {-10, -250}, hip);
    SceneObject& body = Part(goose, "Body", "goose_body", {10, 0}).Object();
    Part(body, "Wing", "goose_wing", {-55, -105}, shoulder);

    // The legs swing by opposite angles about the same hip. Two hops and two wing beats fit in one
    // stride, one for each step, and the wing hangs under the body so that it tilts along.
    AnimateInRealTime(goose, Clip("Run", StrideSeconds)
                                 .Loop()
                                 .Hop("", {0, 26, 0}, 2)
                                 .Swing("NearLeg", {0, 0, 48})
                                 .Swing("FarLeg", {0, 0, -48})
                                 .Turn("Body", {0, 0, -5})
                                 .Swing("Body", {0, 0, 3}, 2)
                                 .Swing("Body/Wing", {0, 0, 14}, 2));
}

Image& AddReel(SceneObject& parent, std::string name, const Place& place) {
    return Picture(parent, std::move(name), Sprite::Load("ui/boot/spinner"), place);
}

void AnimateInRealTime(SceneObject& object, std::shared_ptr<AnimationClip> clip) {
    Animate(object, std::move(clip)).clock = Clock::Real;
}

}  // namespace boot
