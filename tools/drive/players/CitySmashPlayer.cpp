/*
 * Decides in each frame whether to fire, by following an imagined ball through a flat plan of the
 * scene seen from above. Play first measures how fast the arrows turn, then checks that a shot is
 * possible and that no ball is still in use. IsGoodShot then builds the plan from the colliders
 * and traces the ball from contact to contact, using the measured speeds to foresee the arrows.
 * WatchArrows therefore has to run in every frame, even in those without a shot.
 */
#include "tools/drive/players/CitySmashPlayer.h"

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "minigames/city_smash/ArrowsRotationController.h"
#include "minigames/city_smash/BallBehaviour.h"
#include "minigames/city_smash/CitySmashLayers.h"
#include "minigames/city_smash/GameManager.h"
#include "minigames/city_smash/PlayerController.h"

namespace CitySmash {

namespace {
constexpr int Contacts = 6;        ///< How far ahead a shot is followed.
constexpr int BuildingWithin = 4;  ///< It must reach a building within so many contacts.
// Surfaces this far away or farther count as missed.
constexpr float Reach = 60;
constexpr double SecondsBetweenShots = 0.5;

/// An obstacle as the ball sees it from above: a turned rectangle, grown by the ball's radius, or a circle.
struct Shape {
    Vec2 center{0};
    Vec2 halfSize{0};  ///< Along its own axes; zero for a circle.
    float angle = 0;   ///< Radians, about y.
    float radius = 0;
    int layer = 0;
    float spin = 0;  ///< Radians a second, for an arrow.
    bool isBuilding = false;
    Vec2 buildingFoot{0};
};

struct Hit {
    float distance;
    Vec2 normal;
};

Vec2 Flat(Vec3 v) { return {v.x, v.z}; }

Vec2 Turned(Vec2 v, float angle) {
    // A turn about y by `angle` takes x towards -z in a left-handed frame.
    const float c = std::cos(angle), s = std::sin(angle);
    // At 90 degrees, (1, 0) becomes (0, -1).
    return {c * v.x + s * v.y, -s * v.x + c * v.y};
}

// Turns the ray into the box's own axes and finds where it is inside both pairs of sides at once.
// The direction must have length 1 for the result to be a distance. From (-5, 0) along x towards a
// box of half size 1, the x sides are crossed at 4 and 6, so the hit is at 4 with normal (-1, 0).
std::optional<Hit> RayBox(Vec2 origin, Vec2 direction, const Shape& box, float angle) {
    const Vec2 o = Turned(origin - box.center, -angle);
    const Vec2 d = Turned(direction, -angle);
    float near = -1e9f, far = 1e9f;
    Vec2 normal{0};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to these sides would divide by zero. It either misses the box or isn't
        // limited by this axis.
        if (std::abs(d[axis]) < 1e-6f) {
            if (std::abs(o[axis]) > box.halfSize[axis]) return std::nullopt;
            continue;
        }
        float t1 = (-box.halfSize[axis] - o[axis]) / d[axis];
        float t2 = (box.halfSize[axis] - o[axis]) / d[axis];
        float sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The side entered last is the one that is struck, so it gives the normal.
        if (t1 > near) {
            near = t1;
            normal = Vec2(0);
            normal[axis] = sign;
        }
        far = std::min(far, t2);
    }
    // The second test drops boxes behind the ray and those it starts in or on, so a ball that has
    // just bounced doesn't hit the same face again.
    if (near > far || near < 1e-3f) return std::nullopt;
    return Hit{near, Turned(normal, angle)};
}

std::optional<Hit> RayCircle(Vec2 origin, Vec2 direction, const Shape& circle) {
    const Vec2 offset = origin - circle.center;
    const float b = glm::dot(offset, direction);
    const float c = glm::dot(offset, offset) - circle.radius * circle.radius;
    // Solves t² + 2bt + c = 0, which holds for a direction of length 1. Head on from 5 away at a
    // circle of radius 1, b is -5 and c is 24, so the root is 1 and t is 4.
    const float discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    if (t < 1e-3f) return std::nullopt;
    return Hit{t, glm::normalize(origin + direction * t - circle.center)};
}
}  // namespace

