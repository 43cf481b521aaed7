/*
 * Keeps named values in two maps, one for textures and one in which floats, vectors and colours
 * are all stored as four numbers. A name therefore has one numeric value, whichever setter wrote
 * it last, and any numeric getter can read it.
 */
#include "engine/graphics/ShaderValues.h"

// Fills all four components, so 0.5 reads back as a colour of (0.5, 0.5, 0.5, 0.5). GetFloat takes
// the first, which for a colour is its red.
void ShaderValues::SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }

void ShaderValues::SetVector(std::string_view name, Vec4 value) { _vectors[std::string(name)] = value; }

void ShaderValues::SetColor(std::string_view name, Color value) {
    SetVector(name, {value.r, value.g, value.b, value.a});
}

void ShaderValues::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    _textures[std::string(name)] = std::move(texture);
}

float ShaderValues::GetFloat(std::string_view name, float fallback) const { return GetVector(name, Vec4(fallback)).x; }

Vec4 ShaderValues::GetVector(std::string_view name, Vec4 fallback) const {
    const auto found = _vectors.find(name);
    return found != _vectors.end() ? found->second : fallback;
}

Color ShaderValues::GetColor(std::string_view name, Color fallback) const {
    const Vec4 value = GetVector(name, {fallback.r, fallback.g, fallback.b, fallback.a});
    return {value.r, value.g, value.b, value.a};
}

// Null means either that the name is not set or that a null texture was stored under it; Has tells
// the two apart.
std::shared_ptr<Texture> ShaderValues::GetTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found != _textures.end() ? found->second : nullptr;
}

bool ShaderValues::Has(std::string_view name) const { return _vectors.contains(name) || _textures.contains(name); }

bool ShaderValues::IsEmpty() const { return _vectors.empty() && _textures.empty(); }

void ShaderValues::Clear() { *this = {}; }
