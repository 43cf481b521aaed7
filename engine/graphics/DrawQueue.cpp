#include "engine/graphics/DrawQueue.h"

#include <tuple>

void DrawQueue::Begin(const Camera* camera, const View& view, const Shading& shading) {
    _camera = camera;
    _view = &view;
    _shading = &shading;
    for (std::size_t i = 0; i < _listsInUse; ++i) _lists[i].Clear();
    _listsInUse = 0;
    _opaque.clear();
    _sorted.clear();
}

std::size_t DrawQueue::TakeList() {
    if (_listsInUse == _lists.size()) _lists.emplace_back();
    return _listsInUse++;
}

TriangleList& DrawQueue::Add(DrawOrder order) {
    if (std::isnan(order.depth)) order.depth = 0;
    _sorted.push_back({order, TakeList()});
    return _lists[_sorted.back().list];
}

TriangleList& DrawQueue::AddOpaque(const DrawStyle& style) {
    for (const std::size_t index : _opaque) {
        if (_lists[index].Batches().back().style == style) return _lists[index];
    }
    TriangleList& list = _lists[_opaque.emplace_back(TakeList())];
    list.SetStyle(style);
    return list;
}

void DrawQueue::MoveOpaqueTo(TriangleList& out) {
    for (const std::size_t index : std::exchange(_opaque, {})) {
        // The first list is handed over whole rather than copied: it may hold most of the frame.
        if (out.IsEmpty() && out.Vertices().empty()) {
            std::swap(out, _lists[index]);
        } else {
            out.Append(_lists[index]);
        }
    }
}

void DrawQueue::MoveSortedTo(TriangleList& out) {
    std::ranges::sort(_sorted, {}, [](const Entry& entry) {
        return std::tuple(entry.order.layer, entry.order.order, -entry.order.depth, entry.list);
    });
    for (const Entry& entry : _sorted) out.Append(_lists[entry.list]);
    _sorted.clear();
}
