/// An arrow wall that turns about the vertical, swinging or round and round, and sinks while the goose is invulnerable.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"

namespace CitySmash {

class ArrowsRotationController : public Component {
public:
    bool _randomizeStartingRotation = false;
    bool _continuousMovement = false;         ///< One way for ever, instead of swinging.
    float _pingPongMaximumRotationSpeed = 0;  ///< Degrees a second.
    float _pingPongMinimumRotationSpeed = 0;
    float _pingPongRotationTime = 0;  ///< Seconds a swing; must be positive for a swinging wall.
    /// Sampled from T - 1 to T over a swing of T seconds.
    Curve _pingPongCurve;
    float _continuousRotationSpeed = 50;  ///< Degrees a second.
    float _continuousRotationTime = 3;    ///< Seconds; must be positive.
    Curve _continuousCurve;
    float _dropToY = -0.7f;   ///< The sunk wall's local height.
    float _dropDuration = 1;  ///< Seconds.

    bool IsRotatingClockwise() const { return _isRotatingClockwise; }

    void StartRotation();
    void ListenForInvulnerability(const Property<bool>& isInvulnerable);
    void OnDropWalls(bool isDropped);

    void OnEnable() override;

private:
    Routine Rotate();
    Routine Drop(float target);
    /// The angle of this frame's turn, from a speed and the curve at the time left.
    float Step(float speed, const Curve& curve, float period, float left) const;

    bool _isRotatingClockwise = false;
    bool _reverseStartingRotation = false;
    RoutineHandle _rotation, _drop;
    Transient<Subscription> _invulnerability;
};

}  // namespace CitySmash
