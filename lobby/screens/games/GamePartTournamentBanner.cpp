/*
 * Moves banners sideways so that one rests at _startCurrentPosition while a neighbour comes in
 * from a canvas width to its left or right. Both the idle countdown in OnFrame and the release of
 * a drag end in StartSlides, which runs one MoveTo for the current banner and one for the
 * neighbour. A drag stops those routines and writes the positions itself. DependencyInitialize has
 * to run first, as it records the resting position.
 */
#include "lobby/screens/games/GamePartTournamentBanner.h"

#include "engine/animation/SmoothDamp.h"
#include "engine/time/Time.h"
#include "engine/time/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutTransform.h"
#include "lobby/screens/info/InfoBars.h"
#include "ui/widgets/CanvasRoot.h"

void GamePartTournamentBanner::OnPointerClick(const PointerEvent&) {
    // Pointer down sets the flag and the start of a drag clears it, so letting go after a drag
    // does not count as a tap.
    if (!_canProcessClick || _banners.empty()) return;
    if (const auto bar = _banners[_currentIndex]->GetComponent<BaseInfoBar>()) bar->ProcessClick();
}

void GamePartTournamentBanner::OnBeginDrag(const PointerEvent& event) {
    if (_banners.empty()) return;
    _canProcessClick = false;
    _isDragging = true;
    _currentDisplayTime = _displayDuration;
    _startDragPosition = CanvasX(event);
    // Not 0 when the finger catches a banner in mid-slide; OnDrag adds it so that the banner does
    // not jump to the resting place.
    _currentStartDelta = X(_currentIndex) - _startCurrentPosition;
    bannerCorr1.Stop();
    bannerCorr2.Stop();
    _lastStartDragTime = Time::RealNow();
    _lastDragStep = 0;
    // A slide cut short leaves its neighbour part way in.
    for (int i = 0; i < static_cast<int>(_banners.size()); ++i)
        if (i != _currentIndex) Show(i, false);
}

void GamePartTournamentBanner::OnDrag(const PointerEvent& event) {
    if (!_isDragging) return;
    CalculateNextItem(X(_currentIndex) - _startCurrentPosition);
    const float d = CanvasX(event) - _startDragPosition;
    SetX(_currentIndex, d + _startCurrentPosition + _currentStartDelta);
    SetX(_nextIndex, d + _startNextPosition + _currentStartDelta);
    CalculateNextItem(d);
    _lastDragStep = CanvasX({.position = event.delta});
}

void GamePartTournamentBanner::OnEndDrag(const PointerEvent&) {
    if (!_isDragging) return;
    const float w = Width();
    const float visible = X(_currentIndex);
    const float a = std::abs(visible - _startCurrentPosition);
    const bool movedRight = visible > _startCurrentPosition;
    // c and n are where a completed slide would leave the two banners. With a width of 1000, a
    // rest at 0 and a release at -300, c is -1000, a is 300 and r is 700: a slow drag goes back, a
    // fast one goes on, since 0.3 is above 0.1.
    const float c = _startCurrentPosition + (movedRight ? w : -w);
    const float n = _startNextPosition + (movedRight ? w : -w);
    const float r = std::abs(c - visible);
    const bool isFast =
        Time::RealNow() - _lastStartDragTime <= _deltaTimeToFastSwipe && a / (a + r) > _deltaDistanceToFastSwipe;
    // MoveTo counts speed in widths a frame, so a last step of 40 units on a width of 1000 carries
    // on at 0.04.
    const float startSpeed = w > 0 ? std::abs(_lastDragStep) / w : 0;
    if (_nextIndex >= 0) {
        if (a < r && !isFast) {
            // The start points only serve to measure progress. The banners move from where they
            // stand, which after a release at -300 is already 0.7 of the way from c.
            StartSlides(_currentIndex, c, _startCurrentPosition, _nextIndex, n, _startNextPosition, 0);
        } else {
            StartSlides(_currentIndex, _startCurrentPosition, c, _nextIndex, _startNextPosition, n, startSpeed);
            // MoveTo hides a banner that is not at _currentIndex when its slide ends, so the index
            // must move on for the old one to disappear.
            _currentIndex = _nextIndex;
            UpdateIndicator();
        }
    }
    _nextIndex = -1;
    _isDragging = false;
}

