/// Switches a row's visual part off while the row is scrolled more than its own length out of sight.
#pragma once

#include "engine/ui/UIComponent.h"

class ScrollView;

/// The scroll view's pivot is taken to be its middle. One that scrolls both ways is tested sideways only.
class ScrollListItemOcclusion : public UIComponent {
public:
    Ref<SceneObject> viewRoot;
    Ref<ScrollView> scrollView;  ///< The nearest above the row unless set.

    void OnScroll(Vec2 /*value*/) { UpdateView(); }
    /// No check is made before the first scroll, unless this asks for one.
    void UpdateViewExternal() { UpdateView(); }

    void OnEnable() override { viewRoot->SetActive(true); }
    void OnStart() override;

private:
    void UpdateView();
};
