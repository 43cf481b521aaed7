#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>

class Texture;

/// The device's copies of textures: made at first use, refreshed after a change, dropped when the texture is gone.
class GlTextures {
public:
    void Bind(const std::shared_ptr<Texture>& texture);
    void DropUnused();

private:
    struct Copy {
        GLuint id = 0;
        std::uint64_t version = 0;
    };

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
};
