/*
 * Filters the booster list by one field, passed to `Matching` as a member pointer; without a match
 * the result is empty.
 */
#include "server/model/Configuration.h"

namespace Lobby::Model::Generated {

namespace {

// `Value` is a parameter of its own so that a `string_view` can be compared with a `std::string`
// field without a copy.
template <class Field, class Value>
std::vector<BoosterPtr> Matching(const std::vector<BoosterPtr>& boosters, Field BoosterFields::* field, Value value) {
    std::vector<BoosterPtr> matches;
    for (const BoosterPtr& booster : boosters) {
        if ((*booster).*field == value) matches.push_back(booster);
    }
    return matches;
}

}  // namespace

std::vector<BoosterPtr> Configuration::GetBoostersByTier(int tier) const {
    return Matching(Boosters, &Booster::Tier, tier);
}

std::vector<BoosterPtr> Configuration::GetBoosterByBoosterName(std::string_view boosterName) const {
    return Matching(Boosters, &Booster::BoosterName, boosterName);
}

std::vector<BoosterPtr> Configuration::GetBoosterByName(std::string_view boosterName) const {
    return Matching(Boosters, &Booster::Name, boosterName);
}

}  // namespace Lobby::Model::Generated
