/// The base of the schema's input objects.
#pragma once

#include "server/graphql/ArgumentValue.h"
#include "server/graphql/Formatting.h"

class GraphQlMutationInput {
public:
    virtual ~GraphQlMutationInput() = default;

    /// Every property, set or not, in field order.
    virtual std::vector<InputPropertyInfo> GetPropertyValues() const = 0;

    /// The object literal. Unset properties and empty texts are left out.
    std::string Build(Formatting formatting, int level, uint8_t indentationSize) const;
};
