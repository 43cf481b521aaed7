/// The pools of chunks, scenery pieces and level objects. Each hands out copies by the name of their template.
///
/// What goes back to one of them stays active where it stood, until it is taken again.
#pragma once

#include <map>

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "minigames/tray/ChunkKinds.h"
#include "ui/widgets/PoolableObject.h"

class DependancyContainer;
class SimpleTemplatePool;

namespace TrayGame {

class Chunk;
class LevelObjectBase;

using PoolsByName = std::map<std::string, Ref<SimpleTemplatePool>>;

class ChunkPool : public Component, public IDependency {
public:
    bool IsInitialized = false;

    void Init(std::vector<Ref<SceneObject>> templates) { _chunkTemplates = std::move(templates); }
    /// Empty for an unknown name.
    Ref<Chunk> SpawnChunk(const std::string& chunkName, Vec3 position);
    Ref<SceneObject> GetChunkTemplate(const std::string& chunkName) const;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    PoolsByName chunkPools;
    Ref<DependancyContainer> _container;
    std::vector<Ref<SceneObject>> _chunkTemplates;
};

/// The scenery around one chunk.
class Environment : public PoolableObject, public IDependency {
public:
    EnvironmentTypes environmentType = EnvironmentTypes::Green;

    void DependencyInitialize(IDependencyContainer&, const Lifetime&) override {}
};

class EnvironmentPool : public Component, public IDependency {
public:
    std::vector<Ref<SceneObject>> enviromentTemplates;

    /// Any of the named pieces that is of this type; empty when none is.
    Ref<Environment> SpanwEnvironment(EnvironmentTypes envTypeToSpawn, const std::vector<std::string>& envNames,
                                      Vec3 position);
    Ref<Environment> SpanwEnvironment(const std::string& envName, Vec3 position);
    /// Green for an unknown name.
    EnvironmentTypes GetEnvironmentType(const std::string& envName) const;
    Ref<SceneObject> GetTemplate(const std::string& name) const;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

private:
    PoolsByName envsPools;
    Ref<DependancyContainer> _container;
};

class LevelObjectsPool : public Component, public IDependency {
public:
    std::vector<Ref<LevelObjectBase>> levelObjectsTemplates;  ///< Each is named after its type.

    /// Empty for an unknown name.
    Ref<LevelObjectBase> SpawnLevelObject(const std::string& levelObjectName, Vec3 position);
    Ref<SceneObject> GetLevelObjectTemplate(const std::string& name) const;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    PoolsByName _objectPools;
};

}  // namespace TrayGame
