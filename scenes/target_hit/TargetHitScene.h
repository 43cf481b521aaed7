/// The scene "TargetHit": a goose carries a spinning target along a boardwalk, and catches the knives that a chef
/// lobs at her.
#pragma once

namespace TargetHit {

void BuildScene();
/// Runs at start whichever scene is played; cold, so that it lies apart from the code of the scene itself.
[[gnu::cold]] void RegisterResources();

}  // namespace TargetHit
