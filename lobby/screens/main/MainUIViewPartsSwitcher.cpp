/*
 * Slides two pages at once, the current one out and the target in, and tells listeners of each
 * step. A drag runs through OnBeginDrag, OnDrag and then OnEndDrag or CancelDrag; its end, like a
 * jump by SetActivePart, hands both pages to MoveTo routines that finish the way. The two stored
 * MoveData hold which pages a drag moves and in which direction, and Route fills a copy with the
 * end points. _swipesCount covers the drag and the routines, so a new movement has to wait for
 * them.
 */
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"

#include "engine/animation/SmoothDamp.h"
#include "engine/time/Waits.h"
#include "engine/ui/LayoutTransform.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPart.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"

using enum MainUIViewPartsSwitcher::SwipeType;

Ref<MainUIViewPart> MainUIViewPartsSwitcher::GetPart(PartTypes type) const {
    return _mainUiView ? _mainUiView->GetUIPart(type) : nullptr;
}

Ref<ISpinWheelScreen> MainUIViewPartsSwitcher::GetSpinPart() const {
    return GetPart(PartTypes::Spin).As<ISpinWheelScreen>();
}

Vec2 MainUIViewPartsSwitcher::GetFrom(SwipeType direction) const {
    if (direction == LeftToCenter) return _leftPoint;
    return direction == RightToCenter ? _rightPoint : _centerPoint;
}

Vec2 MainUIViewPartsSwitcher::GetTo(SwipeType direction) const {
    if (direction == CenterToLeft) return _leftPoint;
    return direction == CenterToRight ? _rightPoint : _centerPoint;
}

void MainUIViewPartsSwitcher::SetActivePart(PartTypes type, const std::string& openType) {
    if (!IsFree()) return;
    const auto active = _mainUiView->GetActivePart();
    const auto target = GetPart(type);
    if (!active || !target || active->PartType() == type) return;

    // From Game (2) to Shop (0) the target lies to the left, so the old page leaves to the right
    // while the new one enters from the left.
    const bool isLeftwards = type < active->PartType();
    Swipe(*active, active->PartType(), type, isLeftwards ? CenterToRight : CenterToLeft);
    Swipe(*target, active->PartType(), type, isLeftwards ? LeftToCenter : RightToCenter);
    _mainUiView->SetActivePart(type, openType);
}

void MainUIViewPartsSwitcher::OnBeginDrag() {
    if (!IsFree()) return;
    _swipeInProgress = true;
    ++_swipesCount;
    _nextPartMoveData.Part = PartTypes::Count;
    _lastStartDragTime = Time::RealNow();
    _currentPartMoveData.Part = _mainUiView->ActivePartType();
}

void MainUIViewPartsSwitcher::OnDrag(float delta) {
    if (!_swipeInProgress || Disabled.Value()) return;
    const PartTypes current = _currentPartMoveData.Part;
    // A finger that moves right uncovers the page on the left. On Shop (0) that gives -1, so there
    // is no neighbour and nothing moves.
    const int index = static_cast<int>(current) + (delta > 0 ? -1 : 1);
    if (index < 0 || index >= static_cast<int>(PartTypes::Count)) return;

    const auto target = static_cast<PartTypes>(index);
    // When the finger crosses its starting point the neighbour changes sides, and the one shown so
    // far is parked. The first step passes Count, so there is nothing to park yet.
    if (_nextPartMoveData.Part != target) _mainUiView->SetDisabledPart(std::exchange(_nextPartMoveData.Part, target));
    _currentPartMoveData.Direction = delta > 0 ? CenterToRight : CenterToLeft;
    _nextPartMoveData.Direction = delta > 0 ? LeftToCenter : RightToCenter;
    Drag(Route(_currentPartMoveData, current, target), delta);
    Drag(Route(_nextPartMoveData, current, target), delta);
}

void MainUIViewPartsSwitcher::OnEndDrag(float lastDelta) {
    if (!_swipeInProgress || Disabled.Value()) return;
    FinishDrag();
    const PartTypes current = _currentPartMoveData.Part;
    const PartTypes next = _nextPartMoveData.Part;
    const float x = GetPart(current)->LayoutTransform()->AnchoredPosition().x;
    // The span carries the sign of the side, so the fraction is not negative: with side points at
    // -1000 and 1000, x = -300 gives -300 / -1000 = 0.3. With the default limits that rolls back
    // after a slow drag but goes through as a fast swipe.
    const float span = (x > _centerPoint.x ? _rightPoint : _leftPoint).x - _centerPoint.x;
    const float fraction = x / span;
    const bool isFast =
        Time::RealNow() - _lastStartDragTime <= _deltaTimeToFastSwipe && fraction > _deltaDistanceToFastSwipe;
    if (fraction <= 0.5f && !isFast) return RollBack();

    // The pages go on at the finger's pace: a last step of 40 over a span of 1000 starts the
    // routines at 0.04 of the way per frame.
    const float speed = std::abs(lastDelta / span);
    StartRoutine(MoveTo(Route(_currentPartMoveData, current, next), speed));
    StartRoutine(MoveTo(Route(_nextPartMoveData, current, next), speed));
    _mainUiView->SetActivePart(next, "swipe");
}

