/// Measures the frame rate over the last frames.
#pragma once

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

class Camera;

class FPSCounter : public Component {
public:
    /// Set by the developer menu, to which each new counter hands itself.
    static inline ClassWide<std::function<void(FPSCounter&)>> addToDeveloperMenu;

    /// How many frames are measured. Those not yet seen count as 0.
    int frameRange = 60;
    /// Real seconds between two values of CurrentFPS.
    float currentUpdateInterval = 1;
    /// Optional. Limited to the message boxes' layer shortly after each scene change.
    Ref<Camera> _messageBoxCamera;

    int AverageFPS() const { return _averageFPS; }
    int HighestFPS() const { return _highestFPS; }
    int LowestFPS() const { return _lowestFPS; }
    /// The oldest sample at the last refresh.
    int CurrentFPS() const { return _currentFPS; }

    void OnCreate() override;
    void OnFrame() override;

private:
    void AddSample(float frameSeconds);
    void LimitMessageBoxCamera();

    std::vector<int> fpsBuffer;
    size_t fpsBufferIndex = 0;
    float currentUpdateElapsed = 0;
    int _averageFPS = 0;
    int _highestFPS = 0;
    int _lowestFPS = 0;
    int _currentFPS = 0;
};
