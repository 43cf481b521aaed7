/*
 * Fixes the order in which an engine starts, runs a frame and ends. Services register their
 * clean-up through AtEnd as they are made, and the destructor runs those in reverse. A frame
 * alternates between component hooks, systems and scheduled routines, with physics steps ahead of
 * the frame update.
 */
#include "engine/World.h"

#include <stdexcept>

#include "engine/core/Guarded.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Stage.h"
#include "engine/time/Clocks.h"
#include "engine/time/Scheduler.h"

using namespace detail;

namespace {
World* current = nullptr;
}

World::World(WorldSettings settings) : _settings(std::move(settings)) {
    if (current) throw std::logic_error("only one World may exist at a time");
    // Must precede the Use calls below, which reach this world through Current.
    current = this;
    // Made first, so that they go last.
    Use<Clocks>();
    Use<Scheduler>();
    Use<Stage>();
}

World::~World() {
    Use<Stage>().CallAll([](Component& component) { component.OnQuit(); });
    // Objects go while the services still exist, so that their last callbacks can use them.
    Use<Stage>().DestroyEverything();
    Use<Scheduler>().StopAll();
    // These pointers belong to services that the clean-ups are about to delete.
    _systems.clear();
    while (!_cleanUps.empty()) {
        const auto cleanUp = std::move(_cleanUps.back());
        // Taken off the list before it runs, so that a clean-up may register another, which the
        // loop then runs too.
        _cleanUps.pop_back();
        cleanUp();
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no World");
    return *current;
}

void World::Frame(double realSeconds) {
    Clocks& clocks = Use<Clocks>();
    Scheduler& scheduler = Use<Scheduler>();
    Stage& stage = Use<Stage>();

    clocks.BeginFrame(realSeconds);
    Input::BeginFrame();
    Use<SceneLoader>().LoadNext();

    while (clocks.BeginPhysicsStep()) {
        RunSystems(&System::OnBeforePhysicsStep);
        stage.Run(Hook::PhysicsStep);
        RunSystems(&System::OnPhysicsStep);
        scheduler.Run(WaitPhase::PhysicsStep);
        clocks.EndPhysicsStep();
    }

    stage.StartNewComponents();
    RunSystems(&System::OnInput);
    stage.Run(Hook::Frame);
    scheduler.Run(WaitPhase::Frame);
    RunSystems(&System::OnAnimate);
    stage.Run(Hook::LateFrame);
    RunSystems(&System::OnLateFrame);
    scheduler.Run(WaitPhase::EndOfFrame);
    stage.DestroyDoomed();
}

void World::ResumeWoken() {
    // Find, unlike Use, neither makes a scheduler nor throws when there is no world.
    if (Scheduler* scheduler = Find<Scheduler>()) scheduler->ResumeWoken();
}

void World::SetFocus(bool focused) {
    // The new value is stored before the callbacks, so HasFocus already agrees with them. A
    // repeated value calls nobody.
    if (std::exchange(_focused, focused) == focused) return;
    Use<Stage>().CallAll([focused](Component& component) { component.OnFocus(focused); });
}

void World::AtEnd(std::function<void()> cleanUp, System* system) {
    _cleanUps.push_back(std::move(cleanUp));
    if (system) _systems.push_back(system);
}

void World::RunSystems(void (System::*phase)()) {
    // Goes by index against the current size, because a phase may make a new system, which grows
    // the vector. The newcomer still takes part in this phase.
    for (size_t i = 0; i < _systems.size(); ++i) {
        // Not Guarded: a system guards each of its callbacks, so that waiters resume between them.
        try {
            (_systems[i]->*phase)();
        } catch (...) {
            LogCurrentException(nullptr);
        }
        const CallbackScope resumeWaiters;
    }
}
