/// A TCP stream that is encrypted or not, decided at run time.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/role.hpp>
#include <functional>
#include <memory>

namespace detail {

/// One stream type for ws and wss, which also hides handler types from the TLS layer. Both spare the compiler most
/// of its work on the WebSocket templates. It serves a single thread.
class OptionalTlsStream {
public:
    using Socket = boost::asio::ip::tcp::socket;
    using Error = boost::system::error_code;
    using executor_type = Socket::executor_type;

    OptionalTlsStream(boost::asio::io_context& context, boost::asio::ssl::context& tls, bool encrypted)
        : _tls(context, tls), _encrypted(encrypted) {}

    bool IsEncrypted() const { return _encrypted; }
    boost::asio::ssl::stream<Socket>& Tls() { return _tls; }

    // The rest is what Beast asks of a stream, under Beast's names.

    executor_type get_executor() { return _tls.get_executor(); }
    Socket& next_layer() { return _tls.next_layer(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler handler) {
        const auto buffer = FirstOf<boost::asio::mutable_buffer>(buffers);
        Completion done = Erase(std::move(handler));
        if (_encrypted) return _tls.async_read_some(buffer, std::move(done));
        next_layer().async_read_some(buffer, std::move(done));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler handler) {
        const auto buffer = FirstOf<boost::asio::const_buffer>(buffers);
        Completion done = Erase(std::move(handler));
        if (_encrypted) return _tls.async_write_some(buffer, std::move(done));
        next_layer().async_write_some(buffer, std::move(done));
    }

    /// The closing handshake has already shown that nothing was cut off, so TLS needs no goodbye of its own.
    template <class Handler>
    friend void async_teardown(boost::beast::role_type, OptionalTlsStream& stream, Handler handler) {
        Error ignored;
        stream.next_layer().close(ignored);
        boost::asio::post(stream.get_executor(), [handler = std::move(handler)]() mutable { handler(Error()); });
    }

private:
    using Completion = std::function<void(Error, size_t)>;

    template <class Handler>
    static Completion Erase(Handler handler) {
        auto shared = std::make_shared<Handler>(std::move(handler));
        return [shared](Error error, size_t size) { (*shared)(error, size); };
    }

    template <class Buffer, class Buffers>
    static Buffer FirstOf(const Buffers& buffers) {
        const auto end = boost::asio::buffer_sequence_end(buffers);
        for (auto it = boost::asio::buffer_sequence_begin(buffers); it != end; ++it) {
            if (const Buffer buffer(*it); buffer.size() > 0) return buffer;
        }
        return {};
    }

    boost::asio::ssl::stream<Socket> _tls;
    bool _encrypted;
};

}  // namespace detail
