#include "server/graphql/GraphQlMutationInput.h"

#include "server/graphql/GraphQlQueryHelper.h"

std::string GraphQlMutationInput::Build(Formatting formatting, int level, uint8_t indentationSize) const {
    return GraphQlQueryHelper::BuildInputObject(GetPropertyValues(), formatting, level, indentationSize);
}
