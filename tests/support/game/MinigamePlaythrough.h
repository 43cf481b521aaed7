/// The playthrough fixture for one minigame, with the checks that every minigame has to pass.
#pragma once

#include "tests/support/game/Playthrough.h"
#include "tools/drive/RunStatus.h"

class MinigamePlaythrough : public Playthrough {
protected:
    /// Launches the game offline, and steps until its first run is Active.
    void StartRun(const std::string& scene, uint64_t seed = 1);
    /// Gets past the rules, if they show, and the countdown. Throws if the run never becomes Active.
    void WaitForPlay();
    /// Pauses, waits that long, and continues until the run is Active again.
    void PauseFor(double seconds);
    void QuitRun();
    /// From the end of a run, through its result, to the next run's rules or countdown.
    void PlayAgain();

    /// Throws in a scene without a run controller.
    static RunStatus Status() { return RunStatus::Now().value(); }

    /// For an Active run in which nothing is about to be lost or won.
    void ExpectPauseCostsNothing();
    /// From an Active run, plays run after run, each of which `endRun` brings to its result. Each new run must begin
    /// with about the objects and the heap of the second; `spareObjects` allows for what a scene lays out by chance.
    /// ZAVRIK_RUNS=50 in the environment makes a soak of it.
    void ExpectRunsStayFlat(const std::function<void()>& endRun, int spareObjects = 0, int runs = 4);
};
