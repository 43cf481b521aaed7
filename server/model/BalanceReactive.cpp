/*
 * Finds wallet counts by name and adds to or subtracts from them. Names are matched in capitalized
 * form: `FormatBoosterName` joins a game and a booster, and `IndexOfCount` or a substring search
 * compares the result with `CountName`. The sums are observables combined from the single counts,
 * so they follow later changes made by `Add` and `ReduceBalance`. Arithmetic goes through the
 * wrapping helpers, since signed overflow is undefined in C++.
 */
#include "server/model/BalanceReactive.h"

#include "app/text/StringHelper.h"
#include "engine/core/Strings.h"
#include "engine/math/Math.h"
#include "server/model/BalanceParams.h"
#include "server/model/Booster.h"

namespace Lobby::Model::Generated {

namespace {

using StringExtentions::Capitalize;

std::string CountName(size_t index) { return Capitalize(Balance::NameOf(index)); }

// The first count becomes the sum itself, so an empty sum means that nothing matched, which
// differs from a sum of 0.
void AddToSum(std::optional<Observable<int>>& sum, const Observable<int>& count) {
    sum = sum ? sum->CombineLatest(count, [](int a, int b) { return WrappingAdd(a, b); }) : count;
}

}  // namespace

std::string BalanceReactive::FormatBoosterName(std::string_view game, std::string_view name) {
    return Capitalize(game) + Capitalize(name);
}

std::string BalanceReactive::FormatBoosterNameTier(std::string_view game, std::string_view name) {
    return FormatBoosterName(game, name);
}

bool BalanceReactive::ParseBoosterName(std::string_view boosterName, std::string& gameName, std::string& matName) {
    // The search starts at 1 so that a leading capital does not end the first word:
    // "CitySmashSplit0" splits at 4 into "City" and "SmashSplit". Without a second word, `min`
    // turns `npos` into the length and `matName` becomes empty.
    const size_t secondWord = std::min(boosterName.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1), boosterName.size());
    const auto withoutDigits = [](std::string_view words) {
        std::string text(words);
        std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
        return text;
    };
    // Both texts are built before either is assigned, because `boosterName` may view one of the
    // output strings.
    std::tie(gameName, matName) =
        std::pair(withoutDigits(boosterName.substr(0, secondWord)), withoutDigits(boosterName.substr(secondWord)));
    return true;
}

std::optional<size_t> BalanceReactive::IndexOfCount(std::string_view countName) {
    for (size_t i = 0; i < Counts.size(); ++i) {
        if (CountName(i) == countName) return i;
    }
    return std::nullopt;
}

const Property<int>* BalanceReactive::GetBoosterCount(std::string_view game, std::string_view name) const {
    const auto index = IndexOfCount(FormatBoosterName(game, name));
    return index ? &(this->*Counts[*index]) : nullptr;
}

std::optional<Observable<int>> BalanceReactive::GetBoostersCount(std::string_view game, std::string_view name) const {
    // A name without a match is cached too, as an empty sum, so the counts are searched once per
    // joined name.
    const auto [entry, isNew] = _observableCache.try_emplace(FormatBoosterName(game, name));
    auto& [key, sum] = *entry;
    if (!isNew) return sum;

    for (size_t i = 0; i < Counts.size(); ++i) {
        if (Strings::Contains(CountName(i), key)) AddToSum(sum, this->*Counts[i]);
    }
    return sum;
}

std::optional<Observable<int>> BalanceReactive::GetSumBoostersCount(std::span<const BoosterPtr> boosters) const {
    std::optional<Observable<int>> sum;
    for (const BoosterPtr& booster : boosters) {
        // A booster listed twice is counted twice.
        if (const auto* count = GetBoosterCount(booster->MinigameKey, booster->BoosterName)) AddToSum(sum, *count);
    }
    return sum;
}

void BalanceReactive::Add(BalancePtr from) {
    if (!from) return;
    const auto credit = [](Property<int>& count, int amount) { count.Set(WrappingAdd(count.Value(), amount)); };
    credit(_friendGift, from->FriendGift);
    credit(_spin, from->Spin);
    credit(_ticket, from->Ticket);
    credit(_trainingTicket, from->TrainingTicket);
    credit(_universalDoubleScore, from->UniversalDoubleScore);
    credit(_universalTimeSlow, from->UniversalTimeSlow);
    credit(_universalInvulnerability, from->UniversalInvulnerability);
}

void BalanceReactive::ReduceBalance(const BalanceParams& param) {
    // Only the sizes are checked here; the loop also needs both lists in the same order.
    static_assert(Counts.size() == BalanceParams::Counts.size());
    for (size_t i = 0; i < Counts.size(); ++i) {
        Property<int>& count = this->*Counts[i];
        if (const auto spent = param.*BalanceParams::Counts[i]) count.Set(WrappingSubtract(count.Value(), *spent));
    }
}

}  // namespace Lobby::Model::Generated
