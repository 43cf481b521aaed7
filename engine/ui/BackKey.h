/// Marks a control that the phone's back key, Escape on a desktop, touches. Of the marked controls that a touch would
/// reach, the one painted last takes it; with none, the key does nothing.
#pragma once

#include "engine/scene/Component.h"

class BackKey : public Component {};
