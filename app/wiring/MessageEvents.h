/// Requests for message boxes, posted on the event bus.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/wiring/IMainEvent.h"

namespace Lobby::Model::Generated {
struct Reward;
struct User;
}  // namespace Lobby::Model::Generated

namespace Lobby::Controller {
struct AggregateReward;
}

enum class MessageBoxType {
    Simple = 0,
    TwoButton = 2,
    Inbox = 3,
    Reward = 4,
    SocialGift = 5,
    Loading = 6,
    Reconnecting = 7,
    FinishGame = 8,
};

struct MessageEvent : IMainEvent {
    MessageBoxType MessageType() const { return _messageType; }
    void SetMessageType(MessageBoxType type) { _messageType = type; }

    std::string text;
    std::vector<std::string> buttonLabels;
    std::function<void()> onComplete;
    /// Lets the loading box take a text that it is already showing.
    bool blankText = false;

private:
    MessageBoxType _messageType = MessageBoxType::Simple;
};

struct TwoButtonMessageEvent : MessageEvent {
    TwoButtonMessageEvent() { SetMessageType(MessageBoxType::TwoButton); }
};

struct InboxMessageEvent : MessageEvent {
    InboxMessageEvent() { SetMessageType(MessageBoxType::Inbox); }
};

struct RewardInboxMessageEvent : InboxMessageEvent {
    RewardInboxMessageEvent() { SetMessageType(MessageBoxType::Reward); }

    std::string bottom_text;
    std::shared_ptr<const Lobby::Model::Generated::Reward> reward;
    std::shared_ptr<const Lobby::Controller::AggregateReward> aggregateReward;
    /// One action per button. Hides the base's single action.
    std::vector<std::function<void()>> onComplete;
    /// The friend who gave the reward.
    std::shared_ptr<const Lobby::Model::Generated::User> friendUser;
    /// Shown at once, instead of after the question that is open.
    bool forceShow = false;
};

struct SocialGiftMessageEvent : RewardInboxMessageEvent {
    SocialGiftMessageEvent() { SetMessageType(MessageBoxType::SocialGift); }
};

struct LoadingMessageEvent : MessageEvent {
    LoadingMessageEvent() { SetMessageType(MessageBoxType::Loading); }
};

/// A run's time is over.
struct FinishMessageEvent : MessageEvent {};

/// A scene could not be loaded.
struct LoadingFailedMessageEvent : MessageEvent {};
