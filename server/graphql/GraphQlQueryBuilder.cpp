#include "server/graphql/GraphQlQueryBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "server/graphql/GraphQlFieldCriteria.h"
#include "server/graphql/GraphQlQueryHelper.h"

void GraphQlQueryBuilder::IncludeScalarField(std::string_view fieldName, GraphQlArguments args) {
    Include(std::make_shared<GraphQlScalarFieldCriteria>(std::string(fieldName), std::move(args)));
}

void GraphQlQueryBuilder::IncludeObjectField(std::string_view fieldName,
                                             const GraphQlQueryBuilder& objectFieldQueryBuilder, GraphQlArguments args,
                                             std::string_view requestName) {
    Include(std::make_shared<GraphQlObjectFieldCriteria>(std::string(fieldName), objectFieldQueryBuilder,
                                                         std::move(args), std::string(requestName)));
}

void GraphQlQueryBuilder::IncludeFields(FieldMetadata::Table fields) {
    const GraphQlQueryBuilder expanded = Expand(fields, {});
    for (const Criteria& criteria : expanded._fieldCriteria) Include(criteria);
}

void GraphQlQueryBuilder::IncludeAllScalarFields() {
    for (const FieldMetadata& field : AllFields()) {
        if (!field.IsComplex) IncludeScalarField(field.Name);
    }
}

std::string GraphQlQueryBuilder::FirstCriteria() const {
    if (_fieldCriteria.empty()) throw std::logic_error("The query selects no field");
    return _fieldCriteria.front()->Key();
}

std::vector<std::string> GraphQlQueryBuilder::Keys() const {
    std::vector<std::string> keys;
    for (const Criteria& criteria : _fieldCriteria) keys.push_back(criteria->Key());
    return keys;
}

std::string GraphQlQueryBuilder::Build(Formatting formatting, uint8_t indentationSize) const {
    return Build(formatting, 1, indentationSize);
}

std::string GraphQlQueryBuilder::Build(Formatting formatting, int level, uint8_t indentationSize) const {
    const bool indented = formatting == Formatting::Indented;
    std::string body;
    std::string_view separator;
    for (const Criteria& criteria : _fieldCriteria) {
        const std::string field = criteria->Build(formatting, level, indentationSize);
        if (indented) {
            body += field + "\n";
        } else if (!field.empty()) {
            body.append(separator).append(field);
        }
        separator = ",";
    }
    if (!indented) return "{" + body + "}";
    return (Prefix().empty() ? " {\n" : "{\n") + body + GraphQlQueryHelper::GetIndentation(level - 1, indentationSize) +
           "}";
}

GraphQlQueryBuilder GraphQlQueryBuilder::Expand(FieldMetadata::Table fields,
                                                std::vector<const FieldMetadata*> enclosing) {
    enclosing.push_back(fields.data());
    GraphQlQueryBuilder builder;
    for (const FieldMetadata& field : fields) {
        if (!field.QueryBuilderType) {
            builder.IncludeScalarField(field.Name);
            continue;
        }
        const FieldMetadata::Table nested = field.QueryBuilderType();
        if (std::ranges::count(enclosing, nested.data()) > 0) {
            throw std::logic_error(
                fmt::format("Cannot select all fields: \"{}\" leads back to a type that contains it", field.Name));
        }
        builder.IncludeObjectField(field.Name, Expand(nested, enclosing));
    }
    return builder;
}

void GraphQlQueryBuilder::Include(Criteria criteria) {
    const auto earlier = std::ranges::find(_fieldCriteria, criteria->Key(), &GraphQlFieldCriteria::Key);
    if (earlier == _fieldCriteria.end()) {
        _fieldCriteria.push_back(std::move(criteria));
    } else {
        *earlier = std::move(criteria);
    }
}
