/// Draws a mesh as a band with slanted sides, stretching its middle and keeping its corners.
#pragma once

#include "ui/widgets/MaskResettingGraphic.h"

class MeshUI : public MaskResettingGraphic {
public:
    std::shared_ptr<Mesh> _mesh;  ///< Centred on its origin.
    /// Degrees; 90 is upright, and below that the band leans to the right.
    float _rightAngle = 90, _leftAngle = 90;
    Vec2 _scale{1, 1};

    void ChangeMesh(std::shared_ptr<Mesh> mesh);
    /// Only between the slanted sides.
    bool IsRaycastLocationValid(Vec2 sp, const Camera* eventCamera) override;
    static bool IsLeftOfTheLine(Vec2 a, Vec2 b, Vec2 p);

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    Vec2 _leftDownEdge{0}, _leftUpEdge{0}, _rightUpEdge{0}, _rightDownEdge{0};
};
