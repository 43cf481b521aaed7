/*
 * Builds a made-up ticker message by drawing a random kind, looking up its online message text and
 * inventing values for the placeholders it recognises there. The text itself is not filled in: the
 * result carries the kind's name and the values, keyed by placeholder name without braces.
 * DependencyInitialize supplies the user whose id goes into the nickname draw.
 */
#include "lobby/screens/ticker/OnlineNotificationsFaker.h"

#include "app/text/TextProvider.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "lobby/controllers/ChallengeController.h"
#include "lobby/controllers/UserController.h"

using namespace Lobby::Controller;

namespace {

constexpr int KindCount = static_cast<int>(FakeMessageType::PlayerReachFirstPlaceInTrommelGameTraining) + 1;
constexpr int LargestNumber = 249;

// Each piece is cut at its closing brace: "{A} beats {B}" splits into "", "A} beats " and "B}",
// which gives A and B.
std::vector<std::string> PlaceholdersOf(const std::string& text) {
    std::vector<std::string> names;
    for (const std::string& piece : Strings::Split(text, '{')) {
        if (const size_t end = piece.find('}'); end != std::string::npos) names.push_back(piece.substr(0, end));
    }
    return names;
}

}  // namespace

Lobby::Model::OnlineNotification OnlineNotificationsFaker::GetRandomFakeNotification() const {
    const auto kind = static_cast<FakeMessageType>(Random::Range(0, KindCount));
    const bool isWeekly =
        kind >= FakeMessageType::PlayerEnteredLeaders && kind <= FakeMessageType::PlayerAKickPlayerBFromRunnersUp;
    Lobby::Model::OnlineNotification sample{.MessageType = EnumName(kind),
                                            .ChallengeType = isWeekly ? ChallengeType::Weekly : ChallengeType::Daily};
    for (const std::string& name : PlaceholdersOf(TextProvider::GetOnlineMessage(sample.MessageType))) {
        if (Strings::Contains(name, "USERNAME")) {
            sample.Args[name] =
                TextProvider::GetRandomNickname(_userController ? _userController->User.Id().Value() : 0);
        } else if (name == "NUMBER") {
            // Range leaves out its upper end, so the + 1 lets 249 come up.
            sample.Args[name] = std::to_string(Random::Range(1, LargestNumber + 1));
        }
    }
    return sample;
}

void OnlineNotificationsFaker::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _userController = container.GetService<UserController>();
}
