/// Smooths the stair steps along the edges of the world's shapes once the world is painted, far more cheaply than a
/// software rasteriser can sample each pixel several times. It works on the processor: almost every pixel lies
/// inside a flat area and costs a few comparisons, where a full-screen pass on such a rasteriser costs as much as the
/// whole world.
#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/Bitmap.h"

class Workers;

/// Smooths `scene` in place, cut into `bands` bands of rows that the workers smooth at once, with a few rows of scratch
/// for each band rather than a second picture. Across an edge, found where the diagonal neighbours differ in
/// brightness or warmth, a pixel takes the average of the picture along the edge, or a shorter one where the longer
/// reaches past the neighbourhood's range. A pixel's alpha says how much of it may be smoothed, and nothing next to a
/// pixel of alpha 0 is, nor takes in its colour: writing and pictures keep their own edges. The results are opaque.
/// Rows may run either way up, and any number of bands gives the same picture.
void SmoothEdges(Bitmap& scene, Workers& workers, int bands);

/// The same smoothing, running on while its caller gets on with something else. It keeps its scratch for the next.
class EdgeSmoothing {
public:
    /// Starts smoothing `scene` on the workers and returns at once; `done` is called as by Workers::Begin. Nothing may
    /// touch the scene until Join.
    void Begin(Bitmap& scene, Workers& workers, int bands, std::function<void()> done = {});
    /// Takes part until the scene is smoothed, and throws the first error.
    void Join();

private:
    Bitmap* _scene = nullptr;
    Workers* _workers = nullptr;
    int _bands = 0;
    std::vector<Color32> _held;
    std::vector<std::vector<Color32>> _rings;  ///< One for each thread.
};
