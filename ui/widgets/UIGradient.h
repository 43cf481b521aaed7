/// Recolours a graphic from its lowest point to its highest, replacing the colours it had.
#pragma once

#include "engine/graphics/Color32.h"
#include "engine/ui/MeshEffect.h"

class UIGradient : public MeshEffect {
public:
    bool DoNotResetColors = false;  ///< While set, the colours cannot be changed.

    Color32 TopColor() const { return _topColor; }
    Color32 BottomColor() const { return _bottomColor; }
    void SetTopColor(Color32 color) { Change(_topColor, color); }
    void SetBottomColor(Color32 color) { Change(_bottomColor, color); }

    void ModifyMesh(UIMesh& mesh) override;

private:
    void Change(Color32& setting, Color32 color);

    Color32 _topColor = Color::White;
    Color32 _bottomColor = Color::Black;
};
