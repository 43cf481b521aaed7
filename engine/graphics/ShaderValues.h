#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

class Texture;

/// Named numbers, vectors, colours and textures: those of a material, of one renderer, or the global ones.
class ShaderValues {
public:
    /// Names that every material obeys when a renderer sets them.
    static constexpr std::string_view MainColor = "_Color";
    /// A sprite's colour at its top edge, over `MainColor` at its bottom: a two-colour gradient.
    static constexpr std::string_view SecondColor = "_Color2";
    static constexpr std::string_view Emission = "_EmissionColor";
    static constexpr std::string_view TextureScaleAndOffset = "_MainTex_ST";

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    float GetFloat(std::string_view name, float fallback = 0) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
    Color GetColor(std::string_view name, Color fallback = {0, 0, 0, 0}) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    bool Has(std::string_view name) const;
    bool IsEmpty() const;
    void Clear();

private:
    std::map<std::string, Vec4, std::less<>> _vectors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
};
