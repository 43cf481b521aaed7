/// A scripted player. It may read the scene, but acts only through its finger.
#pragma once

#include <memory>
#include <string>

#include "tools/drive/Finger.h"

class TestPlayer {
public:
    virtual ~TestPlayer() = default;
    /// Called before each frame in which the finger has nothing left to do.
    virtual void Play(Finger& finger) = 0;
};

/// The player that `bot on` gives a scene; null when the scene has none.
std::unique_ptr<TestPlayer> MakeTestPlayer(const std::string& scene);
