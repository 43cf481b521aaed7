#include "platform/haptics/StandInHaptics.h"

std::shared_ptr<IHaptics> IHaptics::MakeStandIn() { return std::make_shared<StandInHaptics>(); }
