/// A run of the tray, with short ways to reach into it.
#pragma once

#include "minigames/tray/GameManager.h"
#include "minigames/tray/course/Chunk.h"
#include "minigames/tray/course/ChunkGenerator.h"
#include "minigames/tray/objects/LevelObjectBase.h"
#include "minigames/tray/player/PlayerController.h"
#include "minigames/tray/player/PlayerItem.h"
#include "minigames/tray/player/PlayerLine.h"
#include "tests/support/game/MinigamePlaythrough.h"

namespace TrayGame {

class TrayPlaythrough : public MinigamePlaythrough {
protected:
    /// The first seconds of the course are empty.
    void Start(uint64_t seed = 1) {
        StartRun("TrayGame", seed);
        Step(3);
    }

    /// Once the jump is over that the tap on the rules left behind.
    void StartSliding() {
        Start();
        StepSeconds(0.9);
    }

    static GameManager& Game() { return *FindComponent<GameManager>(); }
    static ChunkGenerator& Course() { return *FindComponent<ChunkGenerator>(); }
    static PlayerController& Player() { return *Game().Player(); }
    static PlayerLine& Line(int index = 0) { return *Player().PlayerLines()[index]; }
    static PlayerItem& Item(int index, int line = 0) { return *Line(line).PlayerItems()[index]; }
    static int ItemCount() { return Player().PlayerItemsCount().Value(); }

    /// A level object of no chunk, this far ahead of the player.
    template <class Kind = LevelObjectBase>
    static Kind& Place(const std::string& name, float ahead) {
        return *Course().SpawnLevelObject(name, {Player().PositionX() + ahead, 0, 0}).As<Kind>();
    }
};

}  // namespace TrayGame
