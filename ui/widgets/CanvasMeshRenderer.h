/// Draws a mesh inside an image's rectangle: fitted, flipped or offset.
#pragma once

#include <string>

#include "engine/graphics/Mesh.h"
#include "engine/ui/Image.h"

class CanvasMeshRenderer : public Image {
public:
    std::shared_ptr<Mesh> mesh;  ///< Read once for each name that it has.
    std::shared_ptr<Material> m_material;
    bool flipX = false, flipY = false, flipZ = false;
    bool preserveAspect = true;
    bool IgnoreLayoutTransformOffset = false;  ///< Places by `offset` instead of by the pivot.
    bool IgnoreLayoutTransformScale = false;   ///< Scales by `scale` instead of fitting the rectangle.
    bool RecenterPivot = false;
    Vec3 offset{0};
    Vec3 scale{1};

    std::shared_ptr<Material> GetMaterial() const override { return m_material ? m_material : Image::GetMaterial(); }
    void SetMaterial(std::shared_ptr<Material> material) override { m_material = std::move(material); }
    std::shared_ptr<Texture> MainTexture() const override;
    std::vector<Vec2> MaskOutline() override { return Graphic::MaskOutline(); }

    Vec2 CalculateDimensions() const { return Vec2(mesh->bounds.Size() * scale); }

protected:
    void OnPopulateMesh(UIMesh& drawn) override;

private:
    Vec3 Shift() const;
    Vec3 Factors() const;

    Mesh _cached;
};
