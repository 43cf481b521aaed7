/// An observable challenge, which knows whether its leaderboard ranks by best or by total score.
#pragma once

#include "server/model/ChallengeReactiveFields.h"

namespace Lobby::Model::Generated {

class ChallengeReactive : public ChallengeReactiveFields {
public:
    /// "max_points" or "total_points"; empty until `CopyFromPartial`.
    const Property<std::string>& ScoredType() const { return _scoredType; }

    /// Takes the record's scored type, or else derives one from `Type`. So `CopyFrom` comes first.
    void CopyFromPartial(ChallengePtr record);

    bool IsMaxScoreChallenge() const;
    void Dispose() override;

private:
    Property<std::string> _scoredType;
};

}  // namespace Lobby::Model::Generated
