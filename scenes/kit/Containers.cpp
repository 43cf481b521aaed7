/*
 * Makes layout containers by adding a group component to a fresh node, and scroll views by nesting
 * a content node in a masked viewport. ScrollList builds on ScrollArea, adding a column and a
 * height fitter to its content.
 */
#include "scenes/kit/Containers.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"

namespace kit {
namespace {

// Serves groups whose spacing is a single number. Grid sets its own, since its spacing is a Vec2.
template <class Group>
Group& LineUp(SceneObject& object, float spacing, Alignment alignment) {
    auto& group = object.AddComponent<Group>();
    group.spacing = spacing;
    group.childAlignment = alignment;
    return group;
}

}  // namespace

HorizontalLayoutGroup& Row(SceneObject& parent, std::string name, const Place& place, float spacing,
                           Alignment alignment) {
    return LineUp<HorizontalLayoutGroup>(Node(parent, std::move(name), place), spacing, alignment);
}

VerticalLayoutGroup& Column(SceneObject& parent, std::string name, const Place& place, float spacing,
                            Alignment alignment) {
    return LineUp<VerticalLayoutGroup>(Node(parent, std::move(name), place), spacing, alignment);
}

GridLayoutGroup& Grid(SceneObject& parent, std::string name, const Place& place, Vec2 cellSize, float spacing) {
    auto& grid = Node(parent, std::move(name), place).AddComponent<GridLayoutGroup>();
    grid.cellSize = cellSize;
    grid.spacing = Vec2(spacing);
    grid.childAlignment = Alignment::UpperCenter;
    return grid;
}

ScrollView& ScrollArea(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = Node(parent, std::move(name), place);
    Image& viewport = Picture(object, "Viewport", nullptr, Fill(), Color::Clear);
    // The picture is invisible but has to catch touches, so that a drag that starts between the
    // members still scrolls.
    viewport.raycastTarget = true;
    viewport.Object().AddComponent<RectMask>();

    auto& view = object.AddComponent<ScrollView>();
    view.viewport = viewport.Layout();
    // The height starts at 0 and the pivot is the top edge, so the content grows downwards. After
    // a plain ScrollArea the caller has to set that height.
    view.content = LayoutTransform::Of(Node(viewport.Object(), "Content", TopBand(0).About({0.5f, 1})));
    return view;
}

ScrollView& ScrollList(SceneObject& parent, std::string name, const Place& place, float spacing) {
    ScrollView& view = ScrollArea(parent, std::move(name), place);
    SceneObject& content = view.content->Object();
    // The padding equals the spacing, so the first and last members stand as far from the ends as
    // from each other.
    LineUp<VerticalLayoutGroup>(content, spacing, Alignment::UpperCenter).padding = {.top = spacing, .bottom = spacing};
    FitHeight(content);
    return view;
}

ContentSizeFitter& FitHeight(SceneObject& object) {
    // Reuses a fitter that is already there and sets one axis only, so FitHeight and FitWidth can
    // both be applied to one object.
    auto& fitter = object.GetOrAddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    return fitter;
}

ContentSizeFitter& FitWidth(SceneObject& object) {
    auto& fitter = object.GetOrAddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    return fitter;
}

// An existing LayoutElement is reused, so sizes already set on it stay.
void IgnoreLayout(SceneObject& object) { object.GetOrAddComponent<LayoutElement>().SetIgnoreLayout(true); }

}  // namespace kit
