/*
 * Turns one amount into pieces and tracks them until they have landed. A derived class calls
 * CreatePieces, which needs a prototype, and then runs SendPieces; without a prototype it runs
 * LandUnseen. The share stored on a piece is what its start and its landing report, and the number
 * in flight decides when the flight stops.
 */
#include "ui/flights/SplittingMovingPoint.h"

#include "app/wiring/DependancyContainer.h"
#include "engine/time/Waits.h"
#include "ui/flights/MovingPointPiece.h"

void SplittingMovingPoint::CreatePieces() {
    int rest = CountDelta;
    const auto addPiece = [&](const SceneObject& object, int share) {
        _pieces.push_back(object.GetComponent<MovingPointPiece>());
        _pieces.back()->PieceDelta = share;
        rest -= share;
    };
    for (int remaining = _piecesCount; remaining > 1; --remaining) {
        SceneObject& copy = CopyPrototype();
        container->Appropriate(copy);
        copy.SetActive(false);
        // Dividing what is left by the pieces still to come loses nothing to rounding. An amount
        // of 10 in 3 pieces gives 10 / 3 = 3, then 7 / 2 = 3, and the prototype takes the last 4.
        addPiece(copy, rest / remaining);
    }
    addPiece(*_piecePrototype, rest);
}

// The category is taken by value, so the routine has its own copy across the waits.
Routine SplittingMovingPoint::SendPieces(std::string category, float pieceSeconds, Clock spawnClock) {
    FirstDeltaStart();
    for (const auto& piece : std::exchange(_pieces, {})) {
        const int share = piece->PieceDelta;
        const auto land = [this, share] {
            --_piecesInFlight;
            DeltaComplete(share);
        };
        piece->Object().SetActive(true);
        piece->OnMovingStartObservable().Subscribe([this, share] { DeltaStart(share); }).AddTo(LifeTime);
        piece->OnMovingCompleteObservable().Subscribe(land).AddTo(LifeTime);
        // Counted before the start, so that even an immediate landing finds its piece in the
        // number.
        ++_piecesInFlight;
        piece->StartMoving(category, _targetPosition, pieceSeconds);
        co_await Seconds(_piecesSpawnPeriod, spawnClock);
    }
    while (_piecesInFlight > 0) co_await NextFrame();
    StopMoving();
}

Routine SplittingMovingPoint::LandUnseen() {
    co_await NextFrame();  // The receptacle listens for the end only once the flight has started.
    FirstDeltaStart();
    DeltaStart(CountDelta);
    LandWhole();
}
