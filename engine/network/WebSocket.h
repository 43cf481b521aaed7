/// A WebSocket client for text messages. It never holds up a frame, and always checks certificates.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/core/Tracked.h"
#include "engine/network/NetworkWait.h"

namespace detail {
class WebSocketLink;
class WebSocketWorker;
struct WebSocketEvent;
}  // namespace detail

/// Called on the main thread, in a later frame. `onClose` or `onError` is the last call. An error never quotes the
/// address, which may hold a key.
struct WebSocketHandlers {
    std::function<void()> onOpen;
    std::function<void(uint16_t code, const std::string& message)> onClose;
    std::function<void(const std::string& message)> onError;
    std::function<void(const std::string& text)> onMessage;
};

/// One connection. Destroying it, which a handler may do, closes it and ends the calls.
class WebSocket : public Tracked {
public:
    WebSocket(std::string url, WebSocketHandlers handlers);
    ~WebSocket() override;

    float connectTimeoutSeconds = 20;
    /// Pings a silent peer, and gives up on one that does not answer.
    bool keepAlivePings = false;

    void Open();
    void Send(std::string text);
    void Close(std::optional<uint16_t> code = {}, std::string reason = {});

private:
    void Poll();
    void Deliver(const detail::WebSocketEvent& event);

    std::string _url;
    WebSocketHandlers _handlers;
    std::shared_ptr<detail::WebSocketWorker> _worker;  ///< Shared, since a socket may outlive the world.
    std::shared_ptr<detail::WebSocketLink> _link;
    Subscription _polling;
    /// Until it opens or fails, and from a message sent until the next thing heard.
    NetworkWait _opening, _unanswered;
};
