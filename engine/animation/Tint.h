/// The colour and alpha of a scene object, whatever draws it, for clips and tweens.
#pragma once

#include "engine/math/Color.h"

class SceneObject;

/// The colour of the object's UI graphic or sprite, or else of its renderer's material. White without any of them.
Color TintOf(const SceneObject& object);
void SetTint(SceneObject& object, Color color);

/// The alpha of the object's canvas group, or else that of its tint.
float AlphaOf(const SceneObject& object);
void SetAlpha(SceneObject& object, float alpha);
