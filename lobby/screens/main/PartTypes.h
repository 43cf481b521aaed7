/// The lobby's pages, from left to right.
#pragma once

#include "engine/core/EnumNames.h"

/// `Count` stands for no part.
enum class PartTypes { Shop, Spin, Game, Leaders, Social, Count };
BOOST_DESCRIBE_ENUM(PartTypes, Shop, Spin, Game, Leaders, Social, Count)
