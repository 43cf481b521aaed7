/// One whole engine: its clocks, scenes, services and class-wide state. Only one exists at a time.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/System.h"
#include "engine/time/DateTime.h"

struct WorldSettings {
    uint64_t seed = 1;
    /// The persistent data folder. Without one, stored settings stay in memory.
    std::filesystem::path dataFolder;
    /// When set, the wall clock starts here and advances with the frames instead of following the machine's.
    std::optional<DateTime> virtualWallClock;
};

class World {
public:
    explicit World(WorldSettings settings = {});
    /// Quits: OnQuit everywhere, then every object is destroyed, then every service, newest first.
    ~World();
    World(const World&) = delete;

    static World& Current();

    /// This world's one T, made on first use. A System then takes part in every frame.
    template <class T>
    static T& Use() {
        if (!service<T>) {
            World& world = Current();
            service<T> = new T();
            System* system = nullptr;
            if constexpr (std::is_base_of_v<System, T>) system = service<T>;
            world.AtEnd(
                [] {
                    delete service<T>;
                    service<T> = nullptr;
                },
                system);
        }
        return *service<T>;
    }
    /// Null when nobody has used it.
    template <class T>
    static T* Find() {
        return service<T>;
    }

    /// Runs one frame, `realSeconds` after the last. Drawing is separate.
    void Frame(double realSeconds);

    /// Resumes the coroutines whose waits ended during a callback, if there is a world. The outermost callback calls it
    /// as it returns.
    static void ResumeWoken();

    /// Asks the host to end the program after this frame, with `status` as its exit status unless a failure has given
    /// another already.
    void RequestQuit(int status = EXIT_SUCCESS) {
        _quitRequested = true;
        if (_exitStatus == EXIT_SUCCESS) _exitStatus = status;
    }
    bool QuitRequested() const { return _quitRequested; }
    int ExitStatus() const { return _exitStatus; }

    void SetFocus(bool focused);
    bool HasFocus() const { return _focused; }

    const WorldSettings& Settings() const { return _settings; }

    /// Runs `cleanUp` when the world ends, and calls `system` every frame until then.
    void AtEnd(std::function<void()> cleanUp, System* system = nullptr);

private:
    template <class T>
    static inline T* service = nullptr;

    void RunSystems(void (System::*phase)());

    WorldSettings _settings;
    std::vector<std::function<void()>> _cleanUps;
    std::vector<System*> _systems;
    bool _quitRequested = false;
    int _exitStatus = EXIT_SUCCESS;
    bool _focused = true;
};
