/*
 * Keeps one frame rate for each of the last frames in a ring buffer and derives the average,
 * highest and lowest from it at every frame. The current value is refreshed at a slower pace.
 */
#include "app/devtools/FPSCounter.h"

#include <numeric>

#include "engine/graphics/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"

void FPSCounter::OnCreate() {
    if (_messageBoxCamera) {
        constexpr double SettleSeconds = 1.5;
        Scenes::Loaded()
            .Subscribe([this] { CallAfter(SettleSeconds, [this] { LimitMessageBoxCamera(); }); })
            .AddTo(*this);
    }
    if (*addToDeveloperMenu) (*addToDeveloperMenu)(*this);
}

void FPSCounter::LimitMessageBoxCamera() {
    if (_messageBoxCamera) _messageBoxCamera->cullingMask = 1u << Layers::MessageBox;
}

void FPSCounter::OnFrame() {
    AddSample(Time::RealDelta());
    // AddSample must come first, since it keeps frameRange at 1 or more and the buffer filled.
    _averageFPS = static_cast<int>(std::accumulate(fpsBuffer.begin(), fpsBuffer.end(), int64_t{0}) / frameRange);
    _highestFPS = std::ranges::max(fpsBuffer);
    _lowestFPS = std::ranges::min(fpsBuffer);

    currentUpdateElapsed += Time::RealDelta();
    if (currentUpdateElapsed >= currentUpdateInterval) {
        currentUpdateElapsed = 0;
        // The index has already moved on, so it points at the slot to be overwritten next.
        _currentFPS = fpsBuffer[fpsBufferIndex];
    }
}

void FPSCounter::AddSample(float frameSeconds) {
    frameRange = std::max(frameRange, 1);
    if (std::ssize(fpsBuffer) != frameRange) {
        fpsBuffer.assign(frameRange, 0);
        fpsBufferIndex = 0;
    }
    // Cut to a whole number: 0.016 seconds gives 62.
    fpsBuffer[fpsBufferIndex] = TruncateToInt(1 / frameSeconds);
    fpsBufferIndex = (fpsBufferIndex + 1) % fpsBuffer.size();
}
