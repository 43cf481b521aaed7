#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/Mesh.h"

/// One shape in a Model, and the words that place, copy and colour it.
class ModelPiece {
public:
    explicit ModelPiece(Mesh shape);

    // Placing. Whatever the order of the calls, a piece is scaled, then turned, then moved.

    ModelPiece& At(Vec3 position);
    ModelPiece& At(float x, float y, float z) { return At({x, y, z}); }
    /// Like At, but its lowest point rests at height y.
    ModelPiece& On(float x, float y, float z);
    /// Euler angles in degrees, as for scene objects. A second turn follows the first.
    ModelPiece& Turn(float x, float y, float z);
    ModelPiece& Scale(float x, float y, float z);
    ModelPiece& Scale(float factor) { return Scale(factor, factor, factor); }

    // Copying, in the model's space and after the placing. Each call copies all the copies so far.

    ModelPiece& MirrorX();
    ModelPiece& MirrorZ();
    /// `count` in all, each a step from the last.
    ModelPiece& Repeat(int count, Vec3 step);
    /// `count` in all, evenly around an axis through the model's origin.
    ModelPiece& Around(int count, Vec3 axis = {0, 1, 0});

    // Shaping and colouring, in the shape's own space.

    /// Scales the top by these factors along x and z, and leaves the bottom.
    ModelPiece& Taper(float x, float z);
    /// Pushes each corner up to `amount` out of place, for rocks and foliage. One seed gives one shape.
    ModelPiece& Rough(float amount, int seed = 0);
    /// Shades it as a round surface instead of as facets.
    ModelPiece& Smooth();
    /// Takes no light: lamps, screens, lava.
    ModelPiece& Glow();
    /// Shows the inside instead of the outside.
    ModelPiece& InsideOut();
    /// Blends from its colour at the bottom to this one at the top.
    ModelPiece& Gradient(Color top);
    /// Colours the faces that look upwards: grass, snow, icing.
    ModelPiece& Top(Color color);
    /// Colours every second of `count` sectors around y: tents, umbrellas, beach balls.
    ModelPiece& Stripes(Color color, int count);
    /// Colours each face by its middle and its normal.
    ModelPiece& Paint(const std::function<Color(Vec3 middle, Vec3 normal, Color present)>& paint);

    void AppendTo(Mesh& mesh) const;
    /// Makes room in the mesh for what AppendTo will add.
    void ReserveIn(Mesh& mesh) const;

private:
    Mat4 Placement() const;
    ModelPiece& CopyBy(const Mat4& step, int count);
    void Reshaped();

    Mesh _shape;
    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    bool _rests = false;
    bool _smooth = false;
    bool _glows = false;
    std::vector<Mat4> _copies{Mat4(1)};
};
