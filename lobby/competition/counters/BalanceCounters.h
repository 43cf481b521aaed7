/// The counters of the wallet's spins and tickets, on which prize flights land. Without a player they show 0.
#pragma once

#include "ui/flights/IntMovingPointsReceptacle.h"

class SpinsCountBehaviour : public IntMovingPointsReceptacle, public ITypeProvider {
protected:
    Observable<int> GetProperty() override;
};

class TicketsCountBehaviour : public IntMovingPointsReceptacle, public ITypeProvider {
public:
    TypeList GetTypes() const override;

protected:
    Observable<int> GetProperty() override;
};

class TrainingTicketsCountBehaviour : public IntMovingPointsReceptacle, public ITypeProvider {
public:
    TypeList GetTypes() const override;

protected:
    Observable<int> GetProperty() override;
};
