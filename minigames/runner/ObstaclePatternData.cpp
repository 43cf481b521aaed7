/*
 * Records obstacles that stand in a scene as the elements of a pattern, derives the pattern's
 * length from the reach of their renderers, and rewrites tags for another set. CreatePattern is
 * Init on a fresh pattern; Init itself drops the elements that were there before.
 */
#include "minigames/runner/ObstaclePatternData.h"

#include "engine/core/Strings.h"
#include "engine/graphics/Renderer.h"
#include "minigames/runner/ObstacleBase.h"

namespace Zavrik {

using Element = ObstaclePatternData::ObstaclePatternElement;

Element::ZBounds Element::GetZBounds() const {
    // Starting from a point at 0, renderers between 12 and 15 give 0 to 15, and an obstacle
    // without renderers gives 0 to 0.
    Bounds reach{Vec3(0), Vec3(0)};
    if (obstacleReference) {
        for (const Ref<Renderer>& renderer : obstacleReference->Object().GetComponentsInChildren<Renderer>()) {
            reach.Include(renderer->WorldBounds());
        }
    }
    return {reach.min.z, reach.max.z};
}

ObstaclePatternData ObstaclePatternData::CreatePattern(const std::vector<Ref<ObstacleBase>>& obstacles) {
    ObstaclePatternData pattern;
    pattern.Init(obstacles);
    return pattern;
}

void ObstaclePatternData::Init(const std::vector<Ref<ObstacleBase>>& obstacles) {
    patternElements.clear();
    Element::ZBounds whole;
    for (const Ref<ObstacleBase>& obstacle : obstacles) {
        // World positions are stored as they are, so the layout has to start at the world's origin
        // for them to count from the pattern's start.
        patternElements.push_back({
            .tag = obstacle->Tag(),
            .position = obstacle->Object().Position(),
            .rotation = obstacle->Object().EulerAngles(),
            .delay = obstacle->delay,
            .speed = obstacle->speed,
            .obstacleReference = obstacle,
        });
        const Element::ZBounds bounds = patternElements.back().GetZBounds();
        whole = {std::min(whole.min, bounds.min), std::max(whole.max, bounds.max)};
    }
    pathLength = std::hypot(whole.min, whole.max);
}

ObstaclePatternData ObstaclePatternData::ConvertToTheme(const ObstaclePatternData& data, const std::string& themeName) {
    ObstaclePatternData converted{data.patternElements, std::trunc(data.pathLength)};
    for (Element& element : converted.patternElements) {
        for (const char* set : {"Studio", "Backstage", "Kitchen", "City", "Space"}) {
            // For the theme "City", a tag "KitchenFan" becomes "CityFan". A tag that names none of
            // the sets stays as it is.
            element.tag = Strings::Replace(element.tag, set, themeName);
        }
    }
    return converted;
}

}  // namespace Zavrik
