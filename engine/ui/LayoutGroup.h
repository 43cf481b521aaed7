#pragma once

#include <array>
#include <vector>

#include "engine/text/TextSettings.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutRebuilder.h"

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// Places the active children of its object, and asks for the room that they need.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    void CalculateLayoutInputHorizontal() override { _wishes[Horizontal] = Calculate(Horizontal); }
    void CalculateLayoutInputVertical() override { _wishes[Vertical] = Calculate(Vertical); }
    float MinWidth() const override { return _wishes[Horizontal].min; }
    float MinHeight() const override { return _wishes[Vertical].min; }
    float PreferredWidth() const override { return _wishes[Horizontal].preferred; }
    float PreferredHeight() const override { return _wishes[Vertical].preferred; }
    float FlexibleWidth() const override { return _wishes[Horizontal].flexible; }
    float FlexibleHeight() const override { return _wishes[Vertical].flexible; }

protected:
    virtual LayoutWish Calculate(LayoutAxis axis) const = 0;

    std::vector<LayoutTransform*> Members() const;
    float PaddingAlong(LayoutAxis axis) const;
    /// The length inside the padding.
    float Room(LayoutAxis axis) const;
    /// Where content of this length starts when aligned, from the left or the top.
    float AlignedStart(LayoutAxis axis, float length) const;
    static void PlaceMember(LayoutTransform& member, LayoutAxis axis, float start, float length);

private:
    std::array<LayoutWish, 2> _wishes;
};

/// Children one after another. Along an axis on which it does not control their size, they keep their own.
class LineLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool expandChildWidth = false;  ///< Shares spare room among the children.
    bool expandChildHeight = false;

    void SetLayout(LayoutAxis axis) override;

protected:
    explicit LineLayoutGroup(LayoutAxis direction) : _direction(direction) {}
    LayoutWish Calculate(LayoutAxis axis) const override;

private:
    bool Controls(LayoutAxis axis) const { return axis == Horizontal ? controlChildWidth : controlChildHeight; }
    LayoutWish WishOf(const LayoutTransform& member, LayoutAxis axis) const;
    void PlaceAlong(LayoutAxis axis);
    void PlaceAcross(LayoutAxis axis);

    LayoutAxis _direction;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(Horizontal) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(Vertical) {}
};

/// Children in equal cells, row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 0;  ///< 0 is as many as fit.

    void SetLayout(LayoutAxis axis) override;

protected:
    LayoutWish Calculate(LayoutAxis axis) const override;

private:
    int ColumnCount() const;
    float BlockLength(LayoutAxis axis, int memberCount) const;
};
