/*
 * Each maker builds a new material on the one before it, so a default changed in Lit also reaches
 * Unlit and Glow.
 */
#include "engine/graphics/Material.h"

std::shared_ptr<Material> Material::Lit(Color color) {
    auto material = std::make_shared<Material>();
    material->color = color;
    return material;
}

std::shared_ptr<Material> Material::Unlit(Color color, Blend blend) {
    auto material = Lit(color);
    material->lit = false;
    material->blend = blend;
    return material;
}

std::shared_ptr<Material> Material::Glow(Color color) {
    auto material = Unlit(color, Blend::Additive);
    material->doubleSided = true;
    return material;
}
