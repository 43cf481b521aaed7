"""The rules that turn a schema definition into a record, an input object, a builder or an observable wrapper."""

from cpp import NAMESPACE, Unit, braces, class_lines, comment, header_of, indent, upper_first
from sdl import SchemaError

SCALARS = {
    "Boolean": "bool",
    "DateTime": "DateTime",
    "Decimal": "Decimal",
    "Int": "int32_t",
    "Json": "Json",
    "Long": "int64_t",
    "String": "std::string",
    "Upload": "ArgumentValue",
}

# These say "absent" themselves, so they need no std::optional around them.
SELF_ABSENT = {"Json", "Upload"}


def member_name(field):
    return upper_first(field.name)


def generated_name(definition, suffix, directive):
    """A class that is finished by hand leaves its plain name to the hand-written part."""
    return definition.name + suffix + ("Fields" if directive in definition.directives else "")


def selectable(definition):
    return [field for field in definition.members if "recordOnly" not in field.directives]


def count_table(definition, owner, name_of):
    if "counts" not in definition.directives:
        return []
    members = [f"&{owner}::{name_of(field)}," for field in definition.members]
    return ["", "/// Every count, in field order.", *braces("static constexpr std::array Counts =", members, "};")[:-1]]


class Families:
    def __init__(self, definitions):
        self.definitions = definitions

    def kind_of(self, field):
        if field.type in SCALARS:
            return "scalar"
        if field.type not in self.definitions or self.definitions[field.type].kind == "scalar":
            raise SchemaError(f"{field.name}: no C++ type stands for {field.type}")
        return self.definitions[field.type].kind

    def is_object(self, field):
        return self.kind_of(field) == "type"

    def headers(self, fields, kind, suffix=""):
        return [header_of(field.type + suffix) for field in fields if self.kind_of(field) == kind]

    # Records

    def item_type(self, field):
        return f"{field.type}Ptr" if self.is_object(field) else SCALARS[field.type]

    def record_type(self, field):
        item = self.item_type(field)
        if field.is_list:
            return f"std::vector<{item}>"
        return f"std::optional<{item}>" if field.type == "DateTime" or "optional" in field.directives else item

    def record(self, definition):
        name, fields = generated_name(definition, "", "customRecord"), definition.members
        members = []
        for field in fields:
            members += [*comment(field.doc), f"{self.record_type(field)} {member_name(field)}{{}};"]
        read = f"bool ReadJson(const Json& json, {definition.name}& record)"
        steps = [
            "if (!json.is_object()) return false;",
            *(f'ReadMember(json, "{field.name}", record.{member_name(field)});' for field in fields),
            *(["record.OnSerialized();"] if "afterRead" in definition.directives else []),
            "return true;",
        ]
        struct = braces(f"struct {name}", members + count_table(definition, name, member_name), "};")
        return Unit(
            name,
            includes=["server/model/RecordTypes.h", *self.headers(fields, "type")],
            declaration=[*comment(definition.doc), *struct, f"{read};", ""],
            bodies=braces(read, steps),
            body_includes=[header_of(definition.name), "server/graphql/JsonReader.h"],
        )

    # Input objects

    def input_type(self, field, is_argument):
        """Only an argument tells an empty text from an absent one, and may have gaps in a list of numbers."""
        item = SCALARS.get(field.type) or f"Generated::{field.type}"
        if field.is_list:
            has_gaps = is_argument and field.type == "Int"
            item = f"std::vector<std::optional<{item}>>" if has_gaps else f"std::vector<{item}>"
        elif field.type in SELF_ABSENT or (field.type == "String" and not is_argument):
            return item
        return item if field.required else f"std::optional<{item}>"

    def input_object(self, definition):
        name, fields = definition.name, definition.members
        members = [f"{self.input_type(field, False)} {member_name(field)}{{}};" for field in fields]
        members += count_table(definition, name, member_name)
        members += ["", "std::vector<InputPropertyInfo> GetPropertyValues() const override;"]
        pairs = [f'{{"{field.name}", {member_name(field)}}},' for field in fields]
        return Unit(
            name,
            includes=["<array>", "server/graphql/GraphQlMutationInput.h", header_of("Enums"), header_of("Names")]
            + self.headers(fields, "input"),
            declaration=[*comment(definition.doc), *braces(f"struct {name} : GraphQlMutationInput", members, "};")],
            bodies=braces(
                f"std::vector<InputPropertyInfo> {name}::GetPropertyValues() const", braces("return", pairs, "};")[:-1]
            ),
        )

    # Builders

    def table_entry(self, field):
        if self.is_object(field):
            return f'{{"{field.name}", true, &{field.type}QueryBuilder::AllFieldMetadata}},'
        is_complex = field.is_list or field.type == "Json" or "complex" in field.directives
        return f'{{"{field.name}", {str(is_complex).lower()}}},'

    def selector_signature(self, field, with_defaults):
        parameters = [f"const {field.type}QueryBuilder& selection"] if self.is_object(field) else []
        for argument in sorted(field.arguments, key=lambda argument: not argument.required):
            default = " = {}" if with_defaults and not argument.required else ""
            parameters.append(f"const {self.input_type(argument, True)}& {argument.name}{default}")
        return f"With{member_name(field)}({', '.join(parameters)})"

    def selector_call(self, field):
        values = [f'"{field.name}"', *(["selection"] if self.is_object(field) else [])]
        if field.arguments:
            pairs = [f'{{"{argument.name}", {argument.name}}}' for argument in field.arguments]
            values.append("{" + ", ".join(pairs) + "}")
        return f"With{'Object' if self.is_object(field) else 'Scalar'}Field({', '.join(values)})"

    def builder(self, definition):
        name, final = generated_name(definition, "QueryBuilder", "customBuilder"), f"{definition.name}QueryBuilder"
        fields = selectable(definition)
        members = [
            "static FieldMetadata::Table AllFieldMetadata();",
            "FieldMetadata::Table AllFields() const override { return AllFieldMetadata(); }",
        ]
        if definition.operation in ("mutation", "subscription"):
            members.append(f'std::string_view Prefix() const override {{ return "{definition.operation}"; }}')
        members += ["", *(f"{final}& {self.selector_signature(field, True)};" for field in fields)]

        entries = [self.table_entry(field) for field in fields if "unlisted" not in field.directives]
        table = braces("static constexpr FieldMetadata table[] =", entries, "};")
        bodies = braces(f"FieldMetadata::Table {name}::AllFieldMetadata()", [*table, "return table;"])
        for field in fields:
            signature = f"{final}& {name}::{self.selector_signature(field, False)}"
            bodies += braces(signature, [f"return {self.selector_call(field)};"])

        arguments = [argument for field in fields for argument in field.arguments]
        return Unit(
            name,
            includes=["server/graphql/GraphQlQueryBuilder.h", header_of("Enums"), header_of("Names")]
            + self.headers(fields, "type", "QueryBuilder")
            + self.headers(arguments, "input"),
            declaration=class_lines(f"{name} : public GraphQlQueryBuilderOf<{final}>", members),
            bodies=bodies,
            body_includes=[header_of(final)],
        )

    # Observable wrappers

    def wrapper(self, definition):
        name = generated_name(definition, "Reactive", "customWrapper")
        nested, accessors, storage, copies, disposals = [], [], [], [], []
        for field in selectable(definition):
            member, held = member_name(field), f"_{field.name}"
            if self.is_object(field) and not field.is_list:
                nested.append(f"{field.type}Reactive {member};")
                copies.append(f"{member}.CopyFrom(from->{member});")
                disposals.append(f"{member}.Dispose();")
                continue
            if field.is_list:
                observable = f"ObservableList<{self.item_type(field)}>"
                copies.append(f"Algorithms::ReactiveHelper::SyncCollection({held}, from->{member});")
            else:
                observable = f"Property<{self.record_type(field)}>"
                copies.append(f"{held}.Set(from->{member});")
            accessors.append(f"const {observable}& {member}() const {{ return {held}; }}")
            storage.append(f"{observable} {held};")
            disposals.append(f"{held}.Dispose();")

        # The record is taken by value: a subscriber may drop the caller's hold on it.
        copy = f"CopyFrom({definition.name}Ptr from)"
        lifetime = [f"{name}();", f"{name}(const {name}&) = delete;", f"virtual ~{name}();"]
        operations = ["/// Does nothing without a record.", f"void {copy};", "virtual void Dispose();"]
        objects = [field for field in definition.members if not field.is_list]
        storage += count_table(definition, name, lambda field: f"_{field.name}")
        return Unit(
            name,
            includes=["engine/reactive/ObservableList.h", "engine/reactive/Property.h", header_of(definition.name)]
            + self.headers(objects, "type", "Reactive"),
            declaration=class_lines(name, [*lifetime, "", *nested, *accessors, "", *operations], storage, "protected"),
            bodies=[f"{name}::{name}() = default;", f"{name}::~{name}() = default;", ""]
            + braces(f"void {name}::{copy}", ["if (!from) return;", *copies])
            + braces(f"void {name}::Dispose()", disposals),
            body_includes=["app/util/ReactiveHelper.h"],
        )


def enumerations(definitions):
    lines = []
    for definition in definitions:
        name, wire_texts = definition.name, definition.members
        members = [text.title().replace("_", "") for text in wire_texts]
        cases = [f'case {name}::{member}: return "{text}";' for member, text in zip(members, wire_texts)]
        lines += [f"enum class {name} {{ {', '.join(members)} }};", ""]
        switch = ["switch (value) {", *indent(cases), "}", "return {};"]
        lines += braces(f"constexpr std::string_view WireText({name} value)", switch)
    return Unit("Enums", ["<string_view>"], lines)


def names(objects, inputs):
    lines = []
    for name in (definition.name for definition in objects):
        lines += [f"struct {name};", f"class {name}QueryBuilder;", f"class {name}Reactive;"]
        lines += [f"using {name}Ptr = std::shared_ptr<const {name}>;", ""]
    lines += [*(f"struct {definition.name};" for definition in inputs), ""]
    return Unit("Names", ["<memory>"], lines, epilogue=[f"namespace Schema = {NAMESPACE};", ""])
