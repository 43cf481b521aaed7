#pragma once

#include <deque>
#include <vector>

#include "engine/graphics/TriangleList.h"

class Camera;
class Shading;
class View;

/// Where see-through triangles are painted among the others: lower layers first, then lower orders, then the farther
/// ones, then in the order of their submission.
struct DrawOrder {
    int layer = 0;
    int order = 0;
    float depth = 0;  ///< View::DepthOf the thing's middle.
};

/// Collects what one view shows. Positions are in the world; for the overlay they are screen pixels.
class DrawQueue {
public:
    /// Starts on an empty queue that keeps its memory.
    void Begin(const Camera* camera, const View& view, const Shading& shading);

    /// Null for the overlay.
    const Camera* GetCamera() const { return _camera; }
    const View& GetView() const { return *_view; }
    const Shading& GetShading() const { return *_shading; }

    /// An empty list to fill, painted as a whole after everything opaque. It stays valid while others are added.
    TriangleList& Add(DrawOrder order);
    /// The list that all opaque triangles of this style share.
    TriangleList& AddOpaque(const DrawStyle& style);

    void MoveOpaqueTo(TriangleList& out);
    void MoveSortedTo(TriangleList& out);

private:
    struct Entry {
        DrawOrder order;
        std::size_t list = 0;
    };

    std::size_t TakeList();

    const Camera* _camera = nullptr;
    const View* _view = nullptr;
    const Shading* _shading = nullptr;
    std::deque<TriangleList> _lists;
    std::size_t _listsInUse = 0;
    std::vector<std::size_t> _opaque;
    std::vector<Entry> _sorted;
};
