#pragma once

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIComponent.h"

/// States the room that its object wants, over what its graphic or layout group would ask for.
class LayoutElement : public UIComponent, public ILayoutElement {
public:
    /// Whether the parent's layout group leaves the object alone.
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    void SetMinSize(Vec2 size);
    void SetPreferredSize(Vec2 size);
    void SetFlexibleSize(Vec2 weights);
    void SetPreferredWidth(float width) { SetPreferredSize({width, _preferred.y}); }
    void SetPreferredHeight(float height) { SetPreferredSize({_preferred.x, height}); }

    float MinWidth() const override { return _min.x; }
    float MinHeight() const override { return _min.y; }
    float PreferredWidth() const override { return _preferred.x; }
    float PreferredHeight() const override { return _preferred.y; }
    float FlexibleWidth() const override { return _flexible.x; }
    float FlexibleHeight() const override { return _flexible.y; }
    int LayoutPriority() const override { return 1; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 _min{-1, -1};
    Vec2 _preferred{-1, -1};
    Vec2 _flexible{-1, -1};
    bool _ignoreLayout = false;
};
