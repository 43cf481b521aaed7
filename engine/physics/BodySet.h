#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/BodyState.h"

class SceneObject;

namespace detail {

/// The enabled bodies. An object has at most one: a second is left out.
class BodySet {
public:
    void Add(PhysicsBody& body);
    void Remove(PhysicsBody& body);

    BodyState* Find(const SceneObject& object) const;
    /// The body of this object, or else of its nearest ancestor that has one.
    BodyState* FindOwner(const SceneObject& object) const;
    /// Changes whenever a body comes or goes. It is never 0.
    std::uint64_t Version() const { return _version; }

    const std::vector<std::unique_ptr<BodyState>>& All() const { return _bodies; }

    void NoticeTeleports();
    /// Puts every object at a blend of its body's last two poses; 1 is the true one.
    void Show(float blend);

private:
    std::vector<std::unique_ptr<BodyState>> _bodies;
    std::unordered_map<const SceneObject*, BodyState*> _byObject;
    std::vector<std::pair<int, BodyState*>> _byDepth;
    std::uint64_t _version = 1;
};

}  // namespace detail
