/// The server's notice to the player: a required update, a maintenance stop, or a one-time notification.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/EnumNames.h"

namespace Lobby::Connection {

class ServerDisabledReason {
public:
    enum class MESSAGE_TYPE { Invalid, Update, Maintenance, Notification };
    BOOST_DESCRIBE_NESTED_ENUM(MESSAGE_TYPE, Invalid, Update, Maintenance, Notification)

    static constexpr const char* MESSAGE_KEY_PREFIX = "ServerMessage";

    // As the version file gives them.
    std::string MessageType;
    std::string Button_AndroidUrl;
    std::string Button_IosUrl;
    std::string ButtonLocKey;

    /// Works out the three values below, in the current language.
    void Init();

    MESSAGE_TYPE messageType() const { return _messageType; }
    const std::string& translatedMessage() const { return _translatedMessage; }

    /// The same in every run, so it can be stored to show a notification only once.
    int32_t messageHash() const { return _messageHash; }

    std::string GetButtonText() const;
    const std::string& GetButtonUrl() const { return Button_AndroidUrl; }

private:
    MESSAGE_TYPE _messageType = MESSAGE_TYPE::Invalid;
    std::string _translatedMessage;
    int32_t _messageHash = 0;
};

}  // namespace Lobby::Connection
