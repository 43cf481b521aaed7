/// The app's error codes and the texts that the player reads for them.
#pragma once

#include <string>

#include "engine/core/EnumNames.h"

namespace Vex::Errors::ErrorCode {

inline constexpr auto LocalizationPrefix = "ErrorCode_";

enum class ErrorCodes {
    Unknown = -100,
    ErrorHandled = -1,
    NoError = 0,
    SocialConnectCancelled = 100,
    SocialConnectAuthenticationFailed = 200,
};
BOOST_DESCRIBE_ENUM(ErrorCodes, Unknown, ErrorHandled, NoError, SocialConnectCancelled,
                    SocialConnectAuthenticationFailed)

/// Both give the empty text for a value that is no enumerator.
std::string ToString(ErrorCodes error);
std::string ToLocalizedString(ErrorCodes error);

}  // namespace Vex::Errors::ErrorCode
