/*
 * Keeps one pool per template name and takes copies out of it for chunks, scenery and level
 * objects. Chunk pools are made when a name is first asked for; the other two kinds are made at
 * wiring. Spawning goes through one shared lookup, which gives an empty result for a name without
 * a pool.
 */
#include "minigames/tray/course/CoursePools.h"

#include "app/wiring/DependancyContainer.h"
#include "minigames/tray/course/Chunk.h"
#include "minigames/tray/objects/LevelObjectBase.h"
#include "ui/widgets/SimpleTemplatePool.h"

namespace TrayGame {

namespace {

// Hangs a new pool under the parent as a child object of its own. The template needs a
// PoolableObject component, which the pool copies from.
SimpleTemplatePool& AddPool(SceneObject& parent, const std::string& name, const SceneObject& original,
                            IDependencyContainer& container) {
    auto& pool = parent.AddChild(name + "_Pool").AddComponent<SimpleTemplatePool>();
    pool.ForceObjectsStayActive = true;
    pool.DoNotChangeParent = true;
    pool.Template = original.GetComponent<PoolableObject>();
    container.Appropriate(pool.Object());
    return pool;
}

template <class T>
Ref<T> Take(const PoolsByName& pools, const std::string& name, Vec3 position) {
    const auto pool = pools.find(name);
    // The result is also empty when the pooled object is not of the type asked for.
    return pool == pools.end() ? nullptr : dynamic_cast<T*>(&pool->second->SpawnObject(position));
}

Ref<SceneObject> FirstNamed(const std::vector<Ref<SceneObject>>& objects, const std::string& name) {
    const auto found = std::ranges::find_if(objects, [&](const auto& object) { return object->Name() == name; });
    return found == objects.end() ? nullptr : *found;
}

}  // namespace

void ChunkPool::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    // Kept because chunk pools are added during play, long after this call, and each must be
    // handed to the container.
    _container = dynamic_cast<DependancyContainer*>(&container);
    IsInitialized = true;
}

Ref<Chunk> ChunkPool::SpawnChunk(const std::string& chunkName, Vec3 position) {
    // The template is checked first, so an unknown name creates no pool and falls through to an
    // empty result.
    if (const auto original = GetChunkTemplate(chunkName); original && !chunkPools.contains(chunkName)) {
        chunkPools[chunkName] = AddPool(Object(), "Chunk_" + chunkName, *original, *_container);
    }
    return Take<Chunk>(chunkPools, chunkName, position);
}

Ref<SceneObject> ChunkPool::GetChunkTemplate(const std::string& chunkName) const {
    return FirstNamed(_chunkTemplates, chunkName);
}

void EnvironmentPool::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _container = dynamic_cast<DependancyContainer*>(&container);
    for (const auto& original : enviromentTemplates) {
        const std::string& name = original->Name();
        // The first template of a name gets the pool, in line with GetTemplate, which also finds
        // the first.
        if (!envsPools.contains(name)) envsPools[name] = AddPool(Object(), name, *original, container);
    }
}

Ref<Environment> EnvironmentPool::SpanwEnvironment(EnvironmentTypes envTypeToSpawn,
                                                   const std::vector<std::string>& envNames, Vec3 position) {
    // Works on a copy, since the chunk's own list must survive for its next use. A name listed
    // twice stays in twice.
    std::vector<std::string> matches = envNames;
    std::erase_if(matches, [&](const std::string& name) { return GetEnvironmentType(name) != envTypeToSpawn; });
    return matches.empty() ? nullptr : SpanwEnvironment(Random::Pick(matches), position);
}

Ref<Environment> EnvironmentPool::SpanwEnvironment(const std::string& envName, Vec3 position) {
    return Take<Environment>(envsPools, envName, position);
}

EnvironmentTypes EnvironmentPool::GetEnvironmentType(const std::string& envName) const {
    const Ref<SceneObject> original = GetTemplate(envName);
    return original ? original->GetComponent<Environment>()->environmentType : EnvironmentTypes::Green;
}

Ref<SceneObject> EnvironmentPool::GetTemplate(const std::string& name) const {
    return FirstNamed(enviromentTemplates, name);
}

void EnvironmentPool::Dispose() {
    for (const auto& [name, pool] : envsPools) {
        // The pools are destroyed through the container that they were handed to when made.
        if (pool && _container) _container->Destroy(pool->Object());
    }
}

void LevelObjectsPool::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    for (const auto& original : levelObjectsTemplates) {
        const std::string& name = original->Object().Name();
        // The name comes from the same list that GetLevelObjectTemplate searches, so a template is
        // found here.
        _objectPools[name] = AddPool(Object(), "LevelObject_" + name, *GetLevelObjectTemplate(name), container);
    }
}

Ref<LevelObjectBase> LevelObjectsPool::SpawnLevelObject(const std::string& levelObjectName, Vec3 position) {
    return Take<LevelObjectBase>(_objectPools, levelObjectName, position);
}

// Among templates with the same name the last one wins, unlike in the other two pools, where the
// first does.
Ref<SceneObject> LevelObjectsPool::GetLevelObjectTemplate(const std::string& name) const {
    Ref<SceneObject> last;
    for (const auto& original : levelObjectsTemplates) {
        if (original->Object().Name() == name) last = original->Object();
    }
    return last;
}

}  // namespace TrayGame
