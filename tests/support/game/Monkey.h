/// A player who does anything at all: seeded random taps, drags, holds, keys and changes of focus.
#pragma once

#include <random>

#include "tools/drive/Driver.h"

class Monkey {
public:
    /// `home` is the scene that a player who wants out must be able to reach: the game's own, or the lobby.
    Monkey(Driver& driver, uint32_t seed, std::string home);

    /// Plays for that much game time, or for ZAVRIK_MONKEY_MINUTES if the environment sets it.
    /// Fails the test if the game offers no button for too long, as the player could not leave then,
    /// or if its run stands still: the same screen, score and attempts for minutes. Every minute or two it
    /// wants out, and fails the test unless back keys and taps bring it home within a minute.
    void PlayFor(double seconds);

private:
    void DoSomething();
    void TapAnyButton();
    void Drag();
    void ExpectWayOut();
    bool AtHome(bool homeLoaded) const;
    int Between(int low, int high) { return low + static_cast<int>(_random() % (high - low + 1)); }
    Vec2 AnyPoint() { return {Between(0, 100) / 100.f, Between(0, 100) / 100.f}; }

    Driver& _driver;
    /// Apart from the game's own stream.
    std::mt19937 _random;
    std::string _home;
};
