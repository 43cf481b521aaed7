#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>

class Texture;

/// The device's copies of textures: made at first use, refreshed after a change, dropped when the texture is gone.
/// A sheet becomes an array texture with a layer for each of its own.
class GlTextures {
public:
    struct Copy {
        GLuint id = 0;
        std::uint64_t version = 0;
        int layers = 0;  ///< Of a sheet.
    };

    void Bind(const std::shared_ptr<Texture>& texture);
    void DropUnused();

private:
    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
};
