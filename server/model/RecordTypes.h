/// What records are made of.
///
/// A record is shared and never changes once it is read: `RewardPtr` points at a const `Reward`, or at nothing.
/// An absent text is empty, an absent list is empty, an absent JSON value is null, and a list holds no null record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Decimal.h"
#include "engine/time/DateTime.h"
#include "server/model/Names.h"
