/*
 * Takes a firework ball from contact to contact until it is used up. A collision first lifts the
 * speed to the least allowed, then counts towards the ball's end, and only then may change its
 * course, by aiming at a building or by a random turn. UseUp and ForceExplode both end in Destroy,
 * which sets the flag that collisions and the goose's zone check before they act. The game manager
 * holds the list of live balls, which the ball joins when it starts.
 */
#include "minigames/city_smash/BallBehaviour.h"

#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Layers.h"
#include "minigames/city_smash/CitySmashLayers.h"
#include "minigames/city_smash/GameManager.h"
#include "minigames/city_smash/GooseController.h"
#include "minigames/city_smash/PlayerController.h"
#include "ui/widgets/EffectsPool.h"

namespace CitySmash {

namespace {
constexpr float NearestBuildingRange = 100;
/// Below this, a bounce is a graze, and the random turn goes only away from the wall.
constexpr float GrazingCosine = 0.2f;
constexpr double RemainsSeconds = 1;
}  // namespace

void BallBehaviour::OnStart() {
    if (!_rb) _rb = GetComponent<PhysicsBody>();
    if (!_meshRenderer) _meshRenderer = Object().GetComponentInChildren<MeshRenderer>();
    _gameManager = *GameManager::Instance;
    // Without a game manager the ball still flies and bounces, but silently and without effects;
    // the other methods check for it too.
    if (!_gameManager) return;
    _gameManager->AddBall(*this);
    _gameManager->PlayRandom(_gameManager->_soundFireworkTrails, _sfxTrailVolume);
}

// The trigger is not checked: leaving whichever one puts the ball in play, and doing so again
// changes nothing.
void BallBehaviour::OnTriggerExit(Collider&) { Object().SetLayer(Layer::Ball); }

void BallBehaviour::PlayEffect(const Ref<PoolableEffect>& effect, Vec3 position) const {
    if (_gameManager && _gameManager->effectsPool()) _gameManager->effectsPool()->CreateAndPlayEffect(effect, position);
}

void BallBehaviour::UseUp(Vec3 effectPosition) {
    // Leaves the live balls first, so that the manager no longer counts one that is only waiting
    // to vanish.
    if (_gameManager) _gameManager->RemoveBall(*this);
    PlayEffect(ballDestroyVfxPrefab, effectPosition);
    Destroy();
}

void BallBehaviour::OnCollisionEnter(const Collision& collision) {
    // A used-up object stays in the scene for a while, and its contacts must not count.
    if (!_rb || _isUsedUp) return;
    const Ref<PlayerController> goose = *PlayerController::Instance;
    const float leastSpeed = goose ? goose->BallImpulse() : 0;
    const float speed = glm::length(_rb->velocity);
    if (speed < leastSpeed) {
        // A ball at rest has no direction to scale, so it sets off the way it faces. With a least
        // speed of 5, a ball slowed to 3 keeps its direction and goes on at 5.
        const Vec3 direction = speed > 0 ? _rb->velocity / speed : Object().Forward();
        _rb->velocity = direction * leastSpeed;
    }
    const int layer = collision.collider ? collision.collider->Object().Layer() : ::Layers::Default;
    const Vec3 contact = collision.contacts.empty() ? Object().Position() : collision.contacts[0].point;

    // An absorber uses the ball up; the count below still goes on.
    if (layer == Layer::Absorber) UseUp(collision.object ? collision.object->Position() : contact);
    // With a limit of 3 the third contact ends the ball, before it can bounce or turn.
    if (++_bounceCount >= _maxNumberOfBounces) return UseUp(contact);

    if (layer != Layer::Bouncer) {
        // The count is of wall bounces in a row, so a contact with something else starts it over.
        _autoAimBounceCount = 0;
        return;
    }
    PlayEffect(_bounceVfxPrefab, contact);
    if (_gameManager) _gameManager->PlayRandom(_gameManager->_soundBounces);
    // With 4 bounces set, three walls in a row turn the ball at random and the fourth steers it.
    if (_autoAimAtBuildings && ++_autoAimBounceCount >= _numberOfBouncesForAutoAim) {
        Steer();
    } else {
        TurnAtRandom(collision);
    }
    FaceVelocity();
}

void BallBehaviour::Steer() {
    _autoAimBounceCount = 0;
    if (!_gameManager) return;
    float best = NearestBuildingRange;
    const Vec3 position = Object().Position();
    for (const Ref<SceneObject>& building : _gameManager->Buildings) {
        if (!building) continue;
        // A building's origin sinks below the ground as its floors go, so its height is left out;
        // otherwise a half-ruined building would seem farther away.
        const Vec3 foot = building->Position() * Vec3(1, 0, 1);
        const float distance = glm::length(foot - position);
        // Strictly nearer than the best so far, which starts at the range: a building at exactly
        // 100 is not taken, and of two equally near the first stays.
        if (distance < best) {
            _nearestBuilding = building;
            best = distance;
        }
    }
    if (!_nearestBuilding) return;
    const Vec3 toward = Normalized(_nearestBuilding->Position() - position);
    // Height is dropped so that the ball does not dive after a sunken origin.
    _rb->velocity = Vec3(toward.x, 0, toward.z) * glm::length(_rb->velocity);
}

void BallBehaviour::TurnAtRandom(const Collision& collision) {
    if (collision.contacts.empty()) return;
    const float limit = _additionalAngleOnBounce;
    const Vec3 direction = Normalized(_rb->velocity);
    const Vec3 normal = collision.contacts[0].normal;
    float turn = 0;
    // The cross product's sign tells on which side the normal lies. Travelling along +x with a
    // normal of +z gives y = -1, so the turn is negative and swings the ball towards +z, off the
    // wall.
    if (glm::dot(direction, normal) < GrazingCosine) {
        turn = glm::cross(direction, normal).y >= 0 ? Random::Range(0.0f, limit) : Random::Range(-limit, 0.0f);
    } else {
        turn = Random::Range(-limit, limit);
    }
    _rb->velocity = AngleAxis(turn, Axis::Up) * _rb->velocity;
}

void BallBehaviour::FaceVelocity() {
    // A zero velocity gives no direction to look in; the ball then keeps its rotation.
    if (SquaredLength(_rb->velocity) > 0) Object().SetRotation(LookRotation(_rb->velocity));
}

void BallBehaviour::StrikeRicochet() {
    PlayEffect(_bounceVfxPrefab, Object().Position());
    if (_gameManager) _gameManager->PlayRandom(_gameManager->_soundBounces);
    if (_gameManager && _gameManager->IsInvulnerabilityActive().Value()) {
        // Gone at once, and out of the live balls, so that nothing explodes it later.
        _gameManager->RemoveBall(*this);
        ::Destroy(Ref(Object()));
        return;
    }
    if (!_rb) return;
    const Ref<GooseController> goose = *GooseController::Instance;
    const Vec3 toward = goose ? goose->Object().Position() * Vec3(1, 0, 1) : -Object().Forward();
    _rb->velocity = toward * glm::length(_rb->velocity);
    FaceVelocity();
}

// Leaves the manager's list of live balls alone, unlike UseUp.
void BallBehaviour::ForceExplode() {
    PlayEffect(ballDestroyVfxPrefab, Object().Position());
    if (_gameManager) _gameManager->PlayRandom(_gameManager->_soundfireworkExplosions);
    Destroy();
}

void BallBehaviour::Destroy() {
    // Set before anything else, so that a contact reported during the remaining second is ignored.
    _isUsedUp = true;
    if (_trailParticle) _trailParticle->Stop();
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
    if (_rb) {
        _rb->velocity = Vec3(0);
        // What is left for that second must not score or strike.
        _rb->detectCollisions = false;
    }
    ::Destroy(Ref(Object()), RemainsSeconds);
}

void BallBehaviour::DestroySelf() { ::Destroy(Ref(Object())); }

}  // namespace CitySmash
