/// Carries WebSocket connections on a thread of its own, which also keeps them alive while no frames run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/network/Mailbox.h"
#include "engine/network/Url.h"

namespace detail {

struct WebSocketEvent {
    enum class Kind { Opened, Message, Closed, Failed };

    Kind kind;
    std::string text;  ///< The message, the reason for closing, or the error.
    uint16_t code = 0;
};

/// The main thread's end of one connection. No operation waits. `Closed` or `Failed` is its last event.
class WebSocketLink {
public:
    virtual ~WebSocketLink() = default;

    virtual void Send(std::string text) = 0;

    /// Sends what is queued and then says goodbye; a connection that is still opening is cut.
    virtual void Close(std::optional<uint16_t> code, std::string reason) = 0;

    Mailbox<WebSocketEvent> events;
};

class WebSocketWorker {
public:
    WebSocketWorker();

    /// Every link must have been let go of by now.
    ~WebSocketWorker();

    std::shared_ptr<WebSocketLink> Open(Url url, float connectTimeoutSeconds, bool keepAlivePings);

private:
    struct Thread;
    std::unique_ptr<Thread> _thread;
};

}  // namespace detail
