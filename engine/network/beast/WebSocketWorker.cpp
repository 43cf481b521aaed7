/*
 * Serves all connections of a worker from one background thread that runs an Asio context. A
 * connection resolves the host, connects, encrypts for wss and upgrades to WebSocket; after that a
 * read is kept pending while writes go out one at a time. What happens is put into the link's
 * events, and End adds the last one. The connection's working state needs no lock, because outside
 * calls are posted to that thread.
 */
#include "engine/network/beast/WebSocketWorker.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <thread>

#include "engine/network/beast/OptionalTlsStream.h"

namespace detail {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using Error = boost::system::error_code;
using Tcp = asio::ip::tcp;
using Kind = WebSocketEvent::Kind;

constexpr size_t MaxMessageBytes = 4 << 20;
constexpr auto ClosingTimeout = std::chrono::seconds(5);

/// A ping goes out after half of this much silence.
constexpr auto SilenceTimeout = std::chrono::seconds(30);

/// One connection. Apart from `Start`, `Send` and `Close`, which only post, it runs on the worker's thread.
class Connection : public WebSocketLink, public std::enable_shared_from_this<Connection> {
public:
    // Members are built in the order of their declaration, so _url has to stay ahead of _stream,
    // which reads the scheme from it.
    Connection(asio::io_context& context, asio::ssl::context& tls, Url url)
        : _context(context),
          _url(std::move(url)),
          _resolver(context),
          _deadline(context),
          _stream(context, tls, _url.scheme == "wss") {}

    void Start(float timeoutSeconds, bool keepAlivePings) {
        Post([=, this] {
            _stream.read_message_max(MaxMessageBytes);
            if (keepAlivePings) {
                _stream.set_option(
                    websocket::stream_base::timeout{websocket::stream_base::none(), SilenceTimeout, true});
            }
            // One limit covers everything from resolving to the upgrade, which cancels it.
            FailAfter(std::chrono::milliseconds(std::lround(timeoutSeconds * 1000)));
            Resolve();
        });
    }

    void Send(std::string text) override {
        Post([this, text = std::move(text)] {
            // Text sent before the connection is open waits here, and the upgrade sets it going.
            _outbox.push_back(text);
            WriteNext();
        });
    }

    void Close(std::optional<uint16_t> code, std::string reason) override {
        // A close frame has little room, and the fixed-size reason string holds no more than this.
        reason.resize(std::min(reason.size(), websocket::reason_string::static_capacity));
        Post([=, this] {
            // Without an open WebSocket there is no closing handshake to make, so the connection
            // ends at once.
            if (!_open) return End({Kind::Closed, reason, code.value_or(websocket::close_code::no_status)});
            // A close frame cannot carry a reason without a code, so the reason is dropped when no
            // code is given.
            _goodbye = code ? websocket::close_reason(websocket::close_code(*code), reason) : websocket::close_reason();
            // Messages still queued go out before the close frame, and this limit covers them as
            // well as the peer's answer.
            FailAfter(ClosingTimeout);
            WriteNext();
        });
    }

private:
    void Post(std::function<void()> step) {
        // Holding self keeps the object alive until the step has run, which is why steps may
        // capture a plain this. Steps that come up after the end are skipped.
        asio::post(_context, [self = shared_from_this(), step = std::move(step)] {
            if (!self->_ended) step();
        });
    }

    /// A completion handler that keeps the connection alive, and goes on to `step` unless something went wrong.
    auto Then(std::function<void()> step) {
        return [self = shared_from_this(), step = std::move(step)](Error error, auto&&...) {
            // Fail ends the connection in every case, so the check below then skips the step.
            if (error) self->Fail(error);
            if (!self->_ended) step();
        };
    }

    void FailAfter(std::chrono::milliseconds limit) {
        // A new limit replaces the old one: the pending wait is cancelled and its handler sees an
        // error and does nothing.
        _deadline.expires_after(limit);
        _deadline.async_wait([self = shared_from_this()](Error cancelled) {
            if (!cancelled) self->Fail(asio::error::timed_out);
        });
    }

    OptionalTlsStream& Transport() { return _stream.next_layer(); }

    /// The host as a resolver or a certificate names it: an IPv6 address without its brackets.
    std::string BareHost() const {
        // For "[::1]", of size 5, this takes 3 characters from position 1 and gives "::1".
        return _url.host.starts_with('[') ? _url.host.substr(1, _url.host.size() - 2) : _url.host;
    }

    void Resolve() {
        const std::string port = !_url.port.empty() ? _url.port : Transport().IsEncrypted() ? "443" : "80";
        _resolver.async_resolve(BareHost(), port, [self = shared_from_this()](Error error, const auto& endpoints) {
            if (error) self->Fail(error);
            if (!self->_ended) self->Connect(endpoints);
        });
    }

    void Connect(const Tcp::resolver::results_type& endpoints) {
        asio::async_connect(Transport().next_layer(), endpoints, Then([this] {
                                Error ignored;
                                // Small messages go out at once instead of being gathered. A
                                // failure costs only speed, so it is ignored.
                                Transport().next_layer().set_option(Tcp::no_delay(true), ignored);
                                Transport().IsEncrypted() ? Encrypt() : Upgrade();
                            }));
    }

