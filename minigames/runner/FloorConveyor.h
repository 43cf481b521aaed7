/// A belt in the floor that carries the goose along.
#pragma once

#include "engine/scene/Component.h"

class TextureScroller;

namespace Zavrik {

/// Its own object carries the trigger, on the conveyor layer.
class FloorConveyor : public Component {
public:
    float _speed = 0.5f;  // Below zero it runs against the goose.
    Ref<TextureScroller> _texScrollObj;

    void OnStart() override;
};

}  // namespace Zavrik
