/*
 * Sends one installation event per device, with a flag that tells whether the player's account is
 * new as well. A stored setting marks the installation as reported.
 */
#include "lobby/controllers/GamesLauncher.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "engine/storage/StoredSettings.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/controllers/UserController.h"

using namespace Lobby::Controller;

void GamesLauncher::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    if (StoredSettings::GetInt(FirstLaunchKey) != 0) return;
    // Stored before the services are asked, so a failure further down does not lead to a second
    // report.
    StoredSettings::SetInt(FirstLaunchKey, 1);

    const DateTime now = container.GetService<ServerTimeController>()->Now();
    const std::optional<DateTime> created = container.GetService<UserController>()->User.InsertedAt().Value();
    // An account made 90 seconds ago is new, one made exactly two minutes ago is not, and a
    // missing creation time counts as not new.
    const bool isNew = created && now - *created < std::chrono::minutes(NEW_PLAYER_MINUTES_THRESHOLD);
    container.GetService<AnalyticsAggregator>()->GetEvent("install_day").AddParam("is_new_user", isNew).Send();
}
