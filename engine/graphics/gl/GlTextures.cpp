/*
 * Brings changed textures to the device in two steps. Prepare compares versions and stores a
 * Change with pixels of its own for each texture that moved on; Upload writes these in the order
 * they were taken, after which Bind can find an up-to-date copy. Each Change points at its entry
 * in _copies, which works because a map's entries keep their address while others come and go.
 * Bitmaps count rows from the top and the device from the bottom, so both rows and offsets are
 * flipped on the way.
 */
#include "engine/graphics/gl/GlTextures.h"

#include "engine/graphics/Frame.h"

namespace {

/// The rows from `top` up to `end`, bottom row first and premultiplied, as the shader wants them.
std::vector<Color32> DevicePixels(const Bitmap& bitmap, int top, int end) {
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(bitmap.width) * (end - top));
    for (int y = end - 1; y >= top; --y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Color32 pixel = bitmap.At(x, y);
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
            // 100. Alpha 255 leaves a channel as it was.
            const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
            pixels.emplace_back(scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a);
        }
    }
    return pixels;
}

// A sheet's new layers are cleared in strips, so that a large one is never in memory a second time.
constexpr int StripRows = 64;

// Works on the bound texture and has to come after its pixels are written, because the smaller
// levels are made from level 0 as it is then.
void SetSampling(GLenum target, bool mipmaps, bool repeat) {
    if (mipmaps) glGenerateMipmap(target);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
    // GL's default filter expects mipmaps, and a texture with level 0 alone would count as
    // incomplete, so the filter is set in both cases.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

/// Copies the first `count` layers of one sheet into the bound one, on the device.
void CopyLayers(GLuint from, int count, int width, int height) {
    GLint reading = 0;
    // The caller may be in the middle of using a read framebuffer, so its binding is remembered
    // here and restored at the end.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    for (int layer = 0; layer < count; ++layer) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, from, 0, layer);
        // Reads from the framebuffer and writes to the bound array, so the larger sheet has to be
        // bound before the call. Only level 0 is copied; SetSampling makes the others anew.
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, width, height);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glDeleteFramebuffers(1, &framebuffer);
}

}  // namespace

void GlTextures::Prepare(const Frame& frame) {
    const auto prepareList = [this](const TriangleList& list) {
        for (const TriangleList::Batch& batch : list.Batches()) {
            if (batch.style.texture) Prepare(batch.style.texture);
        }
    };
    for (std::size_t i = 0; i < frame.PassCount(); ++i) prepareList(frame.Pass(i).triangles);
    prepareList(frame.Overlay().triangles);
}

void GlTextures::Prepare(const std::shared_ptr<Texture>& texture) {
    // A texture seen for the first time gets an entry with version 0 and no device texture yet.
    // One that several batches share is taken once, since the version matches from then on.
    Copy& copy = _copies[texture];
    if (copy.version == texture->Version()) return;
    Change& change = _changes.emplace_back(Change{.copy = &copy,
                                                  .sheet = texture->IsSheet(),
                                                  .mipmaps = texture->mipmaps,
                                                  .repeat = texture->repeat,
                                                  .width = texture->Width(),
                                                  .height = texture->Height(),
                                                  .layers = texture->Layers()});
    if (change.sheet) {
        change.patches = texture->TakePatches();
    } else {
        const Bitmap& bitmap = texture->Pixels();
        // Narrows the change to one span from the first changed row to the last. With row versions
        // 1, 5, 2, 6, 1 and a copy at version 3, top becomes 1 and end 4, so the unchanged row 2
        // goes along.
        change.end = bitmap.height;
        while (change.top < change.end && texture->RowVersion(change.top) <= copy.version) ++change.top;
        while (change.top < change.end && texture->RowVersion(change.end - 1) <= copy.version) --change.end;
        change.rows = DevicePixels(bitmap, change.top, change.end);
        texture->LetGoOfPaintedPixels();
    }
    // Set before the pixels reach the device, so the stored Change is the sole record of them
    // until Upload runs.
    copy.version = texture->Version();
}