void MainUIViewPartsSwitcher::CancelDrag() {
    if (!_swipeInProgress) return;
    FinishDrag();
    RollBack();
}

void MainUIViewPartsSwitcher::OnStart() {
    _centerPoint = _canvasTransform->AnchoredPosition();
    const Vec2 side(_canvasTransform->Width() * _indent, 0);
    _leftPoint = _centerPoint - side;
    _rightPoint = _centerPoint + side;
}

void MainUIViewPartsSwitcher::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _mainUiView = container.GetService<MainUIView>();
    _gestures = container.GetService<PartsGestureSwitcher>();
    Disabled.Set(false);
}

bool MainUIViewPartsSwitcher::IsFree() const {
    return !InProgress() && !Disabled.Value() && !(_gestures && _gestures->IsLocked());
}

MainUIViewPartsSwitcher::MoveData MainUIViewPartsSwitcher::Route(MoveData move, PartTypes fromPart,
                                                                 PartTypes toPart) const {
    move.FromPos = GetFrom(move.Direction);
    move.ToPos = GetTo(move.Direction);
    move.FromPart = fromPart;
    move.ToPart = toPart;
    return move;
}

void MainUIViewPartsSwitcher::Drag(MoveData move, float delta) {
    const auto part = GetPart(move.Part);
    if (!part) return;
    part->OnAppeared();
    move.State = MoveState::Move;
    // Finger and distance share a sign, so the share is positive both ways: -250 / (-1000 - 0) =
    // 0.25 puts the current page at -250 and its neighbour, coming from 1000, at 750.
    move.PosPercent = delta / (move.ToPos.x - move.FromPos.x);
    part->LayoutTransform()->SetAnchoredPosition(glm::mix(move.FromPos, move.ToPos, Clamp01(move.PosPercent)));
    _onPartMovement.Emit(move);
}

void MainUIViewPartsSwitcher::FinishDrag() {
    _swipeInProgress = false;
    --_swipesCount;
}

void MainUIViewPartsSwitcher::RollBack() {
    const PartTypes current = _currentPartMoveData.Part;
    const PartTypes next = _nextPartMoveData.Part;
    const bool wentLeft = _currentPartMoveData.Direction == CenterToLeft;
    _currentPartMoveData.Direction = wentLeft ? LeftToCenter : RightToCenter;
    _nextPartMoveData.Direction = wentLeft ? CenterToRight : CenterToLeft;
    // From and to are swapped: the current page is now the goal, so MoveTo keeps it and parks the
    // neighbour.
    StartRoutine(MoveTo(Route(_currentPartMoveData, next, current), 0));
    StartRoutine(MoveTo(Route(_nextPartMoveData, next, current), 0));
}

void MainUIViewPartsSwitcher::Swipe(MainUIViewPart& part, PartTypes fromType, PartTypes toType, SwipeType direction) {
    // MoveTo measures progress from where the page stands. A parked page, many widths away, would
    // count as past its goal and appear without any movement.
    part.LayoutTransform()->SetAnchoredPosition(GetFrom(direction));
    StartRoutine(MoveTo(Route({.Direction = direction, .Part = part.PartType()}, fromType, toType), 0));
}

Routine MainUIViewPartsSwitcher::MoveTo(MoveData move, float speed) {
    const auto part = GetPart(move.Part);
    if (!part) co_return;
    // Counted only after the check above, so that a missing part leaves the count balanced.
    ++_swipesCount;
    const auto rect = part->LayoutTransform();
    const float sign = rect->AnchoredPosition().x > move.ToPos.x ? -1 : 1;
    const float total = std::abs(move.FromPos.x - move.ToPos.x);
    const auto progressAt = [from = move.FromPos.x, total](Vec2 position) {
        return std::abs(position.x - from) / total;
    };
    _onPartMovement.Emit(move);

    move.State = MoveState::Move;
    float velocity = 0;
    while ((move.PosPercent = progressAt(rect->AnchoredPosition())) < 1) {
        const float wanted = _speedByDistance.Evaluate(move.PosPercent) * _maxSpeed;
        speed = SmoothDamp(speed, wanted, velocity, _smoothTime, Time::Delta());
        const Vec2 position = rect->AnchoredPosition() + Vec2(speed * total * sign, 0);
        // The last step may overshoot: at -980 a step of 50 would reach -1030, so the page is put
        // on its goal of -1000 instead.
        rect->SetAnchoredPosition(progressAt(position) >= 1 ? move.ToPos : position);
        _onPartMovement.Emit(move);
        co_await NextFrame();
    }

    rect->SetAnchoredPosition(move.ToPos);
    move.State = MoveState::Complete;
    move.PosPercent = 1;
    _onPartMovement.Emit(move);
    if (move.Part != move.ToPart) _mainUiView->SetDisabledPart(move.Part);
    // Complete is sent before the count drops, so a listener that asks for a new jump in that call
    // is still refused.
    --_swipesCount;
}
