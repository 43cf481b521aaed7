/*
 * Asks the player for a rating and keeps the outcome in stored settings. ShowDialog sets the later
 * key with each prompt, which holds further prompts back until ResetRateUsLater deletes it. An
 * accepted prompt also sets the rated key, which that reset leaves alone.
 */
#include "lobby/controllers/RateUsBehaviour.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "engine/storage/StoredSettings.h"
#include "platform/rating/IRatingService.h"

void RateUsBehaviour::ResetRateUsLater() { StoredSettings::Delete(RateUsLaterKey); }

void RateUsBehaviour::ShowDialog() {
    if (StoredSettings::GetInt(RatedOnStoreKey) != 0 || StoredSettings::Has(RateUsLaterKey)) return;
    RatingPrompt::Instance()->Show();
    // Show is not awaited, so this key is set whatever the answer turns out to be.
    StoredSettings::SetInt(RateUsLaterKey, 1);
}

int RatingPrompt::CustomCounter(int counter) const {
    const auto found = _counters.find(counter);
    return found == _counters.end() ? 0 : found->second;
}

Task<> RatingPrompt::Show() {
    const IRatingService::Answer answer = co_await IRatingService::Current().Ask();
    if (answer == IRatingService::Answer::NotAsked) co_return;

    const bool accepted = answer == IRatingService::Answer::Rate;
    if (analytics) analytics->GetEvent(accepted ? "rate_us_accepted" : "rate_us_later").Send();
    if (!accepted) co_return;
    StoredSettings::SetInt(RateUsBehaviour::RatedOnStoreKey, 1);
    IRatingService::Current().OpenStorePage();
}
