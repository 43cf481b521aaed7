/*
 * Turns a player's message or a prize winner's details into a ticket and posts it as JSON to the
 * support desk. Both public processes build a Requester, choose a subject and a body, and hand
 * them to Send, which adds the custom fields and judges the reply. Nothing is kept between calls,
 * so a failed ticket has to be started again by the caller.
 */
#include "lobby/controllers/ContactUsProcessor.h"

#include <fmt/format.h>

#include "app/Settings.h"
#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/network/Http.h"
#include "platform/device/IDevice.h"

namespace ContactUsProcessor {
namespace {

constexpr auto RequestsPath = "/api/v2/requests";
constexpr size_t PreviewLength = 20;
constexpr float TimeoutSeconds = 30;

namespace Field {
constexpr auto UserId = "114095581214";
constexpr auto DeviceId = "114095574333";
constexpr auto AppVersion = "114095574353";
constexpr auto SystemFamily = "114095581234";
constexpr auto SystemDescription = "114095574373";
constexpr auto DeviceModel = "114095581254";
constexpr auto Language = "114095581274";
constexpr auto ChallengeType = "360004883220";
constexpr auto PeriodKey = "360004883240";
}  // namespace Field

struct Requester {
    std::string name;
    std::string email;
    int64_t userId = 0;
    std::string deviceId;

    // The id is part of every label, which tells players with the same name or none apart: id 42
    // gives "Ann #42", or "Player #42" without a name.
    std::string Label() const { return fmt::format("{} #{}", name.empty() ? "Player" : name, userId); }
    // Falls back to the label so that the desk never gets an empty requester name.
    std::string Name() const { return name.empty() ? Label() : name; }
};

std::string Preview(const std::string& message) {
    // The limit is inclusive: a message of length 20 is returned whole, while one of 21 is cut to
    // 20 and gains three dots.
    if (Strings::Length(message) <= PreviewLength) return message;
    return Strings::Substring(message, 0, PreviewLength) + "...";
}

// All parameters are taken by value. The processes below are plain functions that return this task
// at once, so their local Requester and strings are gone while the request is still running.
Task<bool> Send(Requester from, std::string subject, std::string body) {
    const Json request{{"fields", GenerateAdditionalInfoList(from.userId, from.deviceId)},
                       {"subject", subject},
                       {"comment", {{"body", body}}},
                       {"requester", {{"name", from.Name()}, {"email", from.email}}}};
    const HttpResponse response = co_await Http::Send({.url = Settings::Current().supportDeskHost + RequestsPath,
                                                       .body = ToJsonText({{"request", request}}),
                                                       .headers = {{"Content-Type", "application/json"}},
                                                       .timeoutSeconds = TimeoutSeconds});
    constexpr int Ok = 200, Created = 201;
    // A reply counts only when the transport worked and the status is 200 or 201; any other
    // status, such as 422, gives false like a network error does.
    co_return !response.IsNetworkError() && (response.status == Ok || response.status == Created);
}

}  // namespace

Task<bool> StartContactRequestProcess(const std::string& email, const std::string& name, const std::string& message,
                                      int64_t userId, const std::string& deviceId) {
    const Requester from{name, email, userId, deviceId};
    return Send(from, from.Label() + " " + Preview(message), message);
}

Task<bool> StartPrizeEmailProcess(const std::string& pEmail, const std::string& pName, int64_t pUserId,
                                  const std::string& pChallengeType, const std::string& pPeriodKey,
                                  const std::string& pDeviceId) {
    const Requester from{pName, pEmail, pUserId, pDeviceId};
    // Gives a subject such as "[Challenge Winner] daily - Ann #42". The period key is found only
    // in the body, together with the type.
    return Send(from, fmt::format("[Challenge Winner] {} - {}", pChallengeType, from.Label()),
                fmt::format("ChallengeType: {}\nPeriodKey: {}", pChallengeType, pPeriodKey));
}

// Reads the device at the moment of the call, so the language is the one in use when the ticket is
// sent. The numeric user id is turned into text.
Json GenerateAdditionalInfoList(int64_t userId, const std::string& deviceId) {
    const IDevice& device = IDevice::Current();
    return {{Field::UserId, std::to_string(userId)},
            {Field::DeviceId, deviceId},
            {Field::AppVersion, Application::Version()},
            {Field::SystemFamily, device.PlatformName()},
            {Field::SystemDescription, device.OperatingSystem()},
            {Field::DeviceModel, device.Model()},
            {Field::Language, device.LanguageCode()}};
}

// Carries the challenge type and period in place of the device id, app version, system description
// and model.
Json GeneratePrizeWinningInfo(int64_t pUserId, const std::string& pChallengeType, const std::string& pPeriodKey) {
    const IDevice& device = IDevice::Current();
    return {{Field::UserId, std::to_string(pUserId)},
            {Field::SystemFamily, device.PlatformName()},
            {Field::Language, device.LanguageCode()},
            {Field::ChallengeType, pChallengeType},
            {Field::PeriodKey, pPeriodKey}};
}

}  // namespace ContactUsProcessor
