// Validates and executes GraphQL documents against the schema that the client is generated from.
const fs = require('fs');
const path = require('path');
const { graphql } = require('./packages');

const schema = graphql.buildSchema(fs.readFileSync(path.join(__dirname, '../../server/schema.graphql'), 'utf8'));

// The other custom scalars take any literal as it stands.
Object.assign(schema.getType('DateTime'), {
  serialize: (value) => new Date(value).toISOString(),
  parseLiteral(node) {
    const date = new Date(node.kind === graphql.Kind.STRING ? node.value : NaN);
    if (Number.isNaN(date.getTime())) throw new graphql.GraphQLError('Not a date-time');
    return date;
  },
});

/** Thrown by a resolver to refuse an operation. The client finds `code` and `details` beside the message. */
class Refusal extends Error {
  constructor(message, details = undefined, code = undefined) {
    super(message);
    Object.assign(this, { details, code });
  }
}

/** The record with that id. Refuses the operation when there is none. */
function find(records, id) {
  const record = records.find((candidate) => candidate.id === id);
  if (!record) throw new Refusal('not_found');
  return record;
}

function formatError(error) {
  const { code, details } = error.originalError ?? {};
  return { ...error.toJSON(), code, details };
}

/** Gives `{document}`, or `{errors}` for a text that the schema does not allow. */
function check(text) {
  try {
    const document = graphql.parse(text);
    const errors = graphql.validate(schema, document);
    return errors.length > 0 ? { errors: errors.map(formatError) } : { document };
  } catch (error) {
    return { errors: [{ message: error.message }] };
  }
}

/** The name of the first root field that a checked document selects. */
function rootField(document) {
  return document.definitions[0].selectionSet.selections[0].name.value;
}

/** `resolvers` has one member per root field: a value, or a function of the field's arguments. */
function execute(document, resolvers) {
  const { data, errors } = graphql.executeSync({ schema, document, rootValue: resolvers });
  return { data, errors: errors?.map(formatError) };
}

module.exports = { Refusal, check, execute, find, rootField };
