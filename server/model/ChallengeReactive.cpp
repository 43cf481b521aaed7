/*
 * Keeps a challenge's scored type, taken from the record or derived from the challenge's type, and
 * compares it to tell the ranking.
 */
#include "server/model/ChallengeReactive.h"

namespace Lobby::Model::Generated {

namespace {

constexpr const char* MaxPoints = "max_points";
constexpr const char* TotalPoints = "total_points";

}  // namespace

void ChallengeReactive::CopyFromPartial(ChallengePtr record) {
    if (!record) return;
    _scoredType.Set(record->ScoredType);
    // Type "daily" falls back to the best score; another type, or an empty one, falls back to the
    // total.
    if (_scoredType.Value().empty()) _scoredType.Set(_type.Value() == "daily" ? MaxPoints : TotalPoints);
}

bool ChallengeReactive::IsMaxScoreChallenge() const { return _scoredType.Value() == MaxPoints; }

void ChallengeReactive::Dispose() {
    ChallengeReactiveFields::Dispose();
    _scoredType.Dispose();
}

}  // namespace Lobby::Model::Generated
