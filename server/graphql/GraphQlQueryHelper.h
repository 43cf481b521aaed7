/// Writes values as GraphQL literals. All escaping happens here, so callers pass their texts as they are.
#pragma once

#include "server/graphql/ArgumentValue.h"
#include "server/graphql/Formatting.h"

namespace GraphQlQueryHelper {

std::string GetIndentation(int level, uint8_t indentationSize);

/// Empty for an absent value. Throws `std::invalid_argument` for a value that GraphQL cannot express.
std::string BuildArgumentValue(const ArgumentValue& value, Formatting formatting, int level, uint8_t indentationSize);

std::string BuildInputObject(const ArgumentValue::InputObject& properties, Formatting formatting, int level,
                             uint8_t indentationSize);

/// Whether an argument is left out of its field: an absent value is, and so is a 32-bit 0.
bool ShouldOmitValue(const ArgumentValue& value);

/// The wire text of an enumeration member. Throws `std::invalid_argument` for a value that is not a member.
std::string ConvertEnumToString(const ArgumentValue& member);

}  // namespace GraphQlQueryHelper
