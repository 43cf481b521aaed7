#pragma once

/// Tells layout groups and size fitters what room its object wants. A negative size is no opinion. Of the enabled
/// elements on one object, those of the highest priority that have an opinion decide.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    /// Called before the widths are asked for; the vertical one once the widths are settled.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float MinWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    /// Its weight in sharing out the room that is left over.
    virtual float FlexibleWidth() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};
