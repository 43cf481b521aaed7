/// One member of a crowd: a small bird or animal in a bright shirt.
#pragma once

class Animator;
class SceneObject;

inline constexpr int SpectatorKinds = 8;

/// It stands on its origin and faces -z. Its animator answers to the parameters of Audience::AnimationConsts.
/// `look` is any number; neighbouring numbers give another kind and another shirt.
Animator& AddSpectator(SceneObject& parent, int look);
