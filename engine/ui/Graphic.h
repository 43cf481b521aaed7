#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/UIMesh.h"

class Canvas;
class Texture;
struct Material;

/// Something that a canvas draws and a touch can hit. On its own it is a plain rectangle; a subclass builds its own
/// triangles in OnPopulateMesh. They are built when first drawn, and again only after a change.
class Graphic : public UIComponent {
public:
    bool raycastTarget = true;  ///< Whether it catches touches.
    /// Where it is wholly opaque, if it is: more than `edge` canvas units in from the sides of its rectangle, and
    /// outside the squares of `corner` at its corners, as a rounded panel is. While it is painted opaque, the cameras
    /// below its canvas paint nothing there.
    struct SolidInside {
        float edge = 0;
        float corner = 0;
    };
    std::optional<SolidInside> solidInside;

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetAlpha(float alpha);

    /// Its colour, main texture and additive blending apply. Usually none.
    virtual std::shared_ptr<Material> GetMaterial() const { return _material; }
    virtual void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    /// What vertices without an atlas page show; none is white.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

    /// Has the triangles built anew before they are next used. A change of the rectangle needs no call.
    void SetMeshDirty() { _meshDirty = true; }
    /// The triangles after the mesh effects, up to date.
    const UIMesh& GetMesh();
    /// What the canvas paints.
    virtual const UIMesh& DrawnMesh() { return GetMesh(); }
    /// The convex outline that a Mask on its object clips to, anticlockwise. By default that of its triangles.
    virtual std::vector<Vec2> MaskOutline();

    /// Asked about a touch inside its rectangle. `camera` is null for the overlay.
    virtual bool IsRaycastLocationValid(Vec2 /*screenPoint*/, const Camera* /*camera*/) { return true; }

    /// Tells it how large it is shown, so that its pictures are painted sharp. The canvas calls this.
    void SetPixelsPerUnit(float pixelsPerUnit);

protected:
    /// `mesh` starts empty.
    virtual void OnPopulateMesh(UIMesh& mesh);
    virtual void OnMeshRebuilt() {}

    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// The up-to-date triangles, for changes that last until the next rebuild.
    UIMesh& EditMesh();

private:
    Color _color{1, 1, 1, 1};
    std::shared_ptr<Material> _material;
    UIMesh _mesh;
    Rect _meshRect;
    float _pixelsPerUnit = 1;
    bool _meshDirty = true;
};
