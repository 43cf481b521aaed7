/// What a run came to.
#pragma once

#include "engine/math/Math.h"
#include "minigames/framework/MinigameStates.h"

namespace MinigameCommons {

/// What a challenge run's score counts for: double, on its result and on its board alike.
inline int ChallengeScore(int runScore) { return TruncateToInt(2.0 * runScore); }

// Lets the run controller publish a result, and others read or adjust it, without knowing the
// class behind it.
class IMinigameResult {
public:
    virtual ~IMinigameResult() = default;

    /// The run's score.
    virtual int TokensCollected() const = 0;
    virtual void SetTokensCollected(int tokens) = 0;
    // The run controller fills this with the daily score it holds, which may be lower than this
    // run's.
    virtual int TokensBest() const = 0;
    virtual void SetTokensBest(int tokens) = 0;
    // As the run controller fills it, this leaves out the run's own score.
    virtual int TotalWeeklyTokens() const = 0;
    virtual void SetTotalWeeklyTokens(int tokens) = 0;
    virtual MinigameMode Mode() const = 0;
    virtual void SetMode(MinigameMode mode) = 0;
};

}  // namespace MinigameCommons

using MinigameCommons::IMinigameResult;

// A plain holder: no setter checks its value or touches another field, so they can be called in
// any order. ChallengeScore's doubling is not applied here; whoever wants it must set the doubled
// number.
class MinigameResult : public IMinigameResult {
public:
    int TokensCollected() const override { return _tokensCollected; }
    void SetTokensCollected(int tokens) override { _tokensCollected = tokens; }
    int TokensBest() const override { return _tokensBest; }
    void SetTokensBest(int tokens) override { _tokensBest = tokens; }
    int TotalWeeklyTokens() const override { return _totalWeeklyTokens; }
    void SetTotalWeeklyTokens(int tokens) override { _totalWeeklyTokens = tokens; }
    MinigameMode Mode() const override { return _mode; }
    void SetMode(MinigameMode mode) override { _mode = mode; }

private:
    // A result that nobody fills reads as a Training run with no tokens.
    int _tokensCollected = 0;
    int _tokensBest = 0;
    int _totalWeeklyTokens = 0;
    MinigameMode _mode = MinigameMode::Training;
};
