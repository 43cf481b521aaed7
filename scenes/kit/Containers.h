/// Rows, columns, grids and scrolling lists. Their members keep the size that they are made with, and inactive ones
/// leave no gap. Fill a container's Object().
#pragma once

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollView.h"
#include "scenes/kit/Surfaces.h"

namespace kit {

HorizontalLayoutGroup& Row(SceneObject& parent, std::string name, const Place& place, float spacing = 24,
                           Alignment alignment = Alignment::MiddleCenter);
VerticalLayoutGroup& Column(SceneObject& parent, std::string name, const Place& place, float spacing = 24,
                            Alignment alignment = Alignment::MiddleCenter);
/// Its members get the size of a cell.
GridLayoutGroup& Grid(SceneObject& parent, std::string name, const Place& place, Vec2 cellSize, float spacing = 24);

/// A masked, vertical scroll view whose content hangs from the top, for a view to size and fill.
ScrollView& ScrollArea(SceneObject& parent, std::string name, const Place& place = Fill());
/// A scroll area whose content is a column that grows with its members: fill `content->Object()`.
ScrollView& ScrollList(SceneObject& parent, std::string name, const Place& place = Fill(), float spacing = 20);

/// Makes an object as high, or as wide, as its text or its members need.
ContentSizeFitter& FitHeight(SceneObject& object);
ContentSizeFitter& FitWidth(SceneObject& object);
/// Keeps a child of a container, such as its background, out of the arrangement.
void IgnoreLayout(SceneObject& object);

}  // namespace kit
