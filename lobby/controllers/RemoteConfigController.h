/// The app's remote parameters, as named texts that can be watched before they arrive.
#pragma once

#include "engine/core/Json.h"
#include "engine/core/Tracked.h"
#include "engine/reactive/Property.h"

namespace Lobby::Controller {

namespace RemoteConfigParams {
inline constexpr auto BannerMinigamesCount = "banner_minigames_count_param";
inline constexpr auto InterstitialTickets = "interstitial_tickets_param";
inline constexpr auto InterstitialTraining = "interstitial_training_param";
}  // namespace RemoteConfigParams

class RemoteConfigController : public Tracked, public IDisposable {
public:
    struct KeyValue {
        std::string Key;
        const Property<std::string>& Value;
    };

    /// True from the first set of parameters on.
    const Property<bool>& Synchronized() const { return _synchronized; }

    /// Takes the members of an object. A value that is no text becomes its JSON text.
    void UpdateParams(const Json& configParams);
    /// Holds "" until the parameter arrives.
    const Property<std::string>& GetConfigParam(const std::string& paramName);
    /// Every parameter, oldest first.
    std::vector<KeyValue> GetEnumerator() const;

    void Dispose() override { _lifetime.Dispose(); }

private:
    Property<std::string>& FindOrAdd(const std::string& name);

    Lifetime _lifetime;
    std::vector<std::pair<std::string, std::unique_ptr<Property<std::string>>>> _params;
    Property<bool> _synchronized{false};
};

}  // namespace Lobby::Controller
