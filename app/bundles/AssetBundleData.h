/// One bundle of the manifest: where its file lies, what it needs, and how far it is from being used.
#pragma once

#include <string>
#include <vector>

#include "engine/reactive/Property.h"
#include "engine/time/Task.h"

class AssetBundle;

class AssetBundleData : public Tracked {
public:
    enum class AssetBundleState {
        Unavailable = 0,
        Downloading = 1,
        Incomplete = 2,  ///< Its file is there, but that of a dependency is not.
        Available = 3,
        Loaded = 4,
    };

    /// Whether unloading also empties what was loaded from the bundle.
    bool unloadObjects = true;

    AssetBundleData(std::string name, std::string path, std::vector<std::string> dependencies);

    const std::string& AssetBundleName() const { return _assetBundleName; }
    const std::string& LocalPath() const { return _localPath; }
    const std::vector<std::string>& Dependencies() const { return _dependencies; }
    /// Null unless loaded.
    const std::shared_ptr<AssetBundle>& Bundle() const { return _bundle; }
    const Property<AssetBundleState>& State() const { return _state; }

    bool Is(AssetBundleState state) const { return _state.Value() == state; }
    bool IsAvailableOrLoaded() const { return _state.Value() >= AssetBundleState::Available; }
    bool NameContains(std::string_view part) const;

    /// Runs `action` once, as soon as the state is `Available`.
    void DoOnAvailable(std::function<void()> action);

    /// Both say whether the bundle is now loaded.
    Task<bool> LoadBundle();
    bool LoadBundleImmediate();
    void UnloadBundle();
    /// Unloads first when the state is no longer to be `Loaded`.
    void UpdateState(AssetBundleState newState);
    void OnQuit();

private:
    Task<bool> LoadWithAtlases();
    bool Take(std::shared_ptr<AssetBundle> bundle);

    std::string _assetBundleName;
    std::string _localPath;
    std::vector<std::string> _dependencies;
    std::shared_ptr<AssetBundle> _bundle;
    Task<bool> _bundleRequest;
    Lifetime _compositeDisposable;
    Property<AssetBundleState> _state{AssetBundleState::Unavailable};
};
