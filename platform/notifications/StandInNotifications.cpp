/*
 * Stores a permitted request under its id, so that a later one with the same id takes its place.
 */
#include "platform/notifications/StandInNotifications.h"

std::shared_ptr<INotificationService> INotificationService::MakeStandIn() {
    return std::make_shared<StandInNotifications>();
}

void StandInNotifications::SetNotification(const NotificationRequest& request) {
    if (permitted) scheduled[request.id] = request;
}
