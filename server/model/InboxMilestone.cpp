/*
 * Cuts the rule type from the name at the first call that finds a name, then keeps it, so later
 * changes to `Name` do not show.
 */
#include "server/model/InboxMilestone.h"

namespace Lobby::Model::Generated {

std::string InboxMilestone::GetMilestoneRuleType() const {
    if (!_milestoneRuleType && !Name.empty()) {
        const size_t underscore = Name.rfind('_');
        _milestoneRuleType = underscore == Name.npos ? Name : Name.substr(underscore + 1);
    }
    return _milestoneRuleType.value_or("");
}

}  // namespace Lobby::Model::Generated
