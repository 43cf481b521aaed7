// Any text in the remote parameters is read as an offer, or turned away, and what is read survives being stored.
#include <cmath>
#include <cstdlib>

#include "engine/core/Json.h"
#include "lobby/controllers/SpecialOffer.h"

using Lobby::Controller::ActiveSpecialOffer;
using Lobby::Controller::SpecialOffer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(data, data + size);
    const auto json = ParseJson(text);
    if (!json) return 0;

    // The stored offer that ran at the last start is read from the same kind of text.
    ActiveSpecialOffer::FromJson(*json);

    const auto offer = SpecialOffer::FromJson(*json);
    if (!offer) return 0;
    offer->CheckPlace(text);
    const Json written = offer->ToJson();
    const auto again = SpecialOffer::FromJson(ParseJson(ToJsonText(written)).value_or(Json()));
    if (std::isfinite(offer->DiscountSize) && (!again || again->ToJson() != written)) std::abort();

    const ActiveSpecialOffer active(*offer, DateTime(), "main_screen");
    if (const auto stored = ParseJson(ToJsonText(active.ToJson()))) ActiveSpecialOffer::FromJson(*stored);
    return 0;
}
