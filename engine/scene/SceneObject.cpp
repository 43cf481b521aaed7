/*
 * Keeps the tree of scene objects, their components and their poses. Above every top-level object
 * stands one of the stage's holders, which has no parent itself and decides whether what is below
 * is live or a template. World poses are worked out when read: a move only marks the object and
 * everything below it. Changes of structure raise a version on each ancestor. Creating, copying
 * and moving first put the object in order and then call the stage's `Refresh`, so whatever that
 * sets off finds the finished state.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/World.h"
#include "engine/scene/Stage.h"
#include "engine/time/Timers.h"

namespace {
detail::Stage& TheStage() { return World::Use<detail::Stage>(); }

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    // An axis scaled to zero has no inverse. Zero keeps infinities and NaNs out of local
    // positions.
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}
}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : _name(std::move(name)), _layer(parent ? parent->_layer : 0), _parent(parent) {}

SceneObject::~SceneObject() = default;

// The holder gives the empty text, so a Door within a top-level House is "/House/Door".
std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : ""; }

SceneObject& SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("there is no layer " + std::to_string(layer));
    _layer = layer;
    return *this;
}

SceneObject& SceneObject::SetLayerWithChildren(int layer) {
    // Children come first, so a bad number throws at the first leaf, before any layer has changed.
    for (const auto& child : _children) child->SetLayerWithChildren(layer);
    return SetLayer(layer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    MarkTreeChanged();
    TheStage().Refresh(*this);
}

bool SceneObject::IsTemplate() const { return !Holder()._live; }

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    SceneObject& child = AttachChild(std::move(name));
    child._position = localPosition;
    TheStage().Refresh(child);
    return child;
}

// A top-level object gives an empty Ref, as its holder is not for callers to see.
Ref<SceneObject> SceneObject::Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

SceneObject& SceneObject::Root() { return _parent->_parent ? _parent->Root() : *this; }

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    // An object counts as within itself, so this also refuses itself as parent. It throws before
    // anything has moved.
    if (parent && parent->IsWithin(*this)) throw std::logic_error("cannot put " + Path() + " under itself");
    // Without a parent it goes to the top of its own holder, so a template stays a template.
    MoveUnder(parent ? *parent : Holder(), keep);
    TheStage().Refresh(*this);
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // Siblings may share a name. For "a/b", if the first "a" has no "b", the search goes on to
        // the next "a".
        if (auto found = child->Find(slash == path.npos ? "" : path.substr(slash + 1))) return found;
    }
    return {};
}

// Depth first: everything below one child is searched before the next child is looked at.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return *child;
        if (auto found = child->FindDescendant(name)) return found;
    }
    return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& siblings = _parent->_children;
    // The count no longer includes this object. Among three siblings, index 5 is clamped to 2, the
    // last place.
    siblings.insert(siblings.begin() + Clamp(index, 0, _parent->ChildCount()), std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }

// Gives false as soon as `visit` does, which stops the whole walk. The starting object is visited
// even if inactive, as only children are tested. `visit` must not add or remove components or
// children here, since the loops run over the lists themselves.
bool SceneObject::VisitComponents(Include include, const std::function<bool(Component&)>& visit) const {
    for (const auto& component : _components) {
        if (!visit(*component)) return false;
    }
    for (const auto& child : _children) {
        if ((child->_activeSelf || include == Include::Inactive) && !child->VisitComponents(include, visit))
            return false;
    }
    return true;
}

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == _rotation) return *this;
    // InverseTransformPoint uses the conjugate as the inverse, which holds only for unit length.
    _rotation = glm::normalize(rotation);
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) MarkMoved();
    return *this;
}

Quat SceneObject::Rotation() const {
    // Called for its side effect of bringing `_worldRotation` up to date.
    LocalToWorld();
    return _worldRotation;
}

Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

SceneObject& SceneObject::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent->InverseTransformPoint(position));
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
    return SetLocalRotation(glm::inverse(_parent->Rotation()) * rotation);
}

void SceneObject::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Local ? TransformDirection(offset) : offset));
}

void SceneObject::Rotate(Vec3 eulerDegrees, Space space) {
    const Quat turn = Euler(eulerDegrees);
    // Multiplied on the right, the turn is about the object's own axes; on the left, about the
    // world's.
    space == Space::Local ? SetLocalRotation(_rotation * turn) : SetRotation(turn * Rotation());
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Half a turn about the y axis through (1, 0, 0) takes an object from (2, 0, 0) to the origin.
    // The rotation turns along with it, so the same side keeps facing the point.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

SceneObject& SceneObject::LookAt(Vec3 target, Vec3 up) { return SetRotation(LookRotation(target - Position(), up)); }

const Mat4& SceneObject::LocalToWorld() const {
    if (std::exchange(_moved, false) && _parent) {
        // The parent's matrix must come first, as that call also refreshes the parent's
        // `_worldRotation`, read next. The version counts these recalculations, so two moves with
        // no read between them raise it once.
        _localToWorld = _parent->LocalToWorld() * Compose(_position, _rotation, _scale);
        _worldRotation = _parent->_worldRotation * _rotation;
        ++_transformVersion;
    }
    return _localToWorld;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    if (!_parent) return world;
    // Undoes the poses from the holder downwards. Under a holder, with no rotation, position (10,
    // 0, 0) and scale 2, the world point (14, 0, 0) becomes (2, 0, 0).
    return DivideOrZero(glm::conjugate(_rotation) * (_parent->InverseTransformPoint(world) - _position), _scale);
}

uint32_t SceneObject::TransformVersion() const {
    LocalToWorld();
    return _transformVersion;
}

Component& SceneObject::AddComponent(const detail::ComponentType& type) {
    Component& component = Attach(type);
    TheStage().Refresh(*this);
    return component;
}

// Links the component to its object but does not refresh the stage, which is left to the caller.
// The constructor has already run by then, so it cannot reach the object.
Component& SceneObject::Attach(const detail::ComponentType& type) {
    const std::shared_ptr<Component> component(type.make());
    component->_object = this;
    component->_self = component;
    component->_type = &type;
    _components.push_back(component);
    MarkTreeChanged();
    return *component;
}

SceneObject& SceneObject::AttachChild(std::string name) {
    _children.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), this)));
    MarkTreeChanged();
    return *_children.back();
}

// Leaves `_parent` pointing at the old parent, so the caller must put the object back there or set
// a new one. The old ancestors' versions are raised here, while they can still be reached.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    _parent->MarkTreeChanged();
    return self;
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    if (&parent == _parent) return;
    // Read before detaching, while the old parent still defines them. Reading also clears this
    // object's mark, so the MarkMoved below does reach its children.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    parent._children.push_back(Detach());
    _parent = &parent;
    MarkTreeChanged();
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(position).SetRotation(rotation);
        const Vec3 parentScale = parent.WorldScale();
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. If the parent is flat
        // along any axis, the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    // By index, as a hook may add components and so move the list's memory. Those added are told
    // too.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->OnParentChanged(keep == Keep::WorldPose);
}

// Must not be called on a holder, which has no parent to follow.
SceneObject& SceneObject::Holder() const { return _parent->_parent ? _parent->Holder() : *_parent; }

void SceneObject::MarkMoved() {
    // Relies on a marked object having only marked ones below it, which holds because reading a
    // child's pose also works out its ancestors'.
    if (std::exchange(_moved, true)) return;  // Then everything below is marked already.
    for (const auto& child : _children) child->MarkMoved();
}

void SceneObject::MarkTreeChanged() {
    for (SceneObject* object = this; object; object = object->_parent) ++object->_treeVersion;
}

SceneObject& CreateObject(std::string name, Vec3 position) {
    return TheStage().scene.AddChild(std::move(name), position);
}

SceneObject& CreateTemplate(std::string name) {
    detail::Stage& stage = TheStage();
    // The flag is set while LoadResource makes a resource, so templates built then go with the
    // kept ones.
    return (stage.keepNewTemplates ? stage.keptTemplates : stage.templates).AddChild(std::move(name));
}

void KeepAcrossScenes(SceneObject& object) {
    // Moves the whole tree that the object belongs to, not just the object. Templates and live
    // objects have separate holders, so neither turns into the other.
    object.Root().SetParent(object.IsTemplate() ? TheStage().keptTemplates : TheStage().kept, Keep::LocalPose);
}

void Assemble(const std::function<void()>& build) { TheStage().Assemble(build); }

SceneObject& Instantiate(const SceneObject& original) { return Instantiate(original, nullptr, Keep::WorldPose); }

SceneObject& Instantiate(const SceneObject& original, const Ref<SceneObject>& parent, Keep keep) {
    SceneObject& copy = TheStage().Copy(original, parent, keep);
    TheStage().Refresh(copy);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, const Ref<SceneObject>& parent) {
    SceneObject& copy = TheStage().Copy(original, parent, Keep::LocalPose);
    // Posed before the refresh, so nothing it sets off sees the original's pose.
    TheStage().Refresh(copy.SetPosition(position).SetRotation(rotation));
    return copy;
}

void Destroy(const Ref<SceneObject>& object, double delaySeconds) {
    if (!object) return;
    if (delaySeconds <= 0) return TheStage().Doom(*object);
    // The wait is tied to the object, and the Ref is tested again when the time comes.
    After(delaySeconds).Subscribe([object] { Destroy(object); }).AddTo(*object);
}
