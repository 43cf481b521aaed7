/*
 * Gathers vertices and indices and cuts the indices into runs of equal style. A batch stores only
 * where it begins, and its end is read from its successor, so a style holds for what is added
 * after it. Between calls there is at least one batch, which lets SetStyleFrom read the last one
 * unchecked.
 */
#include "engine/graphics/TriangleList.h"

#include <algorithm>

void TriangleList::SetStyle(const DrawStyle& style) {
    SetStyleFrom(static_cast<std::uint32_t>(_indices.size()), style);
}

void TriangleList::SetStyleFrom(std::uint32_t end, const DrawStyle& style) {
    // A batch that has no index yet is replaced. With A from 0 and B set at 6, setting A again at
    // 6 drops B and carries on with A.
    if (_batches.back().firstIndex == end) _batches.pop_back();
    if (_batches.empty() || _batches.back().style != style) _batches.push_back({style, end});
}

void TriangleList::Add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // Rounding down leaves out an unfinished triangle: of 8 indices, 6 are taken.
    for (const std::uint32_t index : indices.first(indices.size() / 3 * 3)) _indices.push_back(base + index);
}

void TriangleList::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const std::uint32_t first = AddVertex(a);
    AddVertex(b);
    AddVertex(c);
    AddVertex(d);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void TriangleList::Append(const TriangleList& other) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const auto start = static_cast<std::uint32_t>(_indices.size());
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
    for (std::size_t i = 0; i < other._batches.size(); ++i) {
        // The indices are not copied yet, so the start is passed in: after 6 indices, a batch at 3
        // begins at 9. The last style taken over stays in force afterwards.
        if (other.IndexCount(i) > 0) SetStyleFrom(start + other._batches[i].firstIndex, other._batches[i].style);
    }
    // The batches take all of the indices between them, so those are copied in one sweep.
    _indices.resize(start + other._indices.size());
    std::ranges::transform(other._indices, _indices.begin() + start,
                           [base](std::uint32_t index) { return base + index; });
}

void TriangleList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.assign(1, Batch{});
}

std::size_t TriangleList::KeptBytes() const {
    return _vertices.capacity() * sizeof(Vertex) + _indices.capacity() * sizeof(std::uint32_t) +
           _batches.capacity() * sizeof(Batch);
}

std::uint32_t TriangleList::IndexCount(std::size_t batch) const {
    const std::size_t end = batch + 1 < _batches.size() ? _batches[batch + 1].firstIndex : _indices.size();
    return static_cast<std::uint32_t>(end - _batches[batch].firstIndex);
}
