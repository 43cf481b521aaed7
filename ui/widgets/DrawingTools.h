/// Small components that keep renderers and materials in step with their objects.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Image;
class MeshRenderer;

/// Keeps one renderer painted just before another, and both before the rest.
class CorrectDrawOrder : public Component {
public:
    Ref<MeshRenderer> outer, inner;

    void OnFrame() override;
};

/// Feeds its image's own copy of a nine-slice material with the object's position, rotation and texture ratio.
class NineSliceShaderhelper : public Component {
public:
    std::string objectPositionPropertyName, objectZRotationPropertyName, extraTextureName, textureRatioName;

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Image> _image;
};

/// A mark for authoring tools; it does nothing in the game.
class ReapplyShader : public Component {};
