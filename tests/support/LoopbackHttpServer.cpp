/*
 * Serves one connection at a time on a background thread: it reads a request, records it, finds
 * the reply by path, writes that and closes the connection. The test's thread sets replies and
 * reads requests under the same mutex. The destructor ends the accept loop by shutting the
 * listening socket down, then joins the thread.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

// False stands for the end of the stream as well as for an error.
bool ReadMore(int socket, std::string& text) {
    char buffer[4096];
    const ssize_t size = read(socket, buffer, sizeof buffer);
    if (size > 0) text.append(buffer, size);
    return size > 0;
}

std::optional<LoopbackHttpServer::Request> ReadRequest(int socket) {
    constexpr std::string_view blankLine = "\r\n\r\n";
    constexpr std::string_view lengthHeader = "Content-Length: ";

    std::string text;
    while (text.find(blankLine) == text.npos) {
        if (!ReadMore(socket, text)) return std::nullopt;
    }
    // For "GET /a HTTP/1.1", "Host: x" and a blank line, the headers start at 17 and the body at
    // 28. Body bytes that came along with the headers are kept.
    const size_t bodyStart = text.find(blankLine) + blankLine.size();
    const size_t headersStart = text.find('\n') + 1;

    LoopbackHttpServer::Request request;
    std::istringstream(text) >> request.method >> request.target;
    request.headers = text.substr(headersStart, bodyStart - headersStart);
    request.body = text.substr(bodyStart);

    // Without this header the length is 0 and nothing more is read.
    const size_t header = request.headers.find(lengthHeader);
    const size_t length = header == text.npos ? 0 : std::stoul(request.headers.substr(header + lengthHeader.size()));
    while (request.body.size() < length) {
        if (!ReadMore(socket, request.body)) return std::nullopt;
    }
    return request;
}

void WriteReply(int socket, const LoopbackHttpServer::Reply& reply) {
    // A cut-off reply declares one byte too many: a body of 5 bytes announces 6, and then the
    // connection closes.
    const std::string text = fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                                         reply.status, reply.body.size() + reply.cutOff, reply.headers, reply.body);
    send(socket, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at 0, so the system picks a free one, and getsockname writes it back into
    // the address.
    if (bind(_listener, generic, size) || listen(_listener, SOMAXCONN) || getsockname(_listener, generic, &size)) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Wakes the thread out of accept4 with an error. The descriptor is closed only after the join,
    // so its number cannot be reused while the thread still needs it.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LoopbackHttpServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackHttpServer::Run() {
    std::vector<int> keptWaiting;
    for (int client; (client = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        // A client that leaves before its request is complete gets no reply and is not recorded.
        if (const auto request = ReadRequest(client)) {
            const Reply reply = Answer(*request);
            if (reply.silent) {
                keptWaiting.push_back(client);
                continue;
            }
            WriteReply(client, reply);
        }
        close(client);
    }
    for (const int client : keptWaiting) close(client);
}

LoopbackHttpServer::Reply LoopbackHttpServer::Answer(Request request) {
    const std::lock_guard lock(_mutex);
    // "/a?x=1" is looked up as "/a". The request is recorded before the reply goes out, so a test
    // that has its reply also finds the request.
    const auto reply = _replies.find(request.target.substr(0, request.target.find('?')));
    _requests.push_back(std::move(request));
    return reply == _replies.end() ? Reply{.body = "Not found", .status = 404} : reply->second;
}
