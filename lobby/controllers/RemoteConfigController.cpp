/*
 * Keeps one property per parameter name, made by whichever comes first, GetConfigParam or
 * UpdateParams. Both go through FindOrAdd, so a watcher and a later update share the same
 * property.
 */
#include "lobby/controllers/RemoteConfigController.h"

namespace Lobby::Controller {

void RemoteConfigController::UpdateParams(const Json& configParams) {
    for (const auto& [name, value] : configParams.items()) FindOrAdd(name).Set(ToPlainText(value));
    // Set last, so that whoever waits for it finds the values in place.
    _synchronized.Set(true);
}

const Property<std::string>& RemoteConfigController::GetConfigParam(const std::string& paramName) {
    return FindOrAdd(paramName);
}

std::vector<RemoteConfigController::KeyValue> RemoteConfigController::GetEnumerator() const {
    std::vector<KeyValue> all;
    for (const auto& [name, value] : _params) all.push_back({name, *value});
    return all;
}

Property<std::string>& RemoteConfigController::FindOrAdd(const std::string& name) {
    for (const auto& [known, value] : _params) {
        if (known == name) return *value;
    }
    // The property lives on the heap, so references handed out stay valid when the vector grows.
    return *_params.emplace_back(name, std::make_unique<Property<std::string>>()).second;
}

}  // namespace Lobby::Controller
