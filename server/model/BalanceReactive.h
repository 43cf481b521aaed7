/// The observable wallet, with its booster names, sums, and local adding and spending.
#pragma once

#include <map>
#include <span>

#include "server/model/BalanceReactiveFields.h"

namespace Lobby::Model::Generated {

class BalanceReactive : public BalanceReactiveFields {
public:
    /// Joins a game and a booster into the name of a count: "city" and "SmashSplit0" give "CitySmashSplit0".
    static std::string FormatBoosterName(std::string_view game, std::string_view name);
    static std::string FormatBoosterNameTier(std::string_view game, std::string_view name);

    /// Splits off the first word and drops digits: "citySmashSplit0" gives "city" and "SmashSplit". Always true.
    static bool ParseBoosterName(std::string_view boosterName, std::string& gameName, std::string& matName);

    /// The place in `Counts` of the count with exactly this name.
    static std::optional<size_t> IndexOfCount(std::string_view countName);

    /// The count with exactly the joined name, or null.
    const Property<int>* GetBoosterCount(std::string_view game, std::string_view name) const;

    /// The sum of all counts whose names contain the joined name, such as both tiers of a booster.
    std::optional<Observable<int>> GetBoostersCount(std::string_view game, std::string_view name) const;

    /// The sum of the counts of those boosters that have one.
    std::optional<Observable<int>> GetSumBoostersCount(std::span<const BoosterPtr> boosters) const;

    /// Credits gifts, spins, tickets and universal boosters. The other counts only arrive through `CopyFrom`.
    void Add(BalancePtr from);

    /// Subtracts each count that is set. A count may fall below 0.
    void ReduceBalance(const BalanceParams& param);

private:
    mutable std::map<std::string, std::optional<Observable<int>>> _observableCache;
};

}  // namespace Lobby::Model::Generated
