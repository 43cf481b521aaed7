/// The carousel at the top of the Game page: one banner at a time, a dot for each, a slide to the next every few
/// seconds, a drag to bring in a neighbour, and a tap that opens what the shown banner's info bar opens.
///
/// Positions are the banners' anchored x, in canvas units.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/animation/Curve.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEvent.h"

class Canvas;
class Image;
class LayoutTransform;

class GamePartTournamentBanner : public Component, public IDependency, public IPointerHandler, public IDragHandler {
public:
    std::vector<Ref<LayoutTransform>> _banners;  ///< Each carries a BaseInfoBar.
    std::vector<Ref<Image>> _indicators;         ///< One a banner.
    Color _activeIndicatorColor = Color::White;
    Color _inactiveIndicatorColor = Color::White;
    float _deltaTimeToFastSwipe = 0.2f;           ///< Real seconds.
    float _deltaDistanceToFastSwipe = 0.1f;       ///< The share of the way.
    float _maxSpeed = 0.05f;                      ///< The share of the way in a frame.
    Curve _speedByDistance = Curve::Constant(1);  ///< Has to stay above 0.
    float _smoothTime = 0.2f;
    float _displayDuration = 8;

    int CurrentIndex() const { return _currentIndex; }
    bool IsDragging() const { return _isDragging; }

    void OnPointerDown(const PointerEvent&) override { _canProcessClick = true; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void OnFrame() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

private:
    float X(int index) const;
    void SetX(int index, float x) const;
    void Show(int index, bool shown) const;
    float Width() const;
    /// Screen pixels to canvas units.
    float CanvasX(const PointerEvent& event) const;
    void CalculateNextItem(float delta);
    void UpdateIndicator();
    void StartSlides(int current, float currentFrom, float currentTo, int next, float nextFrom, float nextTo,
                     float speed);
    Routine MoveTo(Ref<LayoutTransform> target, float startPoint, float endPoint, float startSpeed);

    Ref<LayoutTransform> _canvasRect;
    Ref<Canvas> _canvas;
    int _currentIndex = 0;
    float _startDragPosition = 0;
    float _startCurrentPosition = 0;
    int _nextIndex = -1;
    float _startNextPosition = 0;
    bool _isDeltaPositive = false;
    float _currentStartDelta = 0;
    double _lastStartDragTime = 0;
    bool _canProcessClick = false;
    bool _isDragging = false;
    float _currentDisplayTime = 8;
    float _lastDragStep = 0;
    RoutineHandle bannerCorr1, bannerCorr2;
};
