/// The scene "DunkMaster": a basketball on sneakers bounces off springboards and dunks itself through a turning hoop.
#pragma once

namespace Dunk {

void BuildScene();
void RegisterResources();

}  // namespace Dunk
