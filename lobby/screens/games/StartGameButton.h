/// A start button that only tells the developers' log of its click.
#pragma once

#include "engine/scene/Component.h"

class StartGameButton : public Component {
public:
    std::string configVersion;
    int64_t configId = 0;

    void OnButtonClick();

    void OnStart() override;
};
