// The stand-in game server: version file, sessions, API and socket on one loopback port. See README.md.
const crypto = require('crypto');
const events = require('events');
const http = require('http');
const https = require('https');
const consumers = require('stream/consumers');
const api = require('./api');
const { serveAvatar } = require('./avatars');
const { Channels } = require('./channels');
const { Clock } = require('./clock');
const { minigames } = require('./content');
const { Faults } = require('./faults');
const { Game } = require('./game');

const HOST = '127.0.0.1';
const ADVERT_CALLBACK = '/adverts/watched';
const VERSION_FILE = /^\/version\/prod-[^/]+\/version_v2\.json$/;

function sendJson(response, value, status = 200) {
  response.writeHead(status, { 'Content-Type': 'application/json' }).end(JSON.stringify(value));
}

class StandInServer {
  #journal = { requests: [], abandoned: 0, rejected: [], subscriptions: [], confirmed: [] };
  #scoreKey = crypto.randomBytes(32);
  #faults = new Faults();
  #clock = new Clock();
  #channels = new Channels(this.#journal, this.#clock);
  #game = new Game(this.#scoreKey, this.#channels, this.#clock);
  #versionFileChanges = {};
  #origin;

  /** Listens on a free port, with TLS when given `{cert, key}`. Gives the game's settings for this server. */
  async start(tls = undefined) {
    const server = tls ? https.createServer(tls) : http.createServer();
    server.on('request', (request, response) => {
      this.#serve(request, response).catch(({ message }) => sendJson(response, { errors: [{ message }] }, 400));
    });
    server.on('upgrade', (request, socket, head) => {
      const { pathname, searchParams } = new URL(request.url, this.#origin);
      const player = pathname === '/socket/websocket' && this.#game.playerOf(searchParams.get('access_key'));
      this.#channels.upgrade(request, socket, head, player);
    });
    await events.once(server.listen(0, HOST), 'listening');
    this.#origin = `${tls ? 'https' : 'http'}://${HOST}:${server.address().port}`;
    return { versionFileHost: this.#origin, scoreKey: this.#scoreKey.toString('base64') };
  }

  /** Carries out one of the commands listed in README.md. */
  control({ command, ...details }) {
    const commands = {
      ...this.#game.commands(),
      journal: () => this.#journal,
      signUp: () => this.#signUp(),
      fault: () => this.#faults.add(details),
      versionFile: () => ({ ...this.#versionFile(), ...Object.assign(this.#versionFileChanges, details) }),
      publish: () => this.#channels.publish(details.field, details.event),
      sendRaw: () => this.#channels.sendRaw(details.text),
      dropSockets: () => this.#channels.drop(details.reason),
      socketMode: () => void (this.#channels.mode = details.mode),
      delayEvents: () => void (this.#channels.delay = details.seconds ?? 0),
      time: () => void this.#clock.follow(details.now),
    };
    if (!Object.hasOwn(commands, command)) throw new Error(`Unknown command: ${command}`);
    return commands[command](details) ?? {};
  }

  async #serve(request, response) {
    const path = request.url;
    const body = await consumers.text(request);
    if (path === '/control') return sendJson(response, this.control(JSON.parse(body)));

    this.#journal.requests.push({ path, headers: request.headers, body });
    response.on('close', () => (this.#journal.abandoned += response.writableEnded ? 0 : 1));
    if (this.#faults.strike(response)) return;

    if (VERSION_FILE.test(path)) return sendJson(response, this.#versionFile());
    if (path === '/sessions') return sendJson(response, this.#signUp());
    if (path === '/api') return this.#serveApi(request, body, response);
    if (serveAvatar(path, response)) return;
    if (path.startsWith(`${ADVERT_CALLBACK}?`)) {
      this.#game.advertWatched(Object.fromEntries(new URL(path, this.#origin).searchParams));
      return sendJson(response, {});
    }
    response.writeHead(404).end('Not found');
  }

  #serveApi(request, body, response) {
    const player = this.#game.playerOf(request.headers.authorization);
    const { document, errors } = api.check(JSON.parse(body).query);
    if (!player && (errors || api.rootField(document) !== 'login')) {
      return sendJson(response, { errors: [{ message: 'unauthorized', code: 401 }] }, 401);
    }

    if (!errors) return sendJson(response, api.execute(document, this.#game.resolvers(player)));
    this.#journal.rejected.push(errors[0].message);
    sendJson(response, { errors }, 400);
  }

  #signUp() {
    const { id, accessKey } = this.#game.signUp();
    return { userId: id, accessKey };
  }

  #versionFile() {
    return {
      ApiUrl: `${this.#origin}/api`,
      SessionsUrl: `${this.#origin}/sessions`,
      WebSocketUrl: `${this.#origin.replace('http', 'ws')}/socket`,
      IronSourceCallbackUrl: this.#origin + ADVERT_CALLBACK,
      IronSourceAndroidKey: 'stand-in',
      ScheduledGamesConfig: { ScheduledGameQueryCount: minigames.length },
      ...this.#versionFileChanges,
    };
  }
}

module.exports = { StandInServer };
