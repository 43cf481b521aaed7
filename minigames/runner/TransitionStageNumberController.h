/// Prints a stage's number on the wall between two film sets, anew each time the wall is placed.
#pragma once

#include "engine/scene/Component.h"

class Text;

namespace Zavrik {

class ZavrikMinigameInstance;

class TransitionStageNumberController : public Component {
public:
    Ref<Text> _studioNumber;
    bool _isExit = false;                      // It names the stage that is left, not the one that comes.
    Ref<ZavrikMinigameInstance> _gameManager;  // The scene's own, unless set.

    void OnEnable() override;
};

}  // namespace Zavrik
