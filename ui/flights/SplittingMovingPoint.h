/// The base of the flights that split their amount into pieces and send them off one after another.
#pragma once

#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "ui/flights/MovingPoint.h"

class MovingPointPiece;

class SplittingMovingPoint : public MovingPoint {
public:
    float _piecesSpawnPeriod = 0.5f;  ///< Seconds between two pieces.

    const std::string& MaterialName() const { return _materialName; }

protected:
    /// Shares out the amount, as evenly as it goes, over copies of the prototype and lastly the prototype itself.
    void CreatePieces();
    virtual SceneObject& CopyPrototype() = 0;
    bool HasPieces() const { return !_pieces.empty(); }
    /// Stops the flight once the last piece has landed.
    Routine SendPieces(std::string category, float pieceSeconds, Clock spawnClock);
    /// For a reward that the template has no look for, so that those who wait for the flight go on.
    Routine LandUnseen();

    std::string _materialName;
    Ref<SceneObject> _piecePrototype;
    int _piecesCount = 0;

private:
    std::vector<Ref<MovingPointPiece>> _pieces;
    int _piecesInFlight = 0;
};
