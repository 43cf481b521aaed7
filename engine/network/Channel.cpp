/*
 * Keeps one topic joined: a timer repeats the join until an ok reply arrives, and pushes made
 * meanwhile wait in a list that is sent on joining. The socket feeds in replies through Receive.
 * Once Close has cleared the socket pointer, Join, Push and Receive do nothing.
 */
#include "engine/network/Channel.h"

#include "engine/network/ChannelSocket.h"
#include "engine/time/Timers.h"

Channel::Channel(ChannelSocket& socket, std::string topic) : _socket(socket), _topic(std::move(topic)) {}

void Channel::Join() {
    if (!_socket) return;
    _joinReference = _socket->Send(_topic, "phx_join", Json::object());
    // The retry is set before any answer, so it also covers a socket that is not open. With the
    // default options it comes after 10 + 1 = 11 seconds.
    RejoinAfter(_socket->Options().pushTimeout + _socket->Options().rejoinDelay);
}

void Channel::Push(std::string event, Json payload) {
    if (!_socket) return;
    if (_joined) {
        _socket->Send(_topic, event, payload);
        return;
    }
    DropExpiredPushes();
    _held.push_back({std::move(event), std::move(payload), Time::RealNow() + _socket->Options().pushTimeout});
}

void Channel::Receive(const std::string& event, const std::string& reference, const std::string& status) {
    if (!_socket) return;
    // A late reply to an earlier join does not count, since each Join stores a new reference.
    const bool answersJoin = event == "phx_reply" && reference == _joinReference;
    if (answersJoin && status == "ok") {
        Joined();
    } else if (answersJoin || event == "phx_error") {
        RejoinAfter(_socket->Options().rejoinDelay);
    } else if (event == "phx_close") {
        Close();
    }
}

void Channel::Joined() {
    _joined = true;
    _rejoin.Dispose();
    DropExpiredPushes();
    for (const HeldPush& push : std::exchange(_held, {})) _socket->Send(_topic, push.event, push.payload);
}

void Channel::RejoinAfter(double seconds) {
    _joined = false;
    _rejoin = After(seconds, Clock::Real).Subscribe([this] { Join(); });
}

void Channel::DropExpiredPushes() {
    std::erase_if(_held, [](const HeldPush& push) { return push.deadline < Time::RealNow(); });
}

void Channel::Close() {
    _socket = nullptr;
    _held.clear();
    _rejoin.Dispose();
}
