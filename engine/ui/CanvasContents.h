#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

class Camera;
class Canvas;
class Clipper;
class Graphic;
class SceneObject;
class Selectable;

namespace detail {

/// What the groups, controls and masks above a graphic do to it.
struct Inherited {
    float alpha = 1;
    float brightness = 1;
    bool grey = false;
    /// A pressed control shrinks in the world: a point p is painted at p * scale + shift.
    float scale = 1;
    Vec3 shift;
    int mask = -1;  ///< The innermost one, as an index into the masks.
    bool blocksRaycasts = true;
    bool hasRaycaster = false;
};

/// The graphics that one self-sorting canvas paints, in their order. A snapshot for drawing, touches and queries,
/// which holds until game code next runs.
class CanvasContents {
public:
    /// Groups that fade a graphic below this much leave it undrawn.
    static constexpr float UnseenAlpha = 0.01f;

    struct Item {
        Graphic* graphic = nullptr;
        Inherited state;
        bool painted = true;
    };
    struct MaskLink {
        Clipper* clipper = nullptr;
        Inherited state;  ///< Its `mask` is the next one out.
    };

    const Canvas* canvas = nullptr;
    const Camera* camera = nullptr;
    std::vector<Item> items;
    std::vector<MaskLink> masks;

    explicit CanvasContents(const Canvas& canvas);

    /// Those of every canvas on the screen, the bottommost first.
    static std::vector<CanvasContents> OfAllCanvases();
    /// The topmost graphic of all that a touch would hit, or null, also when that one is not drawn.
    static Graphic* Hit(const std::vector<CanvasContents>& all, Vec2 screenPoint);

    bool IsHit(const Item& item, Vec2 screenPoint) const;

private:
    void Walk(const SceneObject& object, Inherited state);
    void AddGraphics(const SceneObject& object, Inherited& state);
};

}  // namespace detail
