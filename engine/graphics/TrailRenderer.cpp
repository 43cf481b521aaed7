/*
 * Leaves timed marks behind a moving object and offers them as a ribbon's points. Marks go in at
 * the front and expire from the back, so they stay sorted from newest to oldest.
 */
#include "engine/graphics/TrailRenderer.h"

#include "engine/time/Time.h"

void TrailRenderer::OnLateFrame() {
    const double now = Time::Now();
    while (!_marks->empty() && now - _marks->back().time > time) _marks->pop_back();

    const Vec3 position = Object().Position();
    const bool hasMoved = _marks->empty() || glm::distance(_marks->front().position, position) >= minVertexDistance;
    if (emitting && hasMoved) _marks->push_front({position, now});
}

std::vector<RibbonRenderer::Point> TrailRenderer::Points() const {
    std::vector<Point> points;
    const Vec3 position = Object().Position();
    // Joins the band to the object itself, which may have moved on since the last mark.
    if (emitting && !_marks->empty() && _marks->front().position != position) points.push_back({position, 0});
    for (const Mark& mark : *_marks) {
        // Age as a share of the lifetime: with a time of 2, a mark 0.5 old lies at 0.25.
        points.push_back({mark.position, InverseLerp(0, time, static_cast<float>(Time::Now() - mark.time))});
    }
    return points;
}
