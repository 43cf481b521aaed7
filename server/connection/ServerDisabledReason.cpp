/*
 * Turns the raw strings of a server notice into a message type, a translated text and a hash of
 * that text. Init has to run after the raw fields are filled, because the getters for these three
 * values only return what it stored.
 */
#include "server/connection/ServerDisabledReason.h"

#include <boost/crc.hpp>

#include "app/text/TextProvider.h"
#include "engine/core/Strings.h"

namespace Lobby::Connection {

namespace {

using MESSAGE_TYPE = ServerDisabledReason::MESSAGE_TYPE;

// Takes the name in any letter case or the number, so "maintenance" and "2" both give Maintenance,
// while "0" and unknown words give Invalid.
MESSAGE_TYPE ReadMessageType(const std::string& text) {
    for (const MESSAGE_TYPE type : {MESSAGE_TYPE::Update, MESSAGE_TYPE::Maintenance, MESSAGE_TYPE::Notification}) {
        const bool byName = Strings::EqualsIgnoreCase(Strings::Trim(text), EnumName(type));
        if (byName || Strings::ParseInt(text) == static_cast<int>(type)) return type;
    }
    return MESSAGE_TYPE::Invalid;
}

}  // namespace

void ServerDisabledReason::Init() {
    _messageType = ReadMessageType(MessageType);
    _translatedMessage = TextProvider::Translate(std::string(MESSAGE_KEY_PREFIX) + "_" + EnumName(_messageType));

    // The hash covers the translated text, so its value follows the language and the wording.
    boost::crc_32_type hash;
    hash.process_bytes(_translatedMessage.data(), _translatedMessage.size());
    _messageHash = static_cast<int32_t>(hash.checksum());
}

std::string ServerDisabledReason::GetButtonText() const {
    if (!ButtonLocKey.empty()) {
        const std::string text = TextProvider::Translate(ButtonLocKey);
        // A text equal to its key counts as untranslated and falls back to Button_OK.
        if (text != ButtonLocKey) return text;
    }
    return TextProvider::Translate("Button_OK");
}

}  // namespace Lobby::Connection
