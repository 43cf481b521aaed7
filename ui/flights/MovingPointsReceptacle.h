/// A counter that flights land in. It rises above all other UI while any is under way, and destroys each at its end.
#pragma once

#include "app/audio/SoundRegistryBind.h"
#include "app/wiring/Dependency.h"
#include "engine/reactive/ObservableList.h"
#include "engine/scene/Component.h"

class DependancyContainer;
class MovingPoint;
namespace Audio {
class SoundManager;
}

/// An override of any hook calls the base.
class MovingPointsReceptacle : public Component, public IDependency {
public:
    Ref<SceneObject> _receptacleTarget;  ///< What flights aim at; none is the receptacle's own object.
    SoundRegistryBind _startSubmitSoundName1, _completeSubmitSoundName1;
    SoundRegistryBind _startFirstPieceSoundName1, _startPieceSoundName1, _completePieceSoundName1;

    /// Takes over a flight that the container has initialised. A hidden receptacle shows itself until all have landed.
    void Submit(MovingPoint& flight);
    SceneObject& MovingRect() const { return _receptacleTarget ? *_receptacleTarget : Object(); }
    /// The amount that is still in the air.
    int GetSumOfDeltas() const;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

protected:
    virtual void OnSubmit(MovingPoint& flight);
    virtual void OnFirstPieceStart() { Play(_startFirstPieceSoundName1); }
    virtual void OnPieceStart(int /*pieceDelta*/) { Play(_startPieceSoundName1); }
    virtual void OnPieceComplete(int /*pieceDelta*/) { Play(_completePieceSoundName1); }
    /// The flight is still in the list.
    virtual void OnSubmitComplete(MovingPoint& flight);
    virtual void OnMovingPointsCountChange() {}

    Ref<DependancyContainer> Container;
    ::Lifetime _lifetime;
    Ref<Audio::SoundManager> _soundManager;
    ObservableList<Ref<MovingPoint>> _movingPoints;

private:
    void Play(const SoundRegistryBind& sound) const;
    void DestroyFlight(const Ref<MovingPoint>& flight);

    bool _needDisableOnSubmitComplete = false;
};
