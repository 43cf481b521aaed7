/// What scene loading needs of the game-flow controller, which lives in the lobby's layer.
#pragma once

class IGameFlow {
public:
    virtual ~IGameFlow() = default;

    /// False when a loading view starts to cover the screen, true when it has gone.
    virtual void LoadingViewShowing(bool ready) = 0;
    /// Starts a change to a scene in which the player can carry on.
    virtual void ReturnToLobbyNow() = 0;
};
