/// One topic of a `ChannelSocket`.
#pragma once

#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

class ChannelSocket;

class Channel {
public:
    Channel(ChannelSocket& socket, std::string topic);

    /// Tries again whenever the join is refused or goes unanswered, or the channel fails later.
    void Join();

    /// Held back until the channel is joined, and dropped if that takes longer than the push time-out.
    void Push(std::string event, Json payload);

private:
    friend class ChannelSocket;

    struct HeldPush {
        std::string event;
        Json payload;
        double deadline;
    };

    void Receive(const std::string& event, const std::string& reference, const std::string& status);
    void Joined();
    void RejoinAfter(double seconds);
    void DropExpiredPushes();

    /// For good: a new connection makes new channels.
    void Close();

    Ref<ChannelSocket> _socket;
    std::string _topic;
    bool _joined = false;
    std::string _joinReference;
    std::vector<HeldPush> _held;
    Subscription _rejoin;
};
