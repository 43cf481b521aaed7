/// What the run controllers share that have no play object, and feed their game with chunks.
#pragma once

#include "minigames/framework/MinigameManager.h"

class ChunkGameManager : public MinigameManager {
protected:
    /// Acts only for the first such controller since the program started.
    void ForgetTotalScoreOnFirstLaunch();
    /// Tells analytics in which chunk an attempt was lost. All these games report under the tray's event name.
    void ReportLostAttempt(const std::string& chunkName);
};
