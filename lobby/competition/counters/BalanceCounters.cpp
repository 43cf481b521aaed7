/*
 * Connects each counter to one amount of the player's wallet, which it reads as an observable so
 * that the counter can follow changes.
 */
#include "lobby/competition/counters/BalanceCounters.h"

#include "app/wiring/DependancyContainer.h"
#include "lobby/controllers/ResourceSpendViewController.h"
#include "lobby/controllers/UserController.h"

namespace {

using Wallet = Schema::BalanceReactive;

// The member pointer picks the amount, so the counters share one lookup. Without a player it
// returns a property of its own that holds 0.
Observable<int> CountOf(const DependancyContainer& container, const Property<int>& (Wallet::*count)() const) {
    const auto player = container.GetService<Lobby::Controller::UserController>();
    if (!player) return Property<int>(0);
    return (player->User.Balance.*count)();
}

}  // namespace

Observable<int> SpinsCountBehaviour::GetProperty() { return CountOf(*Container, &Wallet::Spin); }

// Registers under the tag as well as its own type.
TypeList TicketsCountBehaviour::GetTypes() const { return OwnTypeAnd<TicketsCounterTag>(); }

Observable<int> TicketsCountBehaviour::GetProperty() { return CountOf(*Container, &Wallet::Ticket); }

TypeList TrainingTicketsCountBehaviour::GetTypes() const { return OwnTypeAnd<TrainingTicketsCounterTag>(); }

Observable<int> TrainingTicketsCountBehaviour::GetProperty() { return CountOf(*Container, &Wallet::TrainingTicket); }
