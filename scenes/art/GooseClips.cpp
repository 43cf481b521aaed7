#include "scenes/art/GooseClips.h"

#include "scenes/art/GooseRig.h"

namespace GooseClips {

using namespace GooseJoint;

namespace {

/// One beat of the wings between two poses.
Clip& BeatWings(Clip& clip, Vec3 up, Vec3 down) {
    return TurnWings(clip, {{0, up}, {0.45f, down, Ease::InOutSine}, {1, up, Ease::InOutSine}});
}

}  // namespace

Clip& TurnWings(Clip& clip, Clip::Keys angles) { return clip.Turn(RightWing, angles).Turn(LeftWing, angles); }

Clip& CrossEyes(Clip& clip) { return clip.Show(Eyes, {{0, false}}).Show(CrossedEyes, {{0, true}}); }

Clip Idle() {
    return Clip("Idle", 1)
        .Loop()
        .Bob(Body, {0, 0.02f, 0})
        .Pulse(Body, {0.02f, 0.02f, 0})
        .Swing(Neck, {3, 0, 0}, 1, 0.15f)
        .Turn(Head, Vec3(0, 24, 0))
        .Swing(Head, {-4, 0, 3}, 1, 0.3f)
        .Swing(Tail, {0, 14, 0}, 2)
        .Swing(Scarf, {6, 0, 0});
}

Clip Run() {
    Clip clip("Run", 1);
    clip.Loop()
        .Hop(All, {0, 0.16f, 0}, 2)
        .Swing(All, {0, 0, 7})
        .Turn(Body, Vec3(8, 0, 0))
        .Swing(Body, {0, 7, 0}, 1, 0.25f)
        .Turn(Neck, Vec3(22, 0, 0))
        .Swing(Neck, {7, 0, 0}, 2, 0.2f)
        .Turn(Head, Vec3(-30, 0, 0))
        .Swing(Head, {-6, 0, 0}, 2, 0.2f)
        .Turn(Jaw, Vec3(14, 0, 0))
        .Swing(Tail, {0, 24, 0}, 1, 0.1f)
        .Turn(Scarf, Vec3(-8, 0, 0))
        .Swing(Scarf, {20, 10, 0}, 2)
        .Swing(RightLeg, {58, 0, 0})
        .Swing(LeftLeg, {-58, 0, 0})
        .Swing(RightFoot, {26, 0, 0}, 1, -0.1f)
        .Swing(LeftFoot, {-26, 0, 0}, 1, -0.1f)
        .Event(0.01f, "Step")
        .Event(0.51f, "Step");
    return BeatWings(clip, {26, -52, 55}, {-4, -44, 50});
}

Clip Flap() {
    Clip clip("Flap", 0.22f);
    clip.Loop()
        .Turn(Body, Vec3(-22, 0, 0))
        .Bob(Body, {0, 0.05f, 0})
        .Turn(Neck, Vec3(26, 0, 0))
        .Turn(Head, Vec3(-28, 0, 0))
        .Turn(Jaw, Vec3(24, 0, 0))
        .Swing(Scarf, {18, 0, 0})
        .Turn(RightLeg, Vec3(48, 0, 0))
        .Turn(LeftLeg, Vec3(36, 0, 0))
        .Turn(RightFoot, Vec3(60, 0, 0))
        .Turn(LeftFoot, Vec3(60, 0, 0))
        .Stretch(RightWing, Vec3(1.3f))
        .Stretch(LeftWing, Vec3(1.3f));
    return BeatWings(clip, {55, -75, 70}, {-30, -80, 80});
}

Clip Glide() {
    Clip clip("Glide", 0.22f);
    clip.Loop()
        .Turn(Body, Vec3(-14, 0, 0))
        .Turn(Neck, Vec3(8, 0, 0))
        .Turn(Head, Vec3(22, 0, 0))
        .Turn(Scarf, Vec3(45, 0, 0))
        .Swing(Scarf, {12, 0, 0})
        .Turn(RightLeg, Vec3(-42, 0, 10))
        .Turn(LeftLeg, Vec3(-42, 0, -10))
        .Stretch(RightWing, Vec3(1.3f))
        .Stretch(LeftWing, Vec3(1.3f));
    return BeatWings(clip, {36, -80, 75}, {24, -82, 80});
}

Clip Cheer() {
    Clip clip("Cheer", 0.45f);
    clip.Loop()
        .Hop(All, {0, 0.35f, 0})
        .Turn(Body, Vec3(-24, 0, 0))
        .Turn(Neck, Vec3(16, 0, 0))
        .Turn(Head, Vec3(-22, 0, 0))
        .Turn(Jaw, {{0, {0, 0, 0}}, {0.4f, {34, 0, 0}}, {1, {0, 0, 0}}})
        .Swing(Tail, {0, 25, 0}, 2);
    return BeatWings(clip, {15, -70, 60}, {70, -85, 70});
}

Clip Dazed() {
    Clip clip("Dazed", 0.7f);
    clip.Loop()
        .Turn(Neck, Vec3(-20, 0, 0))
        .Swing(Neck, {14, 0, 0})
        .Swing(Neck, {0, 0, 18}, 1, 0.25f)
        .Swing(Head, {0, 0, 22}, 1, 0.1f)
        .Turn(Jaw, Vec3(32, 0, 0))
        .Turn(RightLeg, Vec3(-35, 0, 25))
        .Turn(LeftLeg, Vec3(-10, 0, -25))
        .Swing(RightLeg, {18, 0, 0}, 2)
        .Swing(LeftLeg, {-18, 0, 0}, 2);
    return CrossEyes(BeatWings(clip, {25, -80, 70}, {-10, -70, 60}));
}

}  // namespace GooseClips
