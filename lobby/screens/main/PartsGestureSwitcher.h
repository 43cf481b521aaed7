/// Turns the finger into swipes between the lobby's parts, unless something holds a lock on them.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/reactive/Property.h"
#include "ui/popups/LobbyInterfaces.h"

class CanvasRoot;
class MainUIViewPartsSwitcher;

/// The UI gets no touches during a swipe. One that a lock interrupts is rolled back.
class PartsGestureSwitcher : public Component, public IDependency, public ITypeProvider, public IPartsGestureSwitcher {
public:
    /// A touch that begins on an object of this layer is no swipe.
    static constexpr auto BlockingLayerName = "UIBlockingSwipes";
    static constexpr float ScreenPercentToDetectSwipe = 0.03f;

    /// Follows the message boxes, and stops jumps as well.
    Property<bool> Disabled{false};

    void AddLocker(const void* locker) override { _lockers.push_back(locker); }
    void RemoveLocker(const void* locker) override;
    bool IsLocked() const { return !_lockers.empty(); }

    void OnFrame() override;
    TypeList GetTypes() const override { return OwnTypeAnd<IPartsGestureSwitcher>(); }
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

private:
    enum class Gesture { None, Undecided, Swipe, Vertical };

    Vec2 LocalPointer() const;
    void TouchDown();
    void TouchMove();
    void TouchUp();
    void Interrupt();
    /// Whether it was a swipe.
    bool EndGesture();

    Ref<CanvasRoot> _canvasRoot;
    int _lockingLayerIndex = -1;
    Gesture _gesture = Gesture::None;
    Vec2 _touchDownPos{0}, _swipeStartPos{0}, _lastTouchPos{0};
    Ref<MainUIViewPartsSwitcher> _partsSwitcher;
    bool _isInitialized = false;
    std::vector<const void*> _lockers;
};
