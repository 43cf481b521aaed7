#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/Color32.h"
#include "engine/graphics/Texture.h"

class Frame;
class TriangleList;

/// The device's copies of textures: made at first use, refreshed after a change, dropped when the texture is gone.
/// A sheet becomes an array texture with a layer for each of its own.
///
/// The device draws on a thread of its own, while the game changes textures on its thread. So the game's thread
/// takes what changed out of the textures between two frames, in Prepare, and the device copies it from there.
class GlTextures {
public:
    struct Copy {
        GLuint id = 0;
        std::uint64_t version = 0;
        int layers = 0;  ///< Of a sheet, on the device.
    };

    /// On the game's thread, while the device is not drawing: takes the changes of every texture that the frame shows.
    void Prepare(const Frame& frame);
    /// On the device's thread: copies what Prepare took, and drops the copies of textures that are gone.
    void Upload();
    void Bind(const std::shared_ptr<Texture>& texture);
    /// Whether what Prepare took and Upload has yet to copy changes a texture that the list samples.
    bool Changes(const TriangleList& list) const;

private:
    /// What one texture needs copied.
    struct Change {
        Copy* copy = nullptr;
        bool sheet = false;
        bool mipmaps = false;
        bool repeat = false;
        int width = 0, height = 0;
        int layers = 1;                       ///< Of a sheet.
        std::vector<Texture::Patch> patches;  ///< Of a sheet.
        int top = 0, end = 0;                 ///< The rows of any other texture that changed, counted from the top.
        std::vector<Color32> rows;            ///< Those rows, as the device takes them.
    };

    void Prepare(const std::shared_ptr<Texture>& texture);
    static void UploadRows(const Change& change);
    static void UploadPatches(Change& change);

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
    std::vector<Change> _changes;
};
