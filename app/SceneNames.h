/// The names of the app's scenes. `LoadingManager` offers them as its own constants too.
#pragma once

struct SceneNames {
    static constexpr auto BundleLoaderSceneName = "BundleLoaderScene";
    static constexpr auto SplashSceneName = "SplashScreen";
    static constexpr auto InitialSceneName = "InitialScene";
    /// Stands between any two scenes, so that they never exist at once.
    static constexpr auto EmptySceneName = "EmptyScene";
    /// The lobby.
    static constexpr auto DefaultSceneName = "MainScene";

    static constexpr auto TrayGameSceneName = "TrayGame";
    static constexpr auto TrommelGameSceneName = "TrommelGame";
    static constexpr auto CitySmashSceneName = "CitySmash";
    static constexpr auto DropDownSceneName = "DropDown";
    static constexpr auto RollJumpSceneName = "RollJump";
    static constexpr auto TargetHitSceneName = "TargetHit";
    static constexpr auto DunkMasterSceneName = "DunkMaster";
    static constexpr auto ZavrikSceneName = "Zavrik";
};