void CitySmashPlayer::WatchArrows() {
    // The floor avoids dividing by a tiny or zero delta. When the game's time stands still the
    // product is 0, and the last known speeds are kept.
    const float seconds = std::max(static_cast<float>(Time::UnscaledDelta()), 1e-3f) * Time::Scale();
    for (const Ref<ArrowsRotationController>& arrow : FindComponents<ArrowsRotationController>()) {
        const SceneObject* object = &arrow->Object();
        const float angle = arrow->Object().EulerAngles().y;
        // An arrow needs two sightings before it has a speed. A turn of 3 degrees in 1/60 s gives
        // 180 degrees a second.
        if (const auto last = _arrowAngles.find(object); last != _arrowAngles.end() && seconds > 0)
            _arrowSpeeds[object] = DeltaAngle(last->second, angle) / seconds;
        _arrowAngles[object] = angle;
    }
}

bool CitySmashPlayer::IsGoodShot() {
    const Ref<PlayerController> goose = *PlayerController::Instance;
    const Ref<GameManager> run = *GameManager::Instance;
    if (!goose || !run || !goose->_spawnPosObject || !goose->_ballPrefab) return false;
    const float radius = goose->_ballPrefab->GetComponent<SphereCollider>()->radius;
    const float ballY = goose->_spawnPosObject->Position().y;

    std::vector<Shape> shapes;
    for (const Ref<Collider>& collider : FindComponents<Collider>()) {
        if (collider->isTrigger || collider->AttachedBody()) continue;
        const int layer = collider->Object().Layer();
        if (layer != Layer::Bouncer && layer != Layer::Building && layer != Layer::LastFloor &&
            layer != Layer::DeathZone && layer != Layer::Absorber)
            continue;
        const Bounds bounds = collider->WorldBounds();
        // Keeps what overlaps the ball's height, which lets the rest work in two dimensions. A
        // ball of radius 0.5 at height 1 can meet what lies between 0.5 and 1.5.
        if (bounds.min.y > ballY + radius || bounds.max.y < ballY - radius) continue;
        SceneObject& object = collider->Object();
        Shape shape{.layer = layer, .isBuilding = layer == Layer::Building || layer == Layer::LastFloor};
        shape.buildingFoot = Flat(object.Position());
        if (const auto box = collider.As<BoxCollider>()) {
            const Vec3 scale = object.WorldScale();
            shape.center = Flat(object.TransformPoint(box->center));
            // With the radius added to the obstacle, the ball can be followed as a point: a box 4
            // wide and a ball of radius 0.5 give a half size of 2.5.
            shape.halfSize = Vec2(box->size.x * scale.x, box->size.z * scale.z) / 2.0f + radius;
            shape.angle = glm::radians(object.EulerAngles().y);
            // An arrow not yet timed gets 0 here and is taken to stand still.
            if (object.GetComponent<ArrowsRotationController>()) shape.spin = glm::radians(_arrowSpeeds[&object]);
        } else if (const auto sphere = collider.As<SphereCollider>()) {
            shape.center = Flat(object.TransformPoint(sphere->center));
            shape.radius = sphere->radius * object.WorldScale().x + radius;
        } else {
            continue;
        }
        shapes.push_back(shape);
    }

    const Vec2 muzzle = Flat(goose->_spawnPosObject->Position());
    const Vec2 forward = glm::normalize(Flat(goose->Object().Forward()));
    const float speed = goose->BallImpulse() * goose->_lastBallSpeedIncrease;
    // Zero turns the aiming off in the trace below.
    const int aimEvery = goose->_ballPrefab->_autoAimAtBuildings ? goose->_ballPrefab->_numberOfBouncesForAutoAim : 0;

    // Follows the ball, with this turn at its first wall: a good shot survives the largest turn either way.
    const auto follow = [&](float firstTurn) {
        Vec2 position = muzzle, direction = forward;
        float travelled = 0;
        int wallBounces = 0;
        bool meetsBuilding = false, turned = false;
        for (int contact = 0; contact < Contacts; ++contact) {
            std::optional<Hit> best;
            const Shape* met = nullptr;
            for (const Shape& shape : shapes) {
                std::optional<Hit> hit;
                if (shape.radius > 0) {
                    hit = RayCircle(position, direction, shape);
                } else {
                    // Where an arrow will stand when the ball gets there.
                    float angle = shape.angle;
                    // The first pass finds the distance with the arrow as it stands, the second
                    // tests it as turned by then. At distance 10 and speed 20, an arrow at 90
                    // degrees a second is tried 45 degrees further on. A miss in either pass
                    // counts as a miss.
                    for (int guess = 0; guess < 2; ++guess) {
                        hit = RayBox(position, direction, shape, angle);
                        if (!hit || shape.spin == 0) break;
                        angle = shape.angle + shape.spin * (travelled + hit->distance) / speed;
                    }
                }
                if (hit && hit->distance < Reach && (!best || hit->distance < best->distance)) {
                    best = hit;
                    met = &shape;
                }
            }
            // Flying off into nothing or reaching the death zone spoils the shot, even after a
            // building.
            if (!best || met->layer == Layer::DeathZone) return false;
            if (met->layer == Layer::Absorber) return meetsBuilding;
            // Contacts 0 to 3 count. The later ones are still followed, because they can end in
            // the death zone.
            meetsBuilding |= met->isBuilding && contact < BuildingWithin;
            position += direction * best->distance;
            travelled += best->distance;
            direction = glm::reflect(direction, best->normal);
            // Only bouncers count towards aiming; anything else in between starts the count again.
            if (met->layer != Layer::Bouncer) {
                wallBounces = 0;
                continue;
            }
            if (!std::exchange(turned, true)) direction = Turned(direction, glm::radians(firstTurn));
            // With a value of 2, the second bounce in a row sends the ball straight at the nearest
            // building's foot instead of along its reflection.
            if (aimEvery > 0 && ++wallBounces >= aimEvery) {
                wallBounces = 0;
                // With no building nearer than this, the reflected direction stands.
                float nearest = 100;
                for (const Shape& shape : shapes) {
                    if (!shape.isBuilding) continue;
                    const float distance = glm::length(shape.buildingFoot - position);
                    if (distance < nearest) {
                        nearest = distance;
                        direction = glm::normalize(shape.buildingFoot - position);
                    }
                }
            }
        }
        return meetsBuilding;
    };
    const float turn = goose->_ballPrefab->_additionalAngleOnBounce;
    // The straight path comes first, and a failure there saves the other two traces.
    return follow(0) && follow(-turn) && follow(turn);
}

void CitySmashPlayer::Play(Finger& finger) {
    // Ahead of every return, so that the angles compared are one frame apart.
    WatchArrows();
    // Lifts the finger on the call after the press, which makes each shot a short tap.
    if (finger.IsDown()) return finger.Release();
    const Ref<GameManager> run = *GameManager::Instance;
    const Ref<PlayerController> goose = *PlayerController::Instance;
    if (!run || !goose || !run->IsMinigameStateActive() || !goose->CanSpawnBalls()) return;
    if (Time::Now() < _nextShotTime) return;
    // One ball that isn't used up holds back the next shot.
    for (const Ref<BallBehaviour>& ball : run->Balls()) {
        if (ball && !ball->IsUsedUp()) return;
    }
    if (!IsGoodShot()) return;
    // A shot at 10.0 rules out another before 10.5, whatever the scene looks like by then.
    _nextShotTime = Time::Now() + SecondsBetweenShots;
    finger.Press({0.5f, 0.4f});
}

}  // namespace CitySmash