    void Encrypt() {
        auto& tls = Transport().Tls();
        // Tells the server which host is wanted, so that one serving several names can pick the
        // matching certificate. It has to be set before the handshake.
        SSL_set_tlsext_host_name(tls.native_handle(), BareHost().c_str());
        tls.set_verify_mode(asio::ssl::verify_peer);
        // The verify mode covers the certificate chain, and this callback adds the check that the
        // certificate is for this host.
        tls.set_verify_callback(asio::ssl::host_name_verification(BareHost()));
        tls.async_handshake(asio::ssl::stream_base::client, Then([this] { Upgrade(); }));
    }

    void Upgrade() {
        // The Host header names a port only if the address does, and an IPv6 host keeps its
        // brackets here.
        const std::string host = _url.port.empty() ? _url.host : _url.host + ":" + _url.port;
        _stream.async_handshake(host, _url.target, Then([this] {
                                    _deadline.cancel();
                                    _open = true;
                                    // Put in before the first read starts, so it precedes every
                                    // message.
                                    events.Put({Kind::Opened});
                                    Read();
                                    WriteNext();
                                }));
    }

    void Read() {
        // A read stays pending even when no message is expected, because pings and the peer's
        // close frame are handled within it.
        _stream.async_read(_inbox, Then([this] {
                               if (_stream.got_text()) {
                                   events.Put({Kind::Message, boost::beast::buffers_to_string(_inbox.data())});
                               }
                               // The next read would append to what is left in the buffer.
                               _inbox.clear();
                               Read();
                           }));
    }

    void WriteNext() {
        // Beast allows one write at a time. Each finished write calls this again, so whatever was
        // queued meanwhile follows in order.
        if (!_open || _writing || (_outbox.empty() && !_goodbye)) return;
        _writing = true;
        // The close waits for an empty outbox. _writing then stays true, so nothing is written
        // after it.
        if (_outbox.empty()) return _stream.async_close(*_goodbye, Then([this] { EndClosed(); }));
        // The write uses the string in place, so it leaves the outbox only on completion. Adding
        // to the back of a deque does not move it.
        _stream.async_write(asio::buffer(_outbox.front()), Then([this] {
                                _outbox.pop_front();
                                _writing = false;
                                WriteNext();
                            }));
    }

    void Fail(Error error) {
        // Once a close has been asked for, any error counts as closed, a peer that lets the
        // closing limit pass included.
        if (error == websocket::error::closed || _goodbye) return EndClosed();
        End({Kind::Failed, error == asio::error::shut_down ? "The socket has been shut down" : error.message()});
    }

    void EndClosed() {
        // Our own goodbye, if there is one, takes precedence over the peer's reason.
        const websocket::close_reason reason = _goodbye.value_or(_stream.reason());
        const uint16_t code = reason ? reason.code : uint16_t{websocket::close_code::no_status};
        End({Kind::Closed, std::string(reason.reason.data(), reason.reason.size()), code});
    }

    void End(WebSocketEvent last) {
        // Closing the socket below makes pending operations fail and come back here; this keeps
        // the first event the last one reported.
        if (std::exchange(_ended, true)) return;
        events.Put(std::move(last));
        _deadline.cancel();
        _resolver.cancel();
        Error ignored;
        Transport().next_layer().close(ignored);
    }

    asio::io_context& _context;
    Url _url;
    Tcp::resolver _resolver;
    asio::steady_timer _deadline;
    websocket::stream<OptionalTlsStream, /*deflateSupported=*/false> _stream;
    boost::beast::flat_buffer _inbox;
    std::deque<std::string> _outbox;
    std::optional<websocket::close_reason> _goodbye;
    bool _open = false;
    bool _writing = false;
    bool _ended = false;
};

}  // namespace

struct WebSocketWorker::Thread {
    asio::ssl::context tls{asio::ssl::context::tls_client};
    bool authoritiesLoaded = false;
    asio::io_context context;
    // Without this, run would return as soon as no connection had work, and the thread would end.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    // Declared last, so that everything the thread uses exists before it starts.
    std::thread thread{[this] { context.run(); }};
};

WebSocketWorker::WebSocketWorker() : _thread(std::make_unique<Thread>()) {}

WebSocketWorker::~WebSocketWorker() {
    // Pending handlers are abandoned, not finished. The thread has to be joined before it is
    // destroyed, or the program would terminate.
    _thread->context.stop();
    _thread->thread.join();
}

std::shared_ptr<WebSocketLink> WebSocketWorker::Open(Url url, float connectTimeoutSeconds, bool keepAlivePings) {
    // Only the first wss connection loads the authorities. The load is posted ahead of that
    // connection's first step, so it is done before the handshake.
    if (url.scheme == "wss" && !std::exchange(_thread->authoritiesLoaded, true)) {
        asio::post(_thread->context, [&tls = _thread->tls] {
            Error ignored;  // Without authorities no certificate is trusted.
            tls.set_default_verify_paths(ignored);
        });
    }
    auto connection = std::make_shared<Connection>(_thread->context, _thread->tls, std::move(url));
    // Kept out of the constructor, because shared_from_this needs a shared pointer that already
    // owns the object.
    connection->Start(connectTimeoutSeconds, keepAlivePings);
    return connection;
}

}  // namespace detail
