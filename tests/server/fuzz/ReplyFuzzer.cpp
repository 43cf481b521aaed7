// Reads any bytes as a reply of the API, and uses the records as the lobby would.

#include "server/connection/ServerProtocol.h"
#include "server/model/RootMutationType.h"
#include "server/model/RootQueryType.h"
#include "server/model/UserReactive.h"

using Lobby::Connection::HttpTransport;
using Lobby::Connection::ServerProtocol;

namespace {

// Passes the text off as the body of a reply with status 200 and returns the value read, or T{} if
// there is none. Each error is also asked for its field message, only to run that code on odd
// input; the text is dropped.
template <class T>
T ReadAs(const std::string& reply, const std::string& rootKey = "") {
    const auto result = HttpTransport::ReadReply({.rootKey = rootKey, .read = &HttpTransport::Read<T>}, {reply, 200});
    for (const HttpTransport::Error& error : result.Errors) {
        ServerProtocol::SendFriendGiftResult{.error = error}.GetErrorMessage("friendId");
    }
    return result.Value.has_value() ? std::any_cast<T>(result.Value) : T{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const std::string reply(data, size);
    ReadAs<Schema::RootMutationTypePtr>(reply);
    ReadAs<ServerProtocol::InitialRequest>(reply);

    Schema::UserReactive user;
    // If the reply holds no user, the pointer is null and CopyFrom has to cope with it. The
    // rewards below are added to this same user.
    user.CopyFrom(ReadAs<Schema::UserPtr>(reply, "user"));
    user.TimezoneOffset().Value().ToString();
    if (const auto root = ReadAs<Schema::RootQueryTypePtr>(reply)) {
        for (const Schema::RewardPtr& reward : root->Rewards) user.AddReward(reward);
    }
    return 0;
}
