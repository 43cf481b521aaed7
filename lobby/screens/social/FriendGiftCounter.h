/// Shows how many gifts the player may still send.
#pragma once

#include "engine/scene/Component.h"

class FriendGiftCounter : public Component {
public:
    void UpdateCounter(int count) { _count = count; }

private:
    int _count = 0;
};
