/// A named node of the scene's tree, with a place in the world and any number of components.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

class Component;

namespace detail {
class Stage;

enum class Hook { PhysicsStep, Frame, LateFrame };
inline constexpr size_t HookCount = 3;

/// How to make and copy one class of component, and which hooks it overrides.
struct ComponentType {
    Component* (*make)();
    void (*assign)(Component& to, const Component& from);
    std::array<bool, HookCount> hooks;
};
template <class T>
const ComponentType& ComponentTypeOf();
}  // namespace detail

/// Whether a search also looks at inactive objects.
enum class Include { Active, Inactive };
/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };
enum class Space { Local, World };

class SceneObject final : public Tracked {
public:
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "/" and each name from the top down.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// 0..31. A new child starts on its parent's layer.
    int Layer() const { return _layer; }
    SceneObject& SetLayer(int layer);
    SceneObject& SetLayerWithChildren(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    /// Active along with all its ancestors, and in the scene: false for a template, and while a scene is being built.
    bool ActiveInHierarchy() const { return _live; }
    void SetActive(bool active);
    bool IsTemplate() const;

    // The tree.

    SceneObject& AddChild(std::string name, Vec3 localPosition = {});
    /// Empty at the top of the scene.
    Ref<SceneObject> Parent() const;
    SceneObject& Root();
    /// Null moves it to the top of the scene. It becomes the last of its siblings.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// A snapshot, so a loop may move or add children.
    std::vector<Ref<SceneObject>> Children() const;
    /// By name, or by names joined with "/". An empty path gives this object.
    Ref<SceneObject> Find(std::string_view path);
    /// The first descendant of that name, at any depth, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Changes whenever a child or a component is added, removed, reordered, activated or deactivated here or below.
    uint32_t TreeVersion() const { return _treeVersion; }

    // Components. T is a class or an interface; searches go depth first and start with this object.

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(detail::ComponentTypeOf<T>()));
    }
    template <class T>
    T& GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) const {
        Ref<T> found;
        VisitComponents(include, [&](Component& component) { return !(found = dynamic_cast<T*>(&component)); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) const {
        std::vector<Ref<T>> found;
        VisitComponents(include, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
            return true;
        });
        return found;
    }
    /// Active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }
    /// Visits until `visit` returns false, and says whether it got through. `visit` must not change the tree.
    bool VisitComponents(Include include, const std::function<bool(Component&)>& visit) const;

    // The transform. Setters return the object, so that builders can chain them.

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    Vec3 LocalEulerAngles() const { return ::EulerAngles(_rotation); }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalRotation(Quat rotation);
    SceneObject& SetLocalEulerAngles(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    SceneObject& SetLocalScale(Vec3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ::EulerAngles(Rotation()); }
    /// The product of the scales down to here; exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const;
    SceneObject& SetPosition(Vec3 position);
    SceneObject& SetRotation(Quat rotation);
    SceneObject& SetEulerAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void Translate(Vec3 offset, Space space = Space::Local);
    void Rotate(Vec3 eulerDegrees, Space space = Space::Local);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    SceneObject& LookAt(Vec3 target, Vec3 up = Axis::Up);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }
    /// Changes whenever the world pose may have, so that caches can tell.
    uint32_t TransformVersion() const;

    std::string Describe() const override { return Path(); }

private:
    friend class detail::Stage;

    SceneObject(std::string name, SceneObject* parent);

    Component& AddComponent(const detail::ComponentType& type);
    Component& Attach(const detail::ComponentType& type);
    SceneObject& AttachChild(std::string name);
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& parent, Keep keep);
    /// The unseen object above the top of the tree, which says what kind of tree this is.
    SceneObject& Holder() const;
    void MarkMoved();
    void MarkTreeChanged();

    std::string _name, _tag;
    int _layer = 0;
    bool _activeSelf = true, _live = false, _dying = false;
    SceneObject* _parent;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    uint32_t _treeVersion = 0;

    Vec3 _position{0}, _scale{1};
    Quat _rotation = NoRotation;
    mutable Mat4 _localToWorld{1};
    mutable Quat _worldRotation = NoRotation;
    mutable uint32_t _transformVersion = 0;
    mutable bool _moved = true;
};

/// A new object at the top of the scene.
SceneObject& CreateObject(std::string name, Vec3 position = {});
/// The top of a tree outside the scene, to be filled in and then copied by Instantiate. Its components get no
/// callbacks. It goes with the present scene, unless it is kept.
SceneObject& CreateTemplate(std::string name);
/// Lets the whole tree that holds `object`, or a template, survive scene changes.
void KeepAcrossScenes(SceneObject& object);

/// Holds back OnCreate and OnEnable until `build` returns, so that it can fill in the settings of what it adds.
/// A scene's builder runs like this.
void Assemble(const std::function<void()>& build);

/// A deep copy of a template or a live object, with the same name. Its OnCreate and OnEnable run inside the call.
/// Without a parent, it stands where the original stands in the world.
SceneObject& Instantiate(const SceneObject& original);
SceneObject& Instantiate(const SceneObject& original, const Ref<SceneObject>& parent, Keep keep = Keep::LocalPose);
/// At a position and rotation in the world.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                         const Ref<SceneObject>& parent = nullptr);

/// Removes the object and all below it at the end of the frame, or after that much game time.
/// Nothing happens if it is gone.
void Destroy(const Ref<SceneObject>& object, double delaySeconds = 0);
