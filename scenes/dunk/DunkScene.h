/// The scene "DunkMaster": a basketball on sneakers bounces off springboards and dunks itself through a turning hoop.
#pragma once

namespace Dunk {

void BuildScene();
/// Runs at start whichever scene is played; cold, so that it lies apart from the code of the scene itself.
[[gnu::cold]] void RegisterResources();

}  // namespace Dunk
