#pragma once

#include "engine/ui/LayoutTransform.h"

/// A component that works on its object's rectangle. An override of one of its callbacks calls the base.
class UIComponent : public Component {
public:
    /// The object's layout transform, which is added if it has none.
    LayoutTransform& Layout() const;

    void OnCreate() override { Layout(); }

private:
    mutable Ref<LayoutTransform> _layout;
};
