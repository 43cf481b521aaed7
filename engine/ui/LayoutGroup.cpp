/*
 * Turns the wishes of an object's children into one wish for the group, then places those children
 * in a line or a grid. Both passes work on one axis at a time and take the children from Members.
 * Starts are measured from the left or the top, and PlaceMember turns them into anchored
 * positions. Wrapping in a grid depends on the group's present width, so widths must be settled
 * before heights are worked out.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"

namespace {

/// Cells that fill a row exactly must not be pushed out of it by rounding.
constexpr float GridTolerance = 0.01f;

}  // namespace

std::vector<LayoutTransform*> LayoutGroup::Members() const {
    std::vector<LayoutTransform*> members;
    for (const auto& child : Object().Children()) {
        const auto layout = child->GetComponent<LayoutTransform>();
        const auto element = child->GetComponent<LayoutElement>();
        // A disabled element cannot take its object out of the layout.
        const bool ignored = element && element->Enabled() && element->IgnoreLayout();
        if (layout && child->ActiveSelf() && !ignored) members.push_back(&*layout);
    }
    return members;
}

float LayoutGroup::PaddingAlong(LayoutAxis axis) const {
    return axis == Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Room(LayoutAxis axis) const { return Layout().Size()[axis] - PaddingAlong(axis); }

float LayoutGroup::AlignedStart(LayoutAxis axis, float length) const {
    // With left padding 10, room 100, length 40 and a share of 0.5, the start is 10 + 60 * 0.5 =
    // 40. Content longer than the room gives a negative remainder, and so sticks out on the sides
    // the alignment leaves free.
    return (axis == Horizontal ? padding.left : padding.top) +
           (Room(axis) - length) * ShareBefore(childAlignment)[axis];
}

void LayoutGroup::PlaceMember(LayoutTransform& member, LayoutAxis axis, float start, float length) {
    const float anchor = axis == Horizontal ? 0 : 1;
    // Both anchors go to the parent's left or top edge before sizing, because the size delta is
    // worked out from the distance between them.
    member.SetAnchorsAlong(axis, anchor, anchor);
    member.SetSizeAlong(axis, length);
    // Positions grow upwards while starts grow downwards. A start of 10 and a length of 30 give a
    // low edge of -40, and a pivot of 0.5 then lies at -25.
    const float lowEdge = axis == Horizontal ? start : -start - length;
    Vec2 position = member.AnchoredPosition();
    position[axis] = lowEdge + length * member.Pivot()[axis];
    member.SetAnchoredPosition(position);
}

void LineLayoutGroup::SetLayout(LayoutAxis axis) {
    if (axis == _direction) {
        PlaceAlong(axis);
    } else {
        PlaceAcross(axis);
    }
}

LayoutWish LineLayoutGroup::Calculate(LayoutAxis axis) const {
    LayoutWish total;
    float gap = 0;
    for (const LayoutTransform* member : Members()) {
        const LayoutWish wish = WishOf(*member, axis);
        // Along the line the wishes and gaps add up; across it the largest child decides.
        if (axis == _direction) {
            total = {total.min + gap + wish.min, total.preferred + gap + wish.preferred,
                     total.flexible + wish.flexible};
        } else {
            total = {std::max(total.min, wish.min), std::max(total.preferred, wish.preferred),
                     std::max(total.flexible, wish.flexible)};
        }
        gap = spacing;
    }
    return {total.min + PaddingAlong(axis), total.preferred + PaddingAlong(axis), total.flexible};
}

LayoutWish LineLayoutGroup::WishOf(const LayoutTransform& member, LayoutAxis axis) const {
    const float own = member.Size()[axis];
    // A child whose size is not controlled counts with its present size as both minimum and
    // preferred.
    LayoutWish wish = Controls(axis) ? LayoutRebuilder::WishOf(member.Object(), axis) : LayoutWish{own, own, 0};
    if (axis == Horizontal ? expandChildWidth : expandChildHeight) wish.flexible = std::max(wish.flexible, 1.0f);
    return wish;
}

void LineLayoutGroup::PlaceAlong(LayoutAxis axis) {
    const LayoutWish total = Calculate(axis);
    const float size = Layout().Size()[axis];
    const float range = total.preferred - total.min;
    // Growth is how far all children move from minimum to preferred: 0.5 for a size of 150 between
    // 100 and 200. Both totals include the padding, so it cancels out of the range.
    const float growth = range > 0 ? std::clamp((size - total.min) / range, 0.0f, 1.0f) : 0;
    const float sparePerWeight = total.flexible > 0 ? std::max(size - total.preferred, 0.0f) / total.flexible : 0;
    const float used = total.min + range * growth + sparePerWeight * total.flexible;

    // Capping at the group's size makes children that overflow start at the padding, whatever the
    // alignment.
    float start = AlignedStart(axis, std::min(used, size) - PaddingAlong(axis));
    for (LayoutTransform* member : Members()) {
        const LayoutWish wish = WishOf(*member, axis);
        const float slot = glm::mix(wish.min, wish.preferred, growth) + sparePerWeight * wish.flexible;
        const float length = Controls(axis) ? slot : wish.preferred;
        // An uncontrolled child may get a slot longer than itself when it expands, and is aligned
        // within it.
        PlaceMember(*member, axis, start + (slot - length) * ShareBefore(childAlignment)[axis], length);
        start += slot + spacing;
    }
}

void LineLayoutGroup::PlaceAcross(LayoutAxis axis) {
    for (LayoutTransform* member : Members()) {
        const LayoutWish wish = WishOf(*member, axis);
        const bool fills = Controls(axis) && wish.flexible > 0;
        // The minimum wins over the room, so a child may stick out rather than shrink below it.
        const float length = std::max(wish.min, fills ? Room(axis) : std::min(wish.preferred, Room(axis)));
        PlaceMember(*member, axis, AlignedStart(axis, length), length);
    }
}

void GridLayoutGroup::SetLayout(LayoutAxis axis) {
    const std::vector<LayoutTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const int columnCount = ColumnCount();
    // The block is aligned as a whole, so a last row that is not full starts level with the
    // others.
    const float start = AlignedStart(axis, BlockLength(axis, count));
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 5 goes to column 2 of row 1, both counted from 0.
        const int cell = axis == Horizontal ? i % columnCount : i / columnCount;
        PlaceMember(*members[i], axis, start + cell * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

LayoutWish GridLayoutGroup::Calculate(LayoutAxis axis) const {
    const float length = BlockLength(axis, static_cast<int>(Members().size())) + PaddingAlong(axis);
    // Without a fixed column count the grid can wrap down to a single column, so one cell is its
    // minimum width.
    const bool canNarrow = axis == Horizontal && columns <= 0;
    return {canNarrow ? cellSize.x + PaddingAlong(axis) : length, length, 0};
}

int GridLayoutGroup::ColumnCount() const {
    const float pitch = cellSize.x + spacing.x;
    if (columns > 0 || pitch <= 0) return std::max(columns, 1);
    // The last cell needs no gap after it, hence the added spacing: room 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The result is at least 1, as callers divide by it.
    return std::max(static_cast<int>((Room(Horizontal) + spacing.x + GridTolerance) / pitch), 1);
}

float GridLayoutGroup::BlockLength(LayoutAxis axis, int memberCount) const {
    const int columnCount = ColumnCount();
    // Rounds up: 7 children in 3 columns make 9 / 3 = 3 rows.
    const int rowCount = (memberCount + columnCount - 1) / columnCount;
    const int cells = axis == Horizontal ? std::min(memberCount, columnCount) : rowCount;
    return cells > 0 ? cells * (cellSize + spacing)[axis] - spacing[axis] : 0;
}
