#include "server/graphql/GraphQlFieldCriteria.h"

#include <fmt/format.h>

#include "server/graphql/GraphQlQueryHelper.h"

using namespace GraphQlQueryHelper;

GraphQlFieldCriteria::GraphQlFieldCriteria(std::string fieldName, GraphQlArguments args, std::string requestName)
    : FieldName(std::move(fieldName)), RequestName(std::move(requestName)), _args(std::move(args)) {}

std::string GraphQlFieldCriteria::BuildArgumentClause(Formatting formatting, int level, uint8_t indentationSize) const {
    const std::string blank = formatting == Formatting::Indented ? " " : "";
    std::vector<std::string> entries;
    for (const auto& [name, value] : _args) {
        if (ShouldOmitValue(value)) continue;
        entries.push_back(name + ":" + blank + BuildArgumentValue(value, formatting, level, indentationSize));
    }
    return entries.empty() ? "" : fmt::format("({}){}", fmt::join(entries, "," + blank), blank);
}

GraphQlScalarFieldCriteria::GraphQlScalarFieldCriteria(std::string fieldName, GraphQlArguments args)
    : GraphQlFieldCriteria(std::move(fieldName), std::move(args)) {}

std::string GraphQlScalarFieldCriteria::Build(Formatting formatting, int level, uint8_t indentationSize) const {
    const std::string indentation = formatting == Formatting::Indented ? GetIndentation(level, indentationSize) : "";
    return indentation + FieldName + BuildArgumentClause(formatting, level, indentationSize);
}

GraphQlObjectFieldCriteria::GraphQlObjectFieldCriteria(std::string fieldName,
                                                       const GraphQlQueryBuilder& objectQueryBuilder,
                                                       GraphQlArguments args, std::string requestName)
    : GraphQlFieldCriteria(std::move(fieldName), std::move(args), std::move(requestName)),
      _objectQueryBuilder(objectQueryBuilder) {}

std::string GraphQlObjectFieldCriteria::Build(Formatting formatting, int level, uint8_t indentationSize) const {
    if (_objectQueryBuilder.CountCriteria() == 0) return {};

    std::string text = RequestName.empty() ? "" : RequestName + ":";
    text += formatting == Formatting::Indented ? GetIndentation(level, indentationSize) + FieldName + " " : FieldName;
    text += BuildArgumentClause(formatting, level, indentationSize);
    return text + _objectQueryBuilder.Build(formatting, level + 1, indentationSize);
}
