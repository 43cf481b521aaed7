/*
 * Gathers triangle lists for one view and hands them out in painting order. Begin must come first;
 * then things are added, at once or as fillings that wait, and the two Move methods append the
 * results to the caller's list. Entries refer to lists by index, and the lists are reused from
 * frame to frame.
 */
#include "engine/graphics/DrawQueue.h"

#include <tuple>

#include "engine/World.h"
#include "engine/core/Guarded.h"
#include "engine/core/Workers.h"

void DrawQueue::Begin(const Camera* camera, const View& view, const Shading& shading) {
    _camera = camera;
    _view = &view;
    _shading = &shading;
    for (std::size_t i = 0; i < _listsInUse; ++i) _lists[i].Clear();
    _listsInUse = 0;
    _opaque.clear();
    _sorted.clear();
    _later.clear();
    _hidden.clear();
}

std::size_t DrawQueue::TakeList() {
    // A deque grows at its end without moving its elements, so references handed out earlier stay
    // valid.
    if (_listsInUse == _lists.size()) _lists.emplace_back();
    return _listsInUse++;
}

TriangleList& DrawQueue::Add(DrawOrder order) {
    // A NaN compares false with everything, which would break the ordering that the sort relies
    // on.
    if (std::isnan(order.depth)) order.depth = 0;
    _sorted.push_back({order, TakeList()});
    return _lists[_sorted.back().list];
}

DrawQueue::OpaqueStyle& DrawQueue::OpaqueOf(const DrawStyle& style) {
    for (OpaqueStyle& opaque : _opaque) {
        if (opaque.style == style) return opaque;
    }
    return _opaque.emplace_back(OpaqueStyle{.style = style});
}

TriangleList& DrawQueue::AddOpaque(const DrawStyle& style) {
    OpaqueStyle& opaque = OpaqueOf(style);
    // A list that belongs to a filling is never shared. If direct triangles come before and after
    // a filling of the same style, they get lists 0 and 2 around its list 1, which keeps their
    // order.
    if (!opaque.lists.empty() && !opaque.lastIsFilled) return _lists[opaque.lists.back()];
    TriangleList& list = _lists[opaque.lists.emplace_back(TakeList())];
    list.SetStyle(style);
    opaque.lastIsFilled = false;
    return list;
}

void DrawQueue::AddLater(DrawOrder order, const DrawStyle& style, Ref<const Tracked> culprit, Filling fill) {
    TriangleList& list = Add(order);
    list.SetStyle(style);
    _later.push_back({_sorted.back().list, std::move(culprit), std::move(fill)});
}

void DrawQueue::AddOpaqueLater(const DrawStyle& style, Ref<const Tracked> culprit, Filling fill) {
    OpaqueStyle& opaque = OpaqueOf(style);
    const std::size_t list = opaque.lists.emplace_back(TakeList());
    _lists[list].SetStyle(style);
    opaque.lastIsFilled = true;
    _later.push_back({list, std::move(culprit), std::move(fill)});
}

void DrawQueue::Fill() {
    // Each filling writes only to its own list and its own entry, so they need no lock between
    // them.
    World::Use<Workers>().ForEach(_later.size(), [this](std::size_t index, int thread) {
        Later& later = _later[index];
        try {
            later.fill(_lists[later.list], thread);
        } catch (...) {
            // Kept until all fillings are done, then thrown again inside Guarded on the calling
            // thread, in order of submission.
            later.error = std::current_exception();
        }
    });
    for (const Later& later : _later) {
        if (later.error) Guarded(later.culprit, [&] { std::rethrow_exception(later.error); });
    }
    _later.clear();
}

void DrawQueue::MoveOpaqueTo(TriangleList& out) {
    // Runs the sorted fillings too; the Fill in MoveSortedTo then finds none left unless more were
    // added.
    Fill();
    for (const OpaqueStyle& opaque : std::exchange(_opaque, {})) {
        for (const std::size_t index : opaque.lists) {
            // The first list is handed over whole rather than copied: it may hold most of the frame.
            if (out.IsEmpty() && out.Vertices().empty()) {
                std::swap(out, _lists[index]);
            } else {
                out.Append(_lists[index]);
            }
        }
    }
}

void DrawQueue::LetGoOfLists() {
    // Drops the lists that _opaque and _sorted point into by index, so both must have been moved
    // out before.
    _lists = {};
    _listsInUse = 0;
}

std::size_t DrawQueue::KeptBytes() const {
    std::size_t bytes = 0;
    for (const TriangleList& list : _lists) bytes += list.KeptBytes();
    return bytes;
}

void DrawQueue::MoveSortedTo(TriangleList& out) {
    Fill();
    std::ranges::sort(_sorted, {}, [](const Entry& entry) {
        // The depth is negated to put farther things first: 10 sorts before 3. The list index
        // settles ties by submission, since this sort alone does not keep equal entries in order.
        return std::tuple(entry.order.layer, entry.order.order, -entry.order.depth, entry.list);
    });
    for (const Entry& entry : _sorted) out.Append(_lists[entry.list]);
    _sorted.clear();
}
