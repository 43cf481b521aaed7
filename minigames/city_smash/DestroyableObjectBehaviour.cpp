/*
 * Brings a building down floor by floor. CollectChildren must fill the list of floors first, since
 * its length decides whether a hit takes the bottom floor away or blows the building up. An
 * accepted hit scores at once and then runs DestroyBlock, which refuses further hits while the
 * rest sinks. When one floor is left, the mascot is cut loose and the building changes layer,
 * ready for the hit that ends in BlowUp.
 */
#include "minigames/city_smash/DestroyableObjectBehaviour.h"

#include <cmath>

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/city_smash/BallBehaviour.h"
#include "minigames/city_smash/CitySmashLayers.h"
#include "minigames/city_smash/GameManager.h"
#include "minigames/city_smash/PinataMascotController.h"
#include "ui/widgets/EffectsPool.h"

namespace CitySmash {

void DestroyableObjectBehaviour::OnStart() {
    _gameManager = *GameManager::Instance;
    // Replaces the default fall time, which stays in use when there is no game manager.
    if (_gameManager) _blockFallTimer = _gameManager->BlockFallTimer;
}

namespace {
/// Depth first, so that a floor comes before the floors on top of it.
void CollectFloors(SceneObject& object, const SceneObject* mascot, std::vector<Ref<SceneObject>>& floors) {
    if (&object == mascot) return;
    if (object.GetComponent<MeshRenderer>()) floors.emplace_back(object);
    for (const Ref<SceneObject>& child : object.Children()) CollectFloors(*child, mascot, floors);
}
}  // namespace

void DestroyableObjectBehaviour::CollectChildren(std::vector<Ref<SceneObject>>* list) {
    if (!list) return;
    std::vector<Ref<SceneObject>> floors;
    // The mascot's whole branch is skipped; its meshes would otherwise count as floors and the
    // building would need extra hits.
    CollectFloors(Object(), _pinataObject ? &_pinataObject->Object() : nullptr, floors);
    // Appended, not replaced: a second call would list each floor twice.
    _blocks.insert(_blocks.end(), floors.begin(), floors.end());
    list->insert(list->end(), floors.begin(), floors.end());
}

void DestroyableObjectBehaviour::OnCollisionEnter(const Collision& collision) {
    // While a floor falls, hits neither score nor interrupt the collapse.
    if (!_canBeDestroyed || !collision.object || !collision.object->GetComponent<BallBehaviour>()) return;
    if (_pinataObject) {
        if (isJustMascot) {
            MoveToLastFloorLayer();
            // Once detached, the mascot no longer moves or disappears with its stand.
            _pinataObject->Object().SetParent(nullptr);
        } else {
            _pinataObject->PinataHit(false);
        }
    }
    if (_gameManager) _gameManager->AddScores(_gameManager->PointsPerBlockDestroyed(), this);
    _collapse.Stop();
    _collapse = StartRoutine(DestroyBlock(collision));
}

void DestroyableObjectBehaviour::MoveToLastFloorLayer() { Object().SetLayer(Layer::LastFloor); }

// The collision is taken by value because a routine may outlive the call that started it, and a
// reference would then dangle.
Routine DestroyableObjectBehaviour::DestroyBlock(Collision collision) {
    const Vec3 position = Object().Position();
    if (_exlosionVfxPrefab && _gameManager && _gameManager->effectsPool())
        _gameManager->effectsPool()->CreateAndPlayEffect(_exlosionVfxPrefab, {position.x, 0, position.z});
    if (_blocks.size() == 1 || isJustMascot) {
        BlowUp(collision);
        co_return;
    }

    _canBeDestroyed = false;
    const float startHeight = position.y;
    if (_gameManager) _gameManager->Play(_gameManager->_soundBreak);
    float drop = 0, timer = 0;
    if (_blocks.size() > 1 && _blocks[1]) {
        // The fall equals the next floor's height above the ground. With the building at 0 and the
        // next floor at 2, the target is -2 and that floor lands at 0; a third floor that stood at
        // 4 is then at 2, and the next hit lowers the building to -4.
        drop = std::abs(_blocks[1]->Position().y);
        ::Destroy(_blocks[0]);
        _blocks.erase(_blocks.begin());
        timer = _blockFallTimer;
    }
    const auto Target = [&] {
        // Only the height is steered; x and z are read afresh, so sideways movement during the
        // fall is kept.
        const Vec3 at = Object().Position();
        return Vec3(at.x, startHeight - drop, at.z);
    };
    while (timer > 0) {
        const Vec3 at = Object().Position();
        // The share grows from 0 and applies to the distance still left, so the fall starts
        // slowly: with 0.2 seconds in all and 0.1 left, a frame covers half of what remains.
        Object().SetPosition(glm::mix(at, Target(), (_blockFallTimer - timer) / _blockFallTimer));
        timer -= Time::Delta();
        co_await NextFrame();
    }
    // The last step falls short of the floor below.
    Object().SetPosition(Target());

    if (_blocks.size() == 1 && _pinataObject) {
        MoveToLastFloorLayer();
        _pinataObject->LastObject();
        _pinataObject->Object().SetParent(nullptr);
    }
    _canBeDestroyed = true;
}

void DestroyableObjectBehaviour::BlowUp(const Collision& collision) {
    if (_pinataObject) {
        const Vec3 contact = collision.contacts.empty() ? Object().Position() : collision.contacts[0].point;
        SceneObject& mascot = _pinataObject->Object();
        // The first child is thrown rather than the mascot itself; a mascot without children is
        // detonated where it stands.
        const Ref<SceneObject> figure = mascot.ChildCount() > 0 ? Ref(mascot.Child(0)) : nullptr;
        if (figure) {
            auto& body = figure->AddComponent<PhysicsBody>();
            body.useGravity = false;
            body.maxAngularVelocity = _maxAngularVelocity;
            // Mostly upwards: a ball arriving at (10, 0, 0) gives 0.2 of that plus the offset, an
            // impulse of (2, 9, 0). Applying it at the contact point also sets the figure
            // spinning.
            body.AddForceAtPosition(collision.relativeVelocity * _velocityDamper + _explodeOffset, contact,
                                    ForceMode::Impulse);
            body.useGravity = true;
            body.AddTorque(collision.relativeVelocity * _maxAngularVelocity, ForceMode::Impulse);
        }
        if (_gameManager) _gameManager->PlayRandom(_gameManager->_soundMascotExplosions, _sfxPinataScreamVolume);
        _pinataObject->PinataDetonate(figure ? figure : Ref(mascot));
    }
    if (_gameManager) _gameManager->CheckBuildingsLeft(Object());
}

}  // namespace CitySmash
