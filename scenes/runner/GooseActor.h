#pragma once

class Animator;
class SceneObject;

/// The runner's goose as it is seen: the figure, its animator, and the doubles that stand in for it when it dies.
namespace Zavrik {

/// Adds the living goose as a child, and returns its animator.
///
/// States: "Idle", "Run", "Jump", "Land", "Crushed", "Sliced" and "Electrocuted". Parameters: the flag "Run", the
/// floats "RunSpeed" and "JumpDir", and the triggers "Jumping", "Landed", "Reset" and one named after each death. The
/// clip event "Step" comes with each footfall.
Animator& AddGooseActor(SceneObject& parent);

/// Adds the knocked-out goose, seeing stars, as a child. It has no body or collider; its feet are at the origin.
SceneObject& AddKnockedOutGoose(SceneObject& parent);

}  // namespace Zavrik
