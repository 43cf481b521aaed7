/*
 * Connects the main thread to a link served by the shared worker. Open starts the link and a poll
 * in every frame, Send and Close pass requests on to the link, and Poll takes the events it has
 * collected and calls the handlers. Two waits tell the rest of the engine when a reply is due.
 */
#include "engine/network/WebSocket.h"

#include "engine/World.h"
#include "engine/network/CallHandler.h"
#include "engine/network/beast/WebSocketWorker.h"
#include "engine/time/Timers.h"

namespace {

using Kind = detail::WebSocketEvent::Kind;

struct SharedWorker {
    std::shared_ptr<detail::WebSocketWorker> worker = std::make_shared<detail::WebSocketWorker>();
};

/// Awaits the next thing that the link hears.
NetworkWait HeardFrom(const std::shared_ptr<detail::WebSocketLink>& link) {
    // The weak pointer lets the link go while the wait exists; a link that is gone counts as
    // answered.
    return NetworkWait([weak = std::weak_ptr(link)] {
        const auto link = weak.lock();
        return !link || !link->events.IsEmpty();
    });
}

}  // namespace

WebSocket::WebSocket(std::string url, WebSocketHandlers handlers)
    : _url(std::move(url)), _handlers(std::move(handlers)) {}

WebSocket::~WebSocket() { Close(); }

void WebSocket::Open() {
    if (_polling) return;
    if (!Url::IsWebSocket(_url)) {
        // The failure is reported a frame later, so no handler runs inside Open.
        _polling = AfterFrames(1).Subscribe([this] { Deliver({Kind::Failed, "Not a ws or wss address"}); });
        return;
    }
    _worker = World::Use<SharedWorker>().worker;
    _link = _worker->Open(*Url::Parse(_url), connectTimeoutSeconds, keepAlivePings);
    _opening = HeardFrom(_link);
    _polling = EveryFrame().Subscribe([this] { Poll(); });
}

void WebSocket::Send(std::string text) {
    if (!_link) return;
    // Further sends do not restart a running wait: it dates from the first message sent since
    // something was last heard.
    if (!_unanswered.IsActive()) _unanswered = HeardFrom(_link);
    _link->Send(std::move(text));
}

void WebSocket::Close(std::optional<uint16_t> code, std::string reason) {
    if (_link) _link->Close(code, std::move(reason));
}

void WebSocket::Poll() {
    // A handler may destroy this socket, so it is checked before each event. The events taken
    // belong to the loop and outlive it.
    const Ref self(this);
    for (const detail::WebSocketEvent& event : _link->events.TakeAll()) {
        if (!self) break;
        _unanswered.End();
        if (event.kind != Kind::Message) _opening.End();
        Guarded(self, [&] { Deliver(event); });
    }
}

void WebSocket::Deliver(const detail::WebSocketEvent& event) {
    switch (event.kind) {
        case Kind::Opened: return CallHandler(_handlers.onOpen);
        case Kind::Message: return CallHandler(_handlers.onMessage, event.text);
        case Kind::Closed: return CallHandler(_handlers.onClose, event.code, event.text);
        case Kind::Failed: return CallHandler(_handlers.onError, event.text);
    }
}
