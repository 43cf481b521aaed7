/// A store item that is offered at chosen moments, and such an offer while it runs.
#pragma once

#include <memory>

#include "engine/core/Json.h"
#include "engine/time/DateTime.h"

namespace Lobby::Controller {

struct SpecialOffer {
    int Priority = 0;       ///< The higher wins.
    std::string Name;       ///< That of the shop item which it sells.
    std::string Condition;  ///< An expression over Tickets, TrainingTickets and Spins.
    int Timeout = 0;        ///< Seconds from its end until it may return; 0 means never.
    int Duration = 0;       ///< Seconds.
    std::string ShopVisual;
    std::string PopupVisual;
    std::string ButtonVisual;
    std::string Uid;  ///< Names it in the stored cooldown.
    float DiscountSize = 0;
    bool OneTimeOffer = false;
    std::string _triggerPlace;  ///< Places, separated by single spaces.

    bool CheckPlace(std::string_view place) const;

    /// None when the value is no object, or has a member of the wrong kind.
    static std::optional<SpecialOffer> FromJson(const Json& json);
    Json ToJson() const;
};

struct ActiveSpecialOffer {
    ActiveSpecialOffer() = default;
    ActiveSpecialOffer(SpecialOffer offer, DateTime now, std::string triggerPlace);

    SpecialOffer Offer;
    DateTime StartTime;  ///< Both by the server's clock.
    DateTime EndTime;
    std::string TriggerPlace;

    static std::optional<ActiveSpecialOffer> FromJson(const Json& json);
    Json ToJson() const;
};

using ActiveSpecialOfferPtr = std::shared_ptr<const ActiveSpecialOffer>;

}  // namespace Lobby::Controller
