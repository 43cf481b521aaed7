/// The sky round the drop-down column: a far and a near layer of clouds that follow the camera down at their own pace.
#pragma once

namespace DropDown {

void BuildScenery(float depth);

}  // namespace DropDown
