/// Collects the fields that a request asks for, and renders them as a GraphQL selection set.
#pragma once

#include <memory>
#include <span>

#include "server/graphql/ArgumentValue.h"
#include "server/graphql/Formatting.h"

class GraphQlFieldCriteria;

/// One entry of a builder type's field table.
struct FieldMetadata {
    using Table = std::span<const FieldMetadata>;

    std::string_view Name;
    bool IsComplex = false;
    Table (*QueryBuilderType)() = nullptr;  ///< Stands for an object field's builder type: it gives that type's table.
};

/// Builders are values: a field keeps a copy of its nested builder and of its arguments.
class GraphQlQueryBuilder {
public:
    virtual ~GraphQlQueryBuilder() = default;

    /// The operation keyword of a root builder. It is never rendered: whoever sends the text writes it.
    virtual std::string_view Prefix() const { return {}; }
    virtual FieldMetadata::Table AllFields() const { return {}; }

    /// Selecting a key again replaces the earlier selection, in its place.
    void IncludeScalarField(std::string_view fieldName, GraphQlArguments args = {});
    void IncludeObjectField(std::string_view fieldName, const GraphQlQueryBuilder& objectFieldQueryBuilder,
                            GraphQlArguments args = {}, std::string_view requestName = {});

    /// Selects the fields, and everything inside them. Throws `std::logic_error`, and selects nothing, when that
    /// has no end because types contain each other.
    void IncludeFields(FieldMetadata::Table fields);
    void IncludeAllFields() { IncludeFields(AllFields()); }
    void IncludeAllScalarFields();
    void Clear() { _fieldCriteria.clear(); }

    int CountCriteria() const { return static_cast<int>(_fieldCriteria.size()); }

    /// The alias or name of the first field. Throws `std::logic_error` when there is none.
    std::string FirstCriteria() const;
    std::vector<std::string> Keys() const;

    std::string Build(Formatting formatting, uint8_t indentationSize) const;
    std::string Build(Formatting formatting, int level, uint8_t indentationSize) const;

private:
    using Criteria = std::shared_ptr<const GraphQlFieldCriteria>;

    static GraphQlQueryBuilder Expand(FieldMetadata::Table fields, std::vector<const FieldMetadata*> enclosing);
    void Include(Criteria criteria);

    std::vector<Criteria> _fieldCriteria;
};

/// The base of each schema type's builder: the same operations, made to chain.
template <class TQueryBuilder>
class GraphQlQueryBuilderOf : public GraphQlQueryBuilder {
public:
    TQueryBuilder& WithAllFields() {
        IncludeAllFields();
        return Self();
    }

    /// Leaves out object fields and JSON values.
    TQueryBuilder& WithAllScalarFields() {
        IncludeAllScalarFields();
        return Self();
    }

    TQueryBuilder& WithScalarField(std::string_view fieldName, GraphQlArguments args = {}) {
        IncludeScalarField(fieldName, std::move(args));
        return Self();
    }

    TQueryBuilder& WithObjectField(std::string_view fieldName, const GraphQlQueryBuilder& queryBuilder,
                                   GraphQlArguments args = {}, std::string_view requestName = {}) {
        IncludeObjectField(fieldName, queryBuilder, std::move(args), requestName);
        return Self();
    }

private:
    TQueryBuilder& Self() { return static_cast<TQueryBuilder&>(*this); }
};
