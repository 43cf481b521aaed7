/// A run of the trommel, with short ways to reach into it.
#pragma once

#include "minigames/trommel/GameManager.h"
#include "minigames/trommel/chunks/ChunkGenerator.h"
#include "minigames/trommel/chunks/StoneChunk.h"
#include "minigames/trommel/nozzle/NozzleBase.h"
#include "minigames/trommel/stones/StoneBase.h"
#include "tests/support/game/MinigamePlaythrough.h"

namespace TrommelGame {

class TrommelPlaythrough : public MinigamePlaythrough {
protected:
    void Start(uint64_t seed = 1) { StartRun("TrommelGame", seed); }

    static GameManager& Game() { return *FindComponent<GameManager>(); }
    static ChunkGenerator& Waves() { return *FindComponent<ChunkGenerator>(); }
    static NozzleBase& Nozzle() { return *Game().Nozzle().Value(); }
    static std::vector<Ref<StoneBase>> Stones() { return FindComponents<StoneBase>(); }

    /// After the first wave, with the water off and a long rest, so that nothing but the test touches a stone.
    void StartQuiet() {
        Start();
        Waves()._restTime = 1000;
        Game().SetWaterSteramEnabled(false);
        for (const auto& item : Waves().CurrentChunk().Value()->items) item->Run();
        for (const auto& stone : Stones()) stone->BreakStone(false);
        Step(2);
    }
};

}  // namespace TrommelGame
