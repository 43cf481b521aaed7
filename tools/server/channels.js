// The live-event socket: channel messages in, subscription results out.
const crypto = require('crypto');
const api = require('./api');
const { ws } = require('./packages');

const CONTROL_TOPIC = '__absinthe__:control';

class Channels {
  /** "accept", "refuse" or "stall": what happens to the next sockets that ask to open. */
  mode = 'accept';

  #server = new ws.WebSocketServer({ noServer: true });
  #journal;
  #clock;
  #heldEvents = [];

  constructor(journal, clock) {
    this.#journal = journal;
    this.#clock = clock;
  }

  upgrade(request, socket, head, player) {
    socket.on('error', () => {});
    if (this.mode === 'stall') return;
    if (this.mode === 'refuse' || !player) {
      socket.end('HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n');
      return;
    }
    this.#server.handleUpgrade(request, socket, head, (client) => {
      Object.assign(client, { player, joined: false, subscriptions: [] });
      client.on('error', () => {});
      client.on('message', (text) => this.#receive(client, text));
    });
  }

  /** Seconds by which every live event is late. */
  delay = 0;

  /** Sends an event to the subscribers of `field`: all of them, or one player's, for whom it waits if need be. */
  publish(field, event, player = undefined) {
    if (this.delay > 0) this.#clock.after(this.delay * 1000, () => this.#deliver(field, event, player));
    else this.#deliver(field, event, player);
  }

  #deliver(field, event, player) {
    const resolvers = { [field]: { eventUuid: crypto.randomUUID(), ...event } };
    let sent = false;
    for (const client of this.#server.clients) {
      if (player && client.player !== player) continue;
      for (const { topic, document } of client.subscriptions) {
        if (api.rootField(document) !== field) continue;
        const payload = { subscriptionId: topic, result: api.execute(document, resolvers) };
        client.send(JSON.stringify({ topic, event: 'subscription:data', ref: null, payload }));
        sent = true;
      }
    }
    if (player && !sent) this.#heldEvents.push({ field, event, player });
  }

  forgetHeldEvents(player) {
    this.#heldEvents = this.#heldEvents.filter((held) => held.player !== player);
  }

  sendRaw(text) {
    for (const client of this.#server.clients) client.send(text);
  }

  /** Says goodbye with `reason`, or without one just cuts the connections. */
  drop(reason = undefined) {
    for (const client of this.#server.clients) {
      if (reason) client.close(1001, reason);
      else client.terminate();
    }
  }

  #receive(client, text) {
    try {
      const { topic, event, ref, payload } = JSON.parse(text);
      const response = this.#answer(client, topic, event, payload);
      const status = response.errors ? 'error' : 'ok';
      client.send(JSON.stringify({ topic, event: 'phx_reply', ref, payload: { status, response } }));
      for (const held of this.#heldEvents.splice(0)) this.#deliver(held.field, held.event, held.player);
    } catch (error) {
      this.#journal.rejected.push(`${error.message}: ${text}`);
    }
  }

  #answer(client, topic, event, payload) {
    if (topic === 'phoenix' && event === 'heartbeat') return {};
    if (topic !== CONTROL_TOPIC) throw new Error('Unknown topic');
    client.joined ||= event === 'phx_join';
    if (!client.joined) throw new Error('Pushed before joining');

    if (event === 'doc') return this.#subscribe(client, payload.query);
    if (payload.event === 'confirmed') this.#journal.confirmed.push(payload);
    return {};
  }

  #subscribe(client, query) {
    const { document, errors } = api.check(query);
    if (errors) {
      this.#journal.rejected.push(errors[0].message);
      return { errors };
    }
    const topic = `__absinthe__:doc:${crypto.randomUUID()}`;
    client.subscriptions.push({ topic, document });
    this.#journal.subscriptions.push(query);
    return { subscriptionId: topic };
  }
}

module.exports = { Channels };
