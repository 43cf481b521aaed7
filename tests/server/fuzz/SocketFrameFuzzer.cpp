// Feeds any bytes to an open subscription socket, one message a line.

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "server/connection/WebSocketConnection.h"
#include "server/model/RootSubscriptionTypeQueryBuilder.h"
#include "server/model/SocketEventReactive.h"
#include "tests/support/FakeChannelTransport.h"

// Only the opening is played here. The join is not answered, so an answer has to come from the
// input itself, like every other message.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    Log::SetPrintLevel(Log::Level::Error);
    World world;
    const auto transport = std::make_shared<FakeChannelTransport>();
    Lobby::Connection::WebSocketConnection connection("wss://host", "key", transport);
    transport->Handlers().onOpen();

    // Declared before the subscription, so it is destroyed after it and the callback cannot write
    // to a record that is gone.
    Schema::SocketEventReactive latest;
    const auto uuid = Schema::SocketEventQueryBuilder().WithEventUuid();
    const Subscription listening = connection.Subscribe(Schema::RootSubscriptionTypeQueryBuilder().WithNewReward(uuid))
                                       .Subscribe([&](const Schema::SocketEventPtr& event) { latest.CopyFrom(event); });

    for (const std::string& message : Strings::Split({data, size}, '\n')) {
        transport->Handlers().onMessage(message);
        // Lets time pass after each message, so that timed work can run before the next line
        // arrives.
        world.Frame(0.6);
    }
    return 0;
}
