/// The ways to pick one of a level object's looks.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "minigames/framework/MinigameStates.h"

namespace TrayGame {

class ChunkGenerator;
class GameManager;
class LevelObjectBase;

/// One look: objects that are shown and hidden together.
struct VisualParts {
    std::vector<Ref<SceneObject>> Parts;

    void Show(bool isShown) const;
};

struct VisualPartsModificators : VisualParts {
    std::vector<MinigameModificators> Modificators;
};

struct VisualPartsChunkLine : VisualParts {
    int ChunkLinesCount = 0;
    std::vector<int> ValidOnLines;
};

class LevelObjectVisualSwitcher : public Component, public IDependency {
public:
    Ref<LevelObjectBase> LevelObjectOwner;

    void Init(Ref<LevelObjectBase> levelObjectOwner) { LevelObjectOwner = std::move(levelObjectOwner); }
    virtual void Switch() {}
    virtual void SetVisible(bool /*isVisible*/) {}

    void DependencyInitialize(IDependencyContainer&, const Lifetime&) override {}
};

class RandomVisualSwitcher : public LevelObjectVisualSwitcher {
public:
    std::vector<VisualParts> _visualVariants;

    void Switch() override;
};

/// While visible, shows the last look that had one of its modificators present at the last switch.
class ModificatorsBasedVisualSwitcher : public LevelObjectVisualSwitcher {
public:
    std::vector<VisualPartsModificators> _visualPartsModificators;

    void Switch() override;
    void SetVisible(bool isVisible) override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    void Redraw();

    bool _isVisible = false;
    int _switchIndex = -1;
    Ref<GameManager> _gameManager;
};

/// Any look that suits its line, or else the first. While its chunk is being spawned it goes by the chunk before.
class ChunkLineVisualSwitcher : public LevelObjectVisualSwitcher {
public:
    std::vector<VisualPartsChunkLine> _visualVariants;  ///< At least one.

    void Switch() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<ChunkGenerator> _chunkGenerator;
};

}  // namespace TrayGame
