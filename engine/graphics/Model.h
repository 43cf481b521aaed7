#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/graphics/ModelPiece.h"

/// The low-poly kit: a model is composed of coloured shapes and becomes one flat-shaded mesh.
///
///     Model tree;
///     tree.Cylinder(0.2f, 1, Brown).On(0, 0, 0);
///     tree.Cone(1, 2, Green).On(0, 1, 0).Gradient(LightGreen);
///     Model avenue;
///     avenue.Add(tree).At(4, 0, 0).Repeat(5, {0, 0, 6}).MirrorX();
///     AddModel(parent, "Avenue", avenue);
///
/// Shapes are centred on the origin unless they say otherwise, and round ones stand upright, along y. A box costs 12
/// triangles (44 bevelled), a cylinder 4 x sides, a sphere about sides x sides.
class Model {
public:
    /// A point on the spine of a Tube.
    struct Joint {
        Vec3 position;
        float radius = 0;
    };

    ModelPiece& Box(Vec3 size, Color color, float bevel = 0);
    ModelPiece& Sphere(float radius, Color color, int sides = 10);
    /// The upper half of a sphere, with its flat side at y = 0.
    ModelPiece& Dome(float radius, Color color, int sides = 10);
    /// `height` includes both caps.
    ModelPiece& Capsule(float radius, float height, Color color, int sides = 8);
    ModelPiece& Cylinder(float radius, float height, Color color, int sides = 10);
    ModelPiece& Cone(float radius, float height, Color color, int sides = 8);
    ModelPiece& CutCone(float bottomRadius, float topRadius, float height, Color color, int sides = 10);
    /// A ring lying flat. `degrees` below 360 leaves an open arc, from +x towards +z.
    ModelPiece& Torus(float radius, float tubeRadius, Color color, int sides = 14, int tubeSides = 6,
                      float degrees = 360);

    /// Spins a profile of (radius, y) points about y. List them from the bottom up for a surface that faces outwards;
    /// begin and end on radius 0 to close it.
    ModelPiece& Lathe(const std::vector<Vec2>& profile, Color color, int sides = 10, float degrees = 360);
    /// Gives an outline in the x-y plane a thickness along z. It may be concave, and run either way round.
    ModelPiece& Extrude(std::vector<Vec2> outline, float depth, Color color);
    /// A limb, neck, branch or hose through the joints, closed at both ends.
    ModelPiece& Tube(const std::vector<Joint>& spine, Color color, int sides = 6);
    ModelPiece& Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 5);

    /// Flat shapes have one side. Plane and Disc face up; Quad and Cutout face -z, towards an unturned camera.
    ModelPiece& Plane(Vec2 size, Color color);
    ModelPiece& Disc(float radius, Color color, int sides = 12);
    ModelPiece& Quad(Vec2 size, Color color);
    ModelPiece& Cutout(std::vector<Vec2> outline, Color color);
    /// A convex face, clockwise seen from its front.
    ModelPiece& Face(const std::vector<Vec3>& corners, Color color);

    /// Nests a copy of another model, to be placed like any shape.
    ModelPiece& Add(const Model& model);

    std::shared_ptr<Mesh> Build() const;
    /// Like Build, for a mesh that is shown and never changed: while one built from an equal model lives, it is
    /// handed out again, so that scenery placed many times is held once.
    std::shared_ptr<Mesh> BuildShared() const;

    /// An outline for Extrude or Cutout, with one point straight up.
    static std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points = 5);

private:
    ModelPiece& AddShape(Mesh shape, Color color);

    std::deque<ModelPiece> _pieces;
};
