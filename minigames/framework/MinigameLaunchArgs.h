/// The arguments of one run, which the lobby hands to a minigame scene.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "minigames/framework/MinigameStates.h"
#include "minigames/framework/SpendProofs.h"

namespace MinigameCommons {

class IMinigameLaunchArgs {
public:
    static constexpr int NoScheduledGame = -1;

    virtual ~IMinigameLaunchArgs() = default;

    virtual MinigameMode Mode() const = 0;
    virtual void SetMode(MinigameMode mode) = 0;
    virtual int ScheduledGameId() const = 0;
    virtual void SetScheduledGameId(int id) = 0;
    /// The proof that pays for a run of this mode, if there is one.
    virtual std::optional<std::string> TicketHash() const = 0;
    /// Sets the proof for a challenge, whatever the mode.
    virtual void SetTicketHash(std::optional<std::string> hash) = 0;
};

}  // namespace MinigameCommons

using MinigameCommons::IMinigameLaunchArgs;

class MinigameLaunchArgs : public IMinigameLaunchArgs {
public:
    std::shared_ptr<Lobby::Controller::TrainingTicketHash> TrainingTicketHash;

    MinigameLaunchArgs() = default;
    MinigameLaunchArgs(MinigameMode mode, int scheduledGameId) : _mode(mode), _scheduledGameId(scheduledGameId) {}

    MinigameMode Mode() const override { return _mode; }
    void SetMode(MinigameMode mode) override { _mode = mode; }
    int ScheduledGameId() const override { return _scheduledGameId; }
    void SetScheduledGameId(int id) override { _scheduledGameId = id; }
    std::optional<std::string> TicketHash() const override;
    void SetTicketHash(std::optional<std::string> hash) override { _ticketHash = std::move(hash); }

    /// For the log: it names the training proof's type, never its hash.
    std::string ToString() const;

private:
    MinigameMode _mode = MinigameMode::Training;
    int _scheduledGameId = 0;
    std::optional<std::string> _ticketHash;
};
