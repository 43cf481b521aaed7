#include "engine/graphics/gl/GlTextures.h"

#include "engine/graphics/Texture.h"

namespace {

/// The rows from `top` up to `end`, bottom row first and premultiplied, as the shader wants them.
std::vector<Color32> DevicePixels(const Bitmap& bitmap, int top, int end) {
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(bitmap.width) * (end - top));
    for (int y = end - 1; y >= top; --y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Color32 pixel = bitmap.At(x, y);
            const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
            pixels.emplace_back(scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a);
        }
    }
    return pixels;
}

// In strips, so that a large texture is never in memory a third time.
constexpr int StripRows = 64;

void SetSampling(GLenum target, const Texture& texture) {
    if (texture.mipmaps) glGenerateMipmap(target);
    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Upload(const Texture& texture, std::uint64_t sinceVersion) {
    const Bitmap& bitmap = texture.Pixels();
    int top = 0, end = bitmap.height;
    while (top < end && texture.RowVersion(top) <= sinceVersion) ++top;
    while (top < end && texture.RowVersion(end - 1) <= sinceVersion) --end;

    if (end - top == bitmap.height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, end, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    for (; top < end; top += StripRows) {
        const int stripEnd = std::min(end, top + StripRows);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bitmap.height - stripEnd, bitmap.width, stripEnd - top, GL_RGBA,
                        GL_UNSIGNED_BYTE, DevicePixels(bitmap, top, stripEnd).data());
    }
    SetSampling(GL_TEXTURE_2D, texture);
}

/// Copies the first `count` layers of one sheet into the bound one, on the device.
void CopyLayers(GLuint from, int count, int width, int height) {
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    for (int layer = 0; layer < count; ++layer) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, from, 0, layer);
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, width, height);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glDeleteFramebuffers(1, &framebuffer);
}

/// A sheet's layers start transparent, and then only what was pasted into them is copied. The device keeps no pixels
/// of the sheet elsewhere, so a sheet that has grown takes its old layers over from its last copy. The copy has no
/// room to spare: a software device keeps all of an array's memory, used or not.
void UploadPatches(Texture& sheet, GlTextures::Copy& copy) {
    const int width = sheet.Width(), height = sheet.Height();
    if (copy.layers < sheet.Layers()) {
        GLuint grown = 0;
        glGenTextures(1, &grown);
        glBindTexture(GL_TEXTURE_2D_ARRAY, grown);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, width, height, sheet.Layers(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        if (copy.id != 0) {
            CopyLayers(copy.id, copy.layers, width, height);
            glDeleteTextures(1, &copy.id);
        }
        copy.id = grown;
    }
    std::vector<Color32> clear;
    for (; copy.layers < sheet.Layers(); ++copy.layers) {
        clear.resize(static_cast<std::size_t>(width) * StripRows, Color32(0, 0, 0, 0));
        for (int top = 0; top < height; top += StripRows) {
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, top, copy.layers, width, std::min(StripRows, height - top), 1,
                            GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        }
    }
    for (const Texture::Patch& patch : sheet.TakePatches()) {
        const Bitmap& pixels = patch.pixels;
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, patch.left, height - patch.top - pixels.height, patch.layer,
                        pixels.width, pixels.height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        DevicePixels(pixels, 0, pixels.height).data());
    }
    SetSampling(GL_TEXTURE_2D_ARRAY, sheet);
}

}  // namespace

void GlTextures::Bind(const std::shared_ptr<Texture>& texture) {
    Copy& copy = _copies[texture];
    if (texture->IsSheet()) {
        if (copy.id != 0) glBindTexture(GL_TEXTURE_2D_ARRAY, copy.id);
        if (copy.version != texture->Version()) UploadPatches(*texture, copy);
    } else {
        if (copy.id == 0) glGenTextures(1, &copy.id);
        glBindTexture(GL_TEXTURE_2D, copy.id);
        if (copy.version != texture->Version()) Upload(*texture, copy.version);
    }
    copy.version = texture->Version();
}

void GlTextures::DropUnused() {
    std::erase_if(_copies, [](const auto& entry) {
        const bool gone = entry.first.expired();
        if (gone) glDeleteTextures(1, &entry.second.id);
        return gone;
    });
}
