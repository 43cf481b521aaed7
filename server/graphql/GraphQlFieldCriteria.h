/// One selected field of a request: a leaf, or an object field with a selection of its own.
#pragma once

#include "server/graphql/GraphQlQueryBuilder.h"

class GraphQlFieldCriteria {
public:
    GraphQlFieldCriteria(std::string fieldName, GraphQlArguments args, std::string requestName = {});
    virtual ~GraphQlFieldCriteria() = default;

    const std::string FieldName;
    const std::string RequestName;  ///< The alias, or empty.

    /// The name under which the reply carries the field.
    const std::string& Key() const { return RequestName.empty() ? FieldName : RequestName; }

    virtual std::string Build(Formatting formatting, int level, uint8_t indentationSize) const = 0;

protected:
    std::string BuildArgumentClause(Formatting formatting, int level, uint8_t indentationSize) const;

private:
    GraphQlArguments _args;
};

class GraphQlScalarFieldCriteria : public GraphQlFieldCriteria {
public:
    GraphQlScalarFieldCriteria(std::string fieldName, GraphQlArguments args);

    std::string Build(Formatting formatting, int level, uint8_t indentationSize) const override;
};

class GraphQlObjectFieldCriteria : public GraphQlFieldCriteria {
public:
    GraphQlObjectFieldCriteria(std::string fieldName, const GraphQlQueryBuilder& objectQueryBuilder,
                               GraphQlArguments args, std::string requestName);

    /// Empty when nothing is selected inside the field.
    std::string Build(Formatting formatting, int level, uint8_t indentationSize) const override;

private:
    GraphQlQueryBuilder _objectQueryBuilder;
};
