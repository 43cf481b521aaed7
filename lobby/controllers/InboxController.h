/// The player's inbox messages, such as the results of finished challenges.
#pragma once

#include "engine/reactive/Subject.h"
#include "engine/time/Task.h"
#include "lobby/controllers/BaseController.h"
#include "lobby/controllers/Names.h"
#include "server/model/InboxMessage.h"

namespace Lobby::Controller {

class InboxController : public BaseController {
public:
    InboxController(Ref<Connection::ServerProtocol> protocol, Schema::ConfigurationPtr configuration,
                    const std::vector<Schema::InboxMessagePtr>& inboxMessages, Ref<RewardController> rewardController);

    /// After messages were added. Their rewards are pending by then.
    const Observable<>& OnInboxUpdated() const { return _onInboxUpdated; }

    /// Has the server turn whatever is due into messages and rewards.
    Task<> RequestInbox();
    /// The held messages whose data has this "type".
    std::vector<Schema::InboxMessagePtr> GetMessages(std::string_view messageType) const;
    /// Drops the messages and tells the server that they were read.
    void CollectInbox(const std::vector<Schema::InboxMessagePtr>& messages);
    void ProcessReceivedMessages(const std::vector<Schema::InboxMessagePtr>& messages);

private:
    Ref<RewardController> _rewardController;
    Subject<> _onInboxUpdated;
    std::vector<Schema::InboxMessagePtr> _inboxMessages;
};

}  // namespace Lobby::Controller
