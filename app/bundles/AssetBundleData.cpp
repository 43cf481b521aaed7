/*
 * Loads and unloads one bundle file and publishes its progress as a state that others can wait
 * for. Both ways of loading end in Take, which keeps the bundle and sets `Loaded`; UnloadBundle
 * returns to `Available`.
 */
#include "app/bundles/AssetBundleData.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

AssetBundleData::AssetBundleData(std::string name, std::string path, std::vector<std::string> dependencies)
    : _assetBundleName(std::move(name)), _localPath(std::move(path)), _dependencies(std::move(dependencies)) {}

bool AssetBundleData::NameContains(std::string_view part) const { return Strings::Contains(_assetBundleName, part); }

void AssetBundleData::DoOnAvailable(std::function<void()> action) {
    _state.First([](AssetBundleState state) { return state == AssetBundleState::Available; })
        .Subscribe(std::move(action))
        .AddTo(_compositeDisposable);
}

Task<bool> AssetBundleData::LoadBundle() {
    // Callers that come while a load is pending share its task instead of opening the file again.
    if (!_bundleRequest.IsPending()) _bundleRequest = LoadWithAtlases();
    return _bundleRequest;
}

Task<bool> AssetBundleData::LoadWithAtlases() {
    const auto bundle = co_await AssetBundle::LoadFromFileAsync(_localPath);
    try {
        if (bundle) bundle->LoadAllAtlases();
    } catch (const std::exception& error) {
        Log::Warning("The bundle {} holds a drawing that cannot be read: {}", _assetBundleName, error.what());
        co_return false;
    }
    co_return Take(bundle);
}

bool AssetBundleData::LoadBundleImmediate() { return Take(AssetBundle::LoadFromFile(_localPath)); }

bool AssetBundleData::Take(std::shared_ptr<AssetBundle> bundle) {
    if (!bundle) return false;
    // Kept before the state changes, so that whoever reacts to `Loaded` finds the bundle.
    _bundle = std::move(bundle);
    _state.Set(AssetBundleState::Loaded);
    return true;
}

void AssetBundleData::UnloadBundle() {
    if (!_bundle) return;
    std::exchange(_bundle, nullptr)->Unload(unloadObjects);
    _state.Set(AssetBundleState::Available);
}

void AssetBundleData::UpdateState(AssetBundleState newState) {
    // Unloading sets `Available` first, so a change from `Loaded` to `Incomplete` passes through
    // it.
    if (newState != AssetBundleState::Loaded) UnloadBundle();
    _state.Set(newState);
}

void AssetBundleData::OnQuit() {
    // Comes before the unload, whose change to `Available` could otherwise run actions still
    // waiting from DoOnAvailable.
    _compositeDisposable.Dispose();
    UnloadBundle();
}
