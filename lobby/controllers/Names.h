/// The names of the lobby's controllers and services, for headers that only point at them.
#pragma once

class IAPManager;
class IronSourceManager;
class LocalNotificationScheduler;
class MessageBoxManager;

namespace Analytics {
class AnalyticsAggregator;
}
namespace Audio {
class SoundManager;
}

namespace Lobby::Controller {
class AdsManager;
class ChallengeController;
class ChallengesController;
class GameFlowController;
class InboxController;
class ISocialManager;
class LastChanceLocalNotificationController;
class LocalNotificationController;
class RemoteConfigController;
class RewardController;
class RoulettesController;
class ScheduledGamesController;
class ServerContext;
class ServerTimeController;
class SpecialOffersController;
class StoreController;
class TicketLocalNotificationController;
class TimersController;
class UserController;
}  // namespace Lobby::Controller
