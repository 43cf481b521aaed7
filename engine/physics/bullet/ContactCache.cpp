#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <list>

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/ShapeBackend.h"

namespace detail {
namespace {

/// One side of a test: a shape, or a simpler form that stands in for a piece of it.
struct Piece {
    const btCollisionObject* object;
    std::shared_ptr<const btCollisionShape> standIn;
    Vec3 offset{0};
    float padding = 0;  // How much larger the stand-in is.

    const btCollisionShape* Form() const { return standIn ? standIn.get() : object->getCollisionShape(); }
    btTransform Placement() const { return object->getWorldTransform() * ToBullet(RigidPose{offset}); }
};

/// A capsule that lies on its side would rock on the one point that a test finds, so each end is tested too.
std::vector<Piece> PiecesOf(const Geometry& geometry, const btCollisionObject& object) {
    std::vector<Piece> pieces{{&object}};
    if (geometry.kind == Geometry::Kind::Capsule) {
        const float radius = geometry.size[(geometry.axis + 1) % 3] / 2;
        const Vec3 end = geometry.size / 2.f - radius;
        const auto ball = std::make_shared<btSphereShape>(radius);
        pieces.insert(pieces.end(), {{&object, ball, end}, {&object, ball, -end}});
    }
    return pieces;
}

class PaddedMesh : public btScaledBvhTriangleMeshShape {
public:
    explicit PaddedMesh(const btScaledBvhTriangleMeshShape& mesh) : btScaledBvhTriangleMeshShape(mesh) {}
    btScalar getMargin() const override { return kContactGap; }
};

/// Bullet reports a mesh, or a box against a box, only once they overlap. So these are tested a little larger.
void Pad(Piece& piece, const Piece& other) {
    const btCollisionShape& form = *piece.Form();
    const int otherType = other.Form()->getShapeType();
    if (form.getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        piece.standIn = std::make_shared<PaddedMesh>(static_cast<const btScaledBvhTriangleMeshShape&>(form));
        piece.padding = otherType == SPHERE_SHAPE_PROXYTYPE ? 0 : kContactGap;  // A sphere is tested on the bare mesh.
    } else if (form.getShapeType() == BOX_SHAPE_PROXYTYPE && otherType == BOX_SHAPE_PROXYTYPE && !other.standIn) {
        const btVector3 halfSize = static_cast<const btBoxShape&>(form).getHalfExtentsWithMargin();
        piece.standIn = std::make_shared<btBoxShape>(halfSize + ToBullet(Vec3(kContactGap)));
        piece.padding = kContactGap;
    }
}

/// Bullet lets a new point replace an old one close by. Among points of one test, it is the deeper that must stay.
struct KeepDeepest : btManifoldResult {
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar separation) override {
        for (int i = 0; i < m_manifoldPtr->getNumContacts(); ++i) {
            const btManifoldPoint& known = m_manifoldPtr->getContactPoint(i);
            const bool close = known.m_positionWorldOnB.distance(point) < 2 * kContactGap;
            if (close && known.getLifeTime() == 0 && known.getDistance() < separation) return;
        }
        btManifoldResult::addContactPoint(normal, point, separation);
    }
};

/// Bullet's contact algorithm for two pieces, with the points that it has gathered.
class Test {
public:
    Test(btCollisionDispatcher& dispatcher, Piece first, Piece second)
        : _dispatcher(dispatcher), _first(std::move(first)), _second(std::move(second)) {
        Pad(_first, _second);
        Pad(_second, _first);
    }
    Test(const Test&) = delete;

    ~Test() {
        if (!_algorithm) return;
        _algorithm->~btCollisionAlgorithm();
        _dispatcher.freeCollisionAlgorithm(_algorithm);
    }

    void Forget() {
        for (int i = 0; i < _manifolds.size(); ++i) _manifolds[i]->clearManifold();
    }

    template <class Visit>
    void Run(Visit visit) {
        Collide();
        for (int i = 0; i < _manifolds.size(); ++i) {
            const btPersistentManifold& manifold = *_manifolds[i];
            const bool swapped = manifold.getBody0() != _first.object;
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold.getContactPoint(j);
                visit(ContactPoint{
                    .point = FromBullet(swapped ? point.m_positionWorldOnA : point.m_positionWorldOnB),
                    .normal = FromBullet(swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB),
                    .separation = point.getDistance() + _first.padding + _second.padding,
                });
            }
        }
    }

private:
    void Collide() {
        // The wrappers keep references to these.
        const btTransform firstPlacement = _first.Placement(), secondPlacement = _second.Placement();
        const btCollisionObjectWrapper first(nullptr, _first.Form(), _first.object, firstPlacement, -1, -1);
        const btCollisionObjectWrapper second(nullptr, _second.Form(), _second.object, secondPlacement, -1, -1);
        if (!_algorithm) _algorithm = _dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);

        KeepDeepest result(&first, &second);
        _algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
        _manifolds.resize(0);
        _algorithm->getAllContactManifolds(_manifolds);
    }

    btCollisionDispatcher& _dispatcher;
    Piece _first;
    Piece _second;
    btCollisionAlgorithm* _algorithm = nullptr;
    btManifoldArray _manifolds;
};

bool Repeats(const ContactPoint& contact, const std::vector<ContactPoint>& known) {
    return std::ranges::any_of(known, [&](const ContactPoint& other) {
        return glm::distance(contact.point, other.point) < kContactGap && other.separation < contact.separation + 1e-4f;
    });
}

}  // namespace

struct ContactCache::Backend {
    std::list<Test> tests;  // The whole shapes come first.
};

ContactCache::ContactCache(ShapeSpace& space, std::shared_ptr<const Shape> first, std::shared_ptr<const Shape> second)
    : _first(std::move(first)), _second(std::move(second)), _backend(std::make_unique<Backend>()) {
    const std::vector<Piece> ours = PiecesOf(_first->GetGeometry(), _first->_backend->object);
    const std::vector<Piece> theirs = PiecesOf(_second->GetGeometry(), _second->_backend->object);

    btCollisionDispatcher& dispatcher = space._backend->dispatcher;
    for (const Piece& piece : ours) _backend->tests.emplace_back(dispatcher, piece, theirs[0]);
    for (std::size_t i = 1; i < theirs.size(); ++i) _backend->tests.emplace_back(dispatcher, ours[0], theirs[i]);
}

ContactCache::~ContactCache() = default;

bool ContactCache::IsFor(const Shape& first, const Shape& second) const {
    return _first.get() == &first && _second.get() == &second;
}

void ContactCache::Find(std::vector<ContactPoint>& contacts) {
    // A round shape has no flat side to gather points for, and old ones would hold it back.
    const bool round = _first->GetGeometry().IsRound() || _second->GetGeometry().IsRound();
    contacts.clear();
    for (Test& test : _backend->tests) {
        if (round) test.Forget();
        test.Run([&](const ContactPoint& contact) {
            if (contact.separation <= kContactGap && !Repeats(contact, contacts)) contacts.push_back(contact);
        });
    }
    std::ranges::sort(contacts, {}, &ContactPoint::separation);
}

bool ContactCache::Overlap() {
    Test& whole = _backend->tests.front();
    whole.Forget();
    bool overlap = false;
    whole.Run([&](const ContactPoint& contact) { overlap |= contact.separation <= 0; });
    return overlap;
}

}  // namespace detail
