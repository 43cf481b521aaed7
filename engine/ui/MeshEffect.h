#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/UIMesh.h"

/// Changes the triangles of the graphic on its object each time they are built. Enabled effects run in the order in
/// which they were added.
class MeshEffect : public UIComponent {
public:
    virtual void ModifyMesh(UIMesh& mesh) = 0;

    /// Has the graphic built anew.
    void SetGraphicDirty();

    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }
};

/// A displaced copy of the graphic in one colour, behind it. Text has a smoother one of its own: see TextLook.
class Shadow : public MeshEffect {
public:
    Color EffectColor() const { return _color; }
    Vec2 EffectDistance() const { return _distance; }
    bool UseGraphicAlpha() const { return _useGraphicAlpha; }
    void SetEffectColor(Color color);
    void SetEffectDistance(Vec2 distance);
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(UIMesh& mesh) override;

protected:
    virtual std::vector<Vec2> Displacements() const { return {_distance}; }

private:
    Color _color{0, 0, 0, 0.5f};
    Vec2 _distance{1, -1};
    bool _useGraphicAlpha = true;
};

/// A shadow towards each of the four corners.
class Outline : public Shadow {
protected:
    std::vector<Vec2> Displacements() const override;
};
