/// The scene "TargetHit": a goose carries a spinning target along a boardwalk, and catches the knives that a chef
/// lobs at her.
#pragma once

namespace TargetHit {

void BuildScene();
void RegisterResources();

}  // namespace TargetHit
