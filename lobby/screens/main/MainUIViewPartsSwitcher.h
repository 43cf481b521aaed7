/// Moves the lobby's parts across the screen: after a finger, or in an animated jump.
#pragma once

#include "app/wiring/Dependency.h"
#include "app/wiring/ExtendedBehaviour.h"
#include "engine/animation/Curve.h"
#include "engine/reactive/Property.h"
#include "engine/reactive/Subject.h"
#include "lobby/screens/main/PartTypes.h"
#include "ui/popups/LobbyInterfaces.h"

class MainUIView;
class MainUIViewPart;
class PartsGestureSwitcher;

/// A drag or a jump that comes during another, while `Disabled` or while a lock is held on the gestures, is refused
/// without a word: whatever holds the lock stays on screen.
class MainUIViewPartsSwitcher : public ExtendedBehaviour,
                                public IDependency,
                                public ITypeProvider,
                                public IPartsSwitcher {
public:
    using PartTypes = ::PartTypes;
    enum class SwipeType { LeftToCenter, RightToCenter, CenterToLeft, CenterToRight };
    enum class MoveState { Begin, Move, Complete };

    struct MoveData {
        MoveState State = MoveState::Begin;
        SwipeType Direction = SwipeType::LeftToCenter;
        Vec2 FromPos{0}, ToPos{0};
        float PosPercent = 0;
        PartTypes Part{};  ///< The one that moves.
        PartTypes FromPart{}, ToPart{};
    };

    Ref<::LayoutTransform> _canvasTransform;  ///< Has to stand at x = 0.
    Property<bool> Disabled{false};
    float _indent = 1;  ///< From the centre to a side point, in widths.
    float _deltaTimeToFastSwipe = 0.2f;
    float _deltaDistanceToFastSwipe = 0.1f;
    float _maxSpeed = 0.05f;                      ///< The share of the whole distance in a frame.
    Curve _speedByDistance = Curve::Constant(1);  ///< Has to stay above 0.
    float _smoothTime = 0.2f;

    bool InProgress() const { return _swipesCount > 0; }
    const Observable<MoveData>& OnPartMovement() const { return _onPartMovement; }
    Ref<MainUIViewPart> GetPart(PartTypes type) const;
    Ref<ISpinWheelScreen> GetSpinPart() const override;
    Vec2 GetFrom(SwipeType direction) const;
    Vec2 GetTo(SwipeType direction) const;

    void SetActivePart(PartTypes type, const std::string& openType);

    void OnBeginDrag();
    /// `delta` is the finger's distance from where the drag began.
    void OnDrag(float delta);
    /// `lastDelta` is the finger's last step.
    void OnEndDrag(float lastDelta);
    /// Rolls an unfinished drag back, also while `Disabled`.
    void CancelDrag();

    void OnStart() override;
    TypeList GetTypes() const override { return OwnTypeAnd<IPartsSwitcher>(); }
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { _onPartMovement.Complete(); }

private:
    bool IsFree() const;
    MoveData Route(MoveData move, PartTypes fromPart, PartTypes toPart) const;
    void Drag(MoveData move, float delta);
    void FinishDrag();
    void RollBack();
    void Swipe(MainUIViewPart& part, PartTypes fromType, PartTypes toType, SwipeType direction);
    /// A part that arrives at a side is parked.
    Routine MoveTo(MoveData move, float speed);

    Vec2 _leftPoint{0}, _rightPoint{0}, _centerPoint{0};
    int _swipesCount = 0;  ///< Running movements, and an unfinished drag.
    double _lastStartDragTime = 0;
    bool _swipeInProgress = false;
    Ref<MainUIView> _mainUiView;
    Ref<PartsGestureSwitcher> _gestures;
    Subject<MoveData> _onPartMovement;
    MoveData _currentPartMoveData, _nextPartMoveData;
};