void GlTextures::Upload() {
    for (Change& change : _changes) change.sheet ? UploadPatches(change) : UploadRows(change);
    _changes.clear();
    // Comes after the changes are cleared, since they point into this map. An entry that never got
    // a device texture has id 0, which glDeleteTextures ignores.
    std::erase_if(_copies, [](const auto& entry) {
        const bool gone = entry.first.expired();
        if (gone) glDeleteTextures(1, &entry.second.id);
        return gone;
    });
}

void GlTextures::UploadRows(const Change& change) {
    Copy& copy = *change.copy;
    if (copy.id == 0) glGenTextures(1, &copy.id);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    // A change of all rows allocates the storage anew, which also covers a new size. A smaller
    // span is written into storage that must already be there.
    if (change.end - change.top == change.height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, change.width, change.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    if (change.end > change.top) {
        // Of 100 rows, a change from top 10 to end 30 lands at row 100 - 30 = 70 from the bottom
        // and is 20 rows high.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, change.height - change.end, change.width, change.end - change.top, GL_RGBA,
                        GL_UNSIGNED_BYTE, change.rows.data());
    }
    SetSampling(GL_TEXTURE_2D, change.mipmaps, change.repeat);
}

/// A sheet's layers start transparent, and then only what was pasted into them is copied. The device keeps no pixels
/// of the sheet elsewhere, so a sheet that has grown takes its old layers over from its last copy. The copy has no
/// room to spare: a software device keeps all of an array's memory, used or not.
void GlTextures::UploadPatches(Change& change) {
    Copy& copy = *change.copy;
    const int width = change.width, height = change.height;
    if (copy.layers < change.layers) {
        GLuint grown = 0;
        glGenTextures(1, &grown);
        glBindTexture(GL_TEXTURE_2D_ARRAY, grown);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, width, height, change.layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        if (copy.id != 0) {
            // copy.layers is still the old count here, and the loop below starts from it. A sheet
            // growing from 2 layers to 5 has 0 and 1 copied, and 2 to 4 cleared.
            CopyLayers(copy.id, copy.layers, width, height);
            glDeleteTextures(1, &copy.id);
        }
        copy.id = grown;
    } else {
        glBindTexture(GL_TEXTURE_2D_ARRAY, copy.id);
    }
    std::vector<Color32> clear;
    for (; copy.layers < change.layers; ++copy.layers) {
        clear.resize(static_cast<std::size_t>(width) * StripRows, Color32(0, 0, 0, 0));
        // The last strip may be shorter: a height of 200 takes three strips of 64 rows and one of
        // 8.
        for (int top = 0; top < height; top += StripRows) {
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, top, copy.layers, width, std::min(StripRows, height - top), 1,
                            GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        }
    }
    // Patches come after the clearing, which would wipe those in new layers, and in their stored
    // order, so a later one wins where two overlap.
    for (const Texture::Patch& patch : change.patches) {
        const Bitmap& pixels = patch.pixels;
        // A patch 20 rows high at top 10 of a 256-row sheet starts at row 256 - 10 - 20 = 226 from
        // the bottom. The converted pixels are a temporary that lives until the call returns.
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, patch.left, height - patch.top - pixels.height, patch.layer,
                        pixels.width, pixels.height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        DevicePixels(pixels, 0, pixels.height).data());
    }
    SetSampling(GL_TEXTURE_2D_ARRAY, change.mipmaps, change.repeat);
}

void GlTextures::Bind(const std::shared_ptr<Texture>& texture) {
    const auto found = _copies.find(texture);
    if (found == _copies.end()) return;  // Prepare has not seen it, which would be a fault of the caller.
    // The target has to be the one the copy was created with. Until Upload has run for a new
    // texture, the id is 0 and this unbinds instead.
    glBindTexture(texture->IsSheet() ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D, found->second.id);
}

bool GlTextures::Changes(const TriangleList& list) const {
    for (const Change& change : _changes) {
        for (const TriangleList::Batch& batch : list.Batches()) {
            if (!batch.style.texture) continue;
            const auto found = _copies.find(batch.style.texture);
            // Comparing addresses is enough, as a texture has one entry in the map. Useful only
            // between Prepare and Upload, which empties _changes.
            if (found != _copies.end() && &found->second == change.copy) return true;
        }
    }
    return false;
}
