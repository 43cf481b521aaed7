/*
 * Converts special offers to and from JSON. SpecialOffer holds a definition; ActiveSpecialOffer
 * wraps a copy of one with its start and end, and nests its JSON under "Offer". Reading is all or
 * nothing: one member that cannot be read means no offer at all.
 */
#include "lobby/controllers/SpecialOffer.h"

#include "engine/core/Strings.h"
#include "engine/time/Calendar.h"
#include "server/graphql/JsonReader.h"

namespace Lobby::Controller {

namespace {

constexpr auto StoredTimePattern = "yyyy-MM-ddTHH:mm:ss.ffffffZ";

}  // namespace

// Compares whole words: with the places "main shop", "shop" matches and "sho" does not.
bool SpecialOffer::CheckPlace(std::string_view place) const {
    const auto places = Strings::Split(_triggerPlace, ' ');
    return std::ranges::find(places, place) != places.end();
}

std::optional<SpecialOffer> SpecialOffer::FromJson(const Json& json) {
    SpecialOffer offer;
    Decimal discount;
    const auto read = [&](std::string_view name, auto& value) { return ReadMember(json, name, value); };
    const bool isReadable = json.is_object() && read("Priority", offer.Priority) && read("Name", offer.Name) &&
                            read("Condition", offer.Condition) && read("Timeout", offer.Timeout) &&
                            read("Duration", offer.Duration) && read("ShopVisual", offer.ShopVisual) &&
                            read("PopupVisual", offer.PopupVisual) && read("ButtonVisual", offer.ButtonVisual) &&
                            read("Uid", offer.Uid) && read("DiscountSize", discount) &&
                            read("TriggerPlace", offer._triggerPlace);
    if (!isReadable) return std::nullopt;
    offer.DiscountSize = static_cast<float>(discount.ToDouble());
    return offer;
}

// OneTimeOffer is not written, as it follows from the key under which a definition is found, not
// from its JSON.
Json SpecialOffer::ToJson() const {
    return {{"Priority", Priority},
            {"Name", Name},
            {"Condition", Condition},
            {"Timeout", Timeout},
            {"Duration", Duration},
            {"ShopVisual", ShopVisual},
            {"PopupVisual", PopupVisual},
            {"ButtonVisual", ButtonVisual},
            {"Uid", Uid},
            {"DiscountSize", DiscountSize},
            {"TriggerPlace", _triggerPlace}};
}

// The end is worked out from the member Offer, which is declared first and so already filled,
// while the parameter has been moved from. A Duration of 3600 from 12:00 ends at 13:00.
ActiveSpecialOffer::ActiveSpecialOffer(SpecialOffer offer, DateTime now, std::string triggerPlace)
    : Offer(std::move(offer)),
      StartTime(now),
      EndTime(now + std::chrono::seconds(Offer.Duration)),
      TriggerPlace(std::move(triggerPlace)) {}

// The nested offer is tested first, so without a readable one the times are not looked at, and it
// is dereferenced only once everything has been read.
std::optional<ActiveSpecialOffer> ActiveSpecialOffer::FromJson(const Json& json) {
    const Json* definition = FindMemberAnyCase(json, "Offer");
    const auto offer = definition ? SpecialOffer::FromJson(*definition) : std::nullopt;

    ActiveSpecialOffer active;
    const bool isReadable = offer && ReadMember(json, "StartTime", active.StartTime) &&
                            ReadMember(json, "EndTime", active.EndTime) &&
                            ReadMember(json, "TriggerPlace", active.TriggerPlace);
    if (!isReadable) return std::nullopt;
    active.Offer = *offer;
    return active;
}

Json ActiveSpecialOffer::ToJson() const {
    return {{"Offer", Offer.ToJson()},
            {"StartTime", Calendar::Format(StartTime, StoredTimePattern)},
            {"EndTime", Calendar::Format(EndTime, StoredTimePattern)},
            {"TriggerPlace", TriggerPlace}};
}

}  // namespace Lobby::Controller