void GamePartTournamentBanner::OnFrame() {
    if (_isDragging || !_canvasRect || _banners.size() < 2) return;
    if (_currentDisplayTime > 0) {
        _currentDisplayTime -= Time::Delta();
        return;
    }
    _currentDisplayTime = _displayDuration;
    // A negative delta picks the index below, so three banners take turns as 0, 2, 1, 0.
    CalculateNextItem(-1);
    const float w = Width();
    // MoveTo starts from the actual position, so the newcomer is first set down a full width to
    // the right.
    SetX(_nextIndex, _startCurrentPosition + w);
    StartSlides(_currentIndex, _startCurrentPosition, _startCurrentPosition - w, _nextIndex, _startCurrentPosition + w,
                _startCurrentPosition, 0);
    _currentIndex = _nextIndex;
    UpdateIndicator();
    _nextIndex = -1;
}

void GamePartTournamentBanner::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    if (const auto root = container.GetService<CanvasRoot>()) {
        _canvasRect = root->LayoutTransform();
        _canvas = root->CanvasComponent;
    }
    _currentIndex = 0;
    _nextIndex = -1;
    _currentDisplayTime = _displayDuration;
    for (int i = 0; i < static_cast<int>(_banners.size()); ++i) Show(i, i == _currentIndex);
    if (!_banners.empty()) _startCurrentPosition = X(_currentIndex);
    UpdateIndicator();
}

void GamePartTournamentBanner::Dispose() {
    bannerCorr1.Stop();
    bannerCorr2.Stop();
}

float GamePartTournamentBanner::X(int index) const { return _banners.at(index)->AnchoredPosition().x; }

void GamePartTournamentBanner::SetX(int index, float x) const {
    if (index < 0) return;
    LayoutTransform& rect = *_banners.at(index);
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void GamePartTournamentBanner::Show(int index, bool shown) const {
    if (index >= 0 && index < static_cast<int>(_banners.size())) _banners[index]->Object().SetActive(shown);
}

float GamePartTournamentBanner::Width() const { return _canvasRect ? _canvasRect->Width() : 0; }

float GamePartTournamentBanner::CanvasX(const PointerEvent& event) const {
    // At a scale of 2, 300 pixels are 150 units. Without a canvas, or with a scale of 0, pixels
    // count as units.
    const float scale = _canvas ? _canvas->ScaleFactor() : 1;
    return event.position.x / (scale > 0 ? scale : 1);
}

void GamePartTournamentBanner::CalculateNextItem(float delta) {
    const int count = static_cast<int>(_banners.size());
    if (count < 2) return;
    _isDeltaPositive = delta > 0;
    const int next = _isDeltaPositive ? (_currentIndex + 1) % count : (_currentIndex + count - 1) % count;
    if (next != _nextIndex) {
        Show(_nextIndex, false);
        _nextIndex = next;
        Show(_nextIndex, true);
    }
    // Worked out even if the neighbour is the same: with two banners the other one lies on both
    // sides, and only its position changes with the direction.
    _startNextPosition = _startCurrentPosition + (_isDeltaPositive ? -Width() : Width());
}

void GamePartTournamentBanner::UpdateIndicator() {
    for (int i = 0; i < static_cast<int>(_indicators.size()); ++i)
        if (_indicators[i])
            _indicators[i]->SetColor(i == _currentIndex ? _activeIndicatorColor : _inactiveIndicatorColor);
}

void GamePartTournamentBanner::StartSlides(int current, float currentFrom, float currentTo, int next, float nextFrom,
                                           float nextTo, float speed) {
    bannerCorr1.Stop();
    bannerCorr2.Stop();
    bannerCorr1 = StartRoutine(MoveTo(_banners.at(current), currentFrom, currentTo, speed));
    bannerCorr2 = StartRoutine(MoveTo(_banners.at(next), nextFrom, nextTo, speed));
}

Routine GamePartTournamentBanner::MoveTo(Ref<LayoutTransform> target, float startPoint, float endPoint,
                                         float startSpeed) {
    const float sign = target->AnchoredPosition().x > endPoint ? -1.0f : 1.0f;
    const float total = std::abs(startPoint - endPoint);
    float speed = startSpeed;
    float velocity = 0;
    // A total of 0 skips the loop and its division. A curve value of 0 with no start speed would
    // keep the banner still and the loop endless.
    while (target && total > 0) {
        const float x = target->AnchoredPosition().x;
        const float progress = std::abs(x - startPoint) / total;
        if (progress >= 1) break;
        speed =
            SmoothDamp(speed, _speedByDistance.Evaluate(progress) * _maxSpeed, velocity, _smoothTime, Time::Delta());
        float next = x + speed * total * sign;
        if (std::abs(next - startPoint) >= total) next = endPoint;
        target->SetAnchoredPosition({next, target->AnchoredPosition().y});
        co_await NextFrame();
    }
    if (!target) co_return;
    target->SetAnchoredPosition({endPoint, target->AnchoredPosition().y});
    // A banner that has left stays out of sight until it is brought in again.
    if (target != _banners.at(_currentIndex) && !_isDragging) target->Object().SetActive(false);
}
