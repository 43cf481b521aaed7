/// The hub through which every analytics event reaches the adapters.
///
///     analytics->GetEvent(AnalyticsConsts::MINIGAME_FINISH).AddParam(AnalyticsConsts::TOKEN_SCORE, 41).Send();
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/analytics/AnalyticsConsts.h"
#include "app/analytics/IAnalyticsAdapter.h"
#include "app/analytics/ParameterText.h"
#include "app/wiring/ITypeProvider.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Observable.h"

namespace Analytics {

struct SentEvent {
    std::string name;
    AnalyticsParameters parameters;
};

/// Made with std::make_shared. Each new hub counts as a session.
class AnalyticsAggregator : public Tracked, public ITypeProvider, public IDisposable {
public:
    class AnalyticsIntermediateEvent {
    public:
        AnalyticsIntermediateEvent(AnalyticsAggregator& aggregator, std::string eventName);

        /// Replaces an earlier value of that name, in its place. See ParameterText.h for what a value may be.
        template <class T>
        AnalyticsIntermediateEvent& AddParam(const std::string& name, const T& value) {
            _parameters[name] = ParameterText(value);
            return *this;
        }
        /// Hands the event to every adapter, then empties its parameters.
        void Send();
        void Log() {}

    private:
        std::string _eventName;
        AnalyticsParameters _parameters;
        Ref<AnalyticsAggregator> _aggregator;
    };

    /// What any hub of this world sends, whatever its adapters do with it.
    static const Observable<SentEvent>& AllEvents();

    AnalyticsAggregator();

    AnalyticsAggregator& WithAdapter(std::shared_ptr<IAnalyticsAdapter> adapter);

    /// A new event that already has the common parameters.
    AnalyticsIntermediateEvent GetEvent(std::string eventName);

    /// Also starts a new whole session.
    void SetUserId(const std::string& userId);
    void SetSessionId(const std::string& userId);
    /// The checksum of the bundle manifest in use.
    void SetCRC(std::string crc) { _bundleCRC = std::move(crc); }
    void ChangeSessionMinigameID(bool isPlaying);

    template <class T>
    void UpdateUserProperty(const std::string& propertyName, const T& propertyValue) {
        for (const auto& adapter : _adapters) adapter->UpdateUserProperty(propertyName, ParameterText(propertyValue));
    }
    void LogPayment(const std::string& product, double price, const std::string& currency,
                    const std::string& transactionId);

    void Dispose() override;

    Lifetime lifetime;

private:
    std::vector<std::shared_ptr<IAnalyticsAdapter>> _adapters;
    int _sessionCount;
    std::string _userId;
    std::string _sessionId;
    std::string _sessionGameId;
    std::string _bundleCRC;
};

}  // namespace Analytics

using Analytics::AnalyticsAggregator;
