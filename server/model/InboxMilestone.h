/// A range of ranks in a challenge, and what it pays.
#pragma once

#include "server/model/InboxMilestoneFields.h"

namespace Lobby::Model::Generated {

struct InboxMilestone : InboxMilestoneFields {
    /// What follows the last "_" of the name. It is the key of the milestone's display template.
    std::string GetMilestoneRuleType() const;

private:
    mutable std::optional<std::string> _milestoneRuleType;
};

}  // namespace Lobby::Model::Generated
