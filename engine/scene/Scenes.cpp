/*
 * Carries out scene changes in two steps: Load puts a request in a queue and hands back a task,
 * and LoadNext later takes the oldest request, clears the stage, runs the registered builder and
 * settles that task. The searches walk the trees below the holders that SearchRoots gives, the
 * scene before the kept objects, and so leave templates out.
 */
#include "engine/scene/Scenes.h"

#include <malloc.h>

#include "engine/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Stage.h"
#include "engine/time/Clocks.h"

namespace {
detail::SceneLoader& Loader() { return World::Use<detail::SceneLoader>(); }

// Depth first, a parent before its children, and without a call for `parent` itself, which keeps
// the holders out of counts and results. With Include::Active, an inactive child hides everything
// below it too.
void VisitBelow(const SceneObject& parent, Include include, const std::function<void(SceneObject&)>& visit) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        if (!child.ActiveSelf() && include == Include::Active) continue;
        visit(child);
        VisitBelow(child, include, visit);
    }
}

void VisitAll(Include include, const std::function<void(SceneObject&)>& visit) {
    for (const SceneObject* root : detail::SearchRoots()) VisitBelow(*root, include, visit);
}

/// The allocator is told to keep what is freed, for the frames that follow (see the window). A scene change leaves
/// much of that free for good, and pages of it scattered through the heap, so they go back to the system then.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
}  // namespace

void detail::SceneLoader::LoadNext() {
    if (requests.empty()) return;
    // Off the queue before the builder runs, so a Load from inside the builder waits for a later
    // LoadNext.
    const Request request = std::move(requests.front());
    requests.pop_front();

    const CallbackScope holdWaiters;
    World::Use<Stage>().DestroyScene();
    activeName = request.name;
    World::Use<Clocks>().sceneLoaded = Time::Now();
    try {
        // The builder is copied first, so that it may register its own name again without
        // destroying the function that is running. An error skips Emit and goes to the task, while
        // activeName keeps the new name.
        Assemble(std::function(builders.At(request.name)));
        loaded.Emit(request.name);
        request.done.SetResult();
    } catch (...) {
        request.done.SetError(std::current_exception());
    }
    ReturnFreedMemory();
}

std::array<const SceneObject*, 2> detail::SearchRoots() {
    const Stage& stage = World::Use<Stage>();
    return {&stage.scene, &stage.kept};
}

namespace Scenes {
void Register(const std::string& name, std::function<void()> build) { Loader().builders[name] = std::move(build); }

bool CanLoad(const std::string& name) { return Loader().builders.Contains(name); }

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, build] : Loader().builders) names.push_back(name);
    return names;
}

// The name is checked now, not when its turn comes, so an unknown one fails at once and leaves the
// queue as it was.
Task<> Load(const std::string& name) {
    const Promise<> done;
    if (CanLoad(name)) {
        Loader().requests.push_back({name, done});
    } else {
        done.SetError(std::make_exception_ptr(std::invalid_argument("there is no scene named \"" + name + "\"")));
    }
    return done.GetTask();
}

float LoadProgress() { return Loader().requests.empty() ? 1 : 0; }
const std::string& ActiveName() { return Loader().activeName; }
const Observable<std::string>& Loaded() { return Loader().loaded; }
std::vector<Ref<SceneObject>> Roots() { return World::Use<detail::Stage>().scene.Children(); }
std::vector<Ref<SceneObject>> KeptRoots() { return World::Use<detail::Stage>().kept.Children(); }

int ObjectCount() {
    int count = 0;
    VisitAll(Include::Inactive, [&count](SceneObject&) { ++count; });
    return count;
}
}  // namespace Scenes

Ref<SceneObject> FindObject(std::string_view name, Include include) {
    Ref<SceneObject> found;
    // The walk cannot be cut short; once something is found, later matches are passed over.
    VisitAll(include, [&](SceneObject& object) {
        if (!found && object.Name() == name) found = object;
    });
    return found;
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    VisitAll(Include::Active, [&](SceneObject& object) {
        if (object.Tag() == tag) found.emplace_back(object);
    });
    return found;
}
