// Ways to answer an HTTP request badly.

const misbehaviours = {
  /** Answers with the given status and body. */
  reply: (response, { status = 200, body = '' }) => response.writeHead(status).end(body),

  /** Promises more than it sends, although what it sends may be a whole JSON document. */
  truncate(response, { body = '{' }) {
    response.writeHead(200, { 'Content-Length': Buffer.byteLength(body) + 1 });
    response.write(body, () => response.destroy());
  },

  reset: (response) => response.destroy(),
  hang: () => {},
};

/** The faults that the next requests will meet, in order. */
class Faults {
  #queue = [];

  add({ kind, count = 1, ...details }) {
    if (!Object.hasOwn(misbehaviours, kind)) throw new Error(`Unknown fault: ${kind}`);
    for (let i = 0; i < count; i++) this.#queue.push((response) => misbehaviours[kind](response, details));
  }

  /** Whether a fault was due, and has taken the response over. */
  strike(response) {
    const fault = this.#queue.shift();
    fault?.(response);
    return fault !== undefined;
  }
}

module.exports = { Faults };
