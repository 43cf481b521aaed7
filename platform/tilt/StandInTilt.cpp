/*
 * Supplies the desktop's tilt, whose reading is whatever `acceleration` was set to.
 */
#include "platform/tilt/StandInTilt.h"

std::shared_ptr<ITilt> ITilt::MakeStandIn() { return std::make_shared<StandInTilt>(); }
