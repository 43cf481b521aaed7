/// Measures how long the app was in focus, and reports it in one event when the app ends.
#pragma once

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

namespace Analytics {

class AnalyticsAggregator;

class SessionTracker : public Component {
public:
    /// Counted by the lobby's ticker.
    static inline ClassWide<int> onlineNotificationsShown;

    void Init(Ref<AnalyticsAggregator> analytics) { _analyticsAggregator = std::move(analytics); }
    /// As of the last change of focus.
    float GetPlayTime() const { return _playTime - _pausedTime; }

    void OnCreate() override { KeepAcrossScenes(Object()); }
    void OnFocus(bool focused) override;
    void OnDestroy() override;

private:
    // Real seconds since the app started.
    float _playTime = 0;
    float _pausedTime = 0;
    float _pausedAt = 0;
    Ref<AnalyticsAggregator> _analyticsAggregator;
};

}  // namespace Analytics
