#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/graphics/Frame.h"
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
    /// Fills a list of its own. It may run on any thread, so it reads only what stays put until the queue is moved
    /// out, and it gets a thread number below Workers::Count() for scratch memory.
    using Filling = std::function<void(TriangleList& list, int thread)>;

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
    /// As Add or AddOpaque with `style`, but `fill` adds the triangles later, on any core, together with the other
    /// fillings. They end up in the same place. An error in it is logged under the culprit's name.
    void AddLater(DrawOrder order, const DrawStyle& style, Ref<const Tracked> culprit, Filling fill);
    void AddOpaqueLater(const DrawStyle& style, Ref<const Tracked> culprit, Filling fill);

    /// A part of the screen that opaque interface of this view covers, so that the views below need not paint it.
    void Hide(const ScreenQuad& quad) { _hidden.push_back(quad); }
    const std::vector<ScreenQuad>& Hidden() const { return _hidden; }

    void MoveOpaqueTo(TriangleList& out);
    void MoveSortedTo(TriangleList& out);

    /// Between frames: lets go of the lists, which keep the memory of the most that each has held.
    void LetGoOfLists();
    /// The memory that the lists keep.
    std::size_t KeptBytes() const;

private:
    struct Entry {
        DrawOrder order;
        std::size_t list = 0;
    };
    /// The opaque lists of one style, in the order of their triangles. A filling has a list of its own.
    struct OpaqueStyle {
        DrawStyle style;
        std::vector<std::size_t> lists;
        bool lastIsFilled = false;
    };
    struct Later {
        std::size_t list = 0;
        Ref<const Tracked> culprit;
        Filling fill;
        std::exception_ptr error;
    };

    std::size_t TakeList();
    OpaqueStyle& OpaqueOf(const DrawStyle& style);
    /// Runs the fillings that wait, spread over the cores.
    void Fill();

    const Camera* _camera = nullptr;
    const View* _view = nullptr;
    const Shading* _shading = nullptr;
    std::deque<TriangleList> _lists;
    std::size_t _listsInUse = 0;
    std::vector<OpaqueStyle> _opaque;
    std::vector<Entry> _sorted;
    std::vector<Later> _later;
    std::vector<ScreenQuad> _hidden;
};
