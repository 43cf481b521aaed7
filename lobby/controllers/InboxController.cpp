/*
 * Holds the inbox messages that the server has sent and announces each delivery. Messages come in
 * through the constructor, RequestInbox or a direct call to ProcessReceivedMessages, and they stay
 * until CollectInbox drops them. Rewards that come with a response go to the reward controller.
 */
#include "lobby/controllers/InboxController.h"

#include "lobby/controllers/RewardController.h"
#include "server/connection/ServerProtocol.h"
#include "server/model/ProcessInboxResponse.h"

namespace Lobby::Controller {

using Schema::InboxMessagePtr;

InboxController::InboxController(Ref<Connection::ServerProtocol> protocol, Schema::ConfigurationPtr configuration,
                                 const std::vector<InboxMessagePtr>& inboxMessages,
                                 Ref<RewardController> rewardController)
    : BaseController(std::move(protocol), std::move(configuration)), _rewardController(std::move(rewardController)) {
    // Nobody can have subscribed yet, so the update sent here goes unheard. Users of a new
    // controller read its first messages with GetMessages.
    ProcessReceivedMessages(inboxMessages);
}

Task<> InboxController::RequestInbox() {
    const Schema::ProcessInboxResponsePtr response = co_await Protocol->ProcessInboxMessages();
    // Without a response the held messages stay as they are and no update is sent.
    if (!response) co_return;
    // Comes before the messages, because listeners to the update may look for the rewards at once.
    _rewardController->AddInboxRewards(response);
    ProcessReceivedMessages(response->InboxMessages);
}

std::vector<InboxMessagePtr> InboxController::GetMessages(std::string_view messageType) const {
    std::vector<InboxMessagePtr> found;
    for (const InboxMessagePtr& message : _inboxMessages) {
        // A message whose data has no "type" matches nothing and is passed over. The result is a
        // list of its own, so it can be handed to CollectInbox, which erases from the held one.
        const Json* type = FindMember(message->Data, "type");
        if (type && ToPlainText(*type) == messageType) found.push_back(message);
    }
    return found;
}

// Sends the ids of the given messages, whether or not they are still held, and does not wait for
// the server. Listeners get no update about the removal.
void InboxController::CollectInbox(const std::vector<InboxMessagePtr>& messages) {
    std::vector<std::optional<int32_t>> ids;
    for (const InboxMessagePtr& message : messages) {
        ids.push_back(message->Id);
        std::erase(_inboxMessages, message);
    }
    Protocol->CollectInboxMessages(ids);
}

// Appends without comparing ids, and sends the update even when the list is empty.
void InboxController::ProcessReceivedMessages(const std::vector<InboxMessagePtr>& messages) {
    _inboxMessages.insert(_inboxMessages.end(), messages.begin(), messages.end());
    _onInboxUpdated.Emit();
}

}  // namespace Lobby::Controller
