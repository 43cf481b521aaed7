#pragma once

#include "engine/ui/Graphic.h"

/// Shows a texture in its rectangle: a download, or what a camera painted.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;  ///< None is white.

    /// The part of the texture that is shown.
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uvRect);

    std::shared_ptr<Texture> MainTexture() const override { return texture; }

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    Rect _uvRect{0, 0, 1, 1};
};
