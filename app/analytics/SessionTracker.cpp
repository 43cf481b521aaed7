#include "app/analytics/SessionTracker.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "engine/time/Time.h"

namespace Analytics {

void SessionTracker::OnFocus(bool focused) {
    const auto now = static_cast<float>(Time::RealNow());
    _playTime = now;
    if (focused) {
        _pausedTime += now - _pausedAt;
    } else {
        _pausedAt = now;
    }
}

void SessionTracker::OnDestroy() {
    if (!_analyticsAggregator) return;
    _analyticsAggregator->GetEvent(AnalyticsConsts::SESSION_END)
        .AddParam(AnalyticsConsts::SESSION_PLAY_TIME, GetPlayTime())
        .AddParam(AnalyticsConsts::SESSION_OUT_OF_FOCUS_TIME, _pausedTime)
        .AddParam(AnalyticsConsts::ONLINE_NOTIFICATION_COUNT, *onlineNotificationsShown)
        .Send();
}

}  // namespace Analytics
