// One player: the wallet with the proofs of its spends, the pending rewards and the timers.
const crypto = require('crypto');
const { Refusal, find } = require('./api');
const { MINUTE } = require('./clock');
const content = require('./content');

const PROVEN_SPENDS = ['spin', 'ticket', 'trainingTicket'];

/** "training_ticket", as the shop and the wheels have it, is "trainingTicket" in the wallet. */
const walletName = (name) => name.replace(/_(.)/g, (_, letter) => letter.toUpperCase());

class Player {
  #lastId = 0;

  accessKey = crypto.randomBytes(16).toString('base64');
  nickname = 'Goose';
  timezoneOffset = '0';
  purchasesCount = 0;
  balance = { ...content.startingBalance };
  authSystems = [{ id: 1, type: 'DEVICE' }];
  friendships = content.friends.map((friend) => ({ friend, provider: 'GET_SOCIAL' }));
  rewards = [];
  inbox = [{ id: this.nextId(), name: 'welcome', status: 'new', data: { type: 'news' } }];
  timers = [];
  /** Each is `{kind, hash}`, with `scored` and `spun` once it has been presented for that. */
  proofs = [];
  scores = [];
  /** The periods that have ended for this player, and what the inbox is yet to deliver for them. */
  results = [];
  giftedTips = new Set();

  #clock;
  #publish;

  /** `publish(field, event, player)` sends a live event. */
  constructor(id, clock, publish) {
    this.id = id;
    this.insertedAt = clock.now();
    this.#clock = clock;
    this.#publish = publish;
    for (const type of Object.keys(content.timers)) this.#startTimer(type);
  }

  nextId() {
    return ++this.#lastId;
  }

  /** Makes a reward pending without telling the player. */
  addReward(source, sourceData, counts) {
    const balance = Object.fromEntries(Object.entries(counts).map(([name, count]) => [walletName(name), count]));
    const reward = { id: this.nextId(), source, sourceData, balance, status: 'new', type: 'balance' };
    this.rewards.push(reward);
    return reward;
  }

  grant(source, sourceData, counts) {
    const reward = this.addReward(source, sourceData, counts);
    this.#publish('newReward', { reward }, this);
    return reward;
  }

  collect(rewardId) {
    const reward = find(this.rewards, rewardId);
    this.rewards = this.rewards.filter((other) => other !== reward);
    for (const [name, count] of Object.entries(reward.balance)) this.balance[name] = (this.balance[name] ?? 0) + count;

    // A timer starts again only now, so that its rewards do not pile up.
    for (const [type, { kind }] of Object.entries(content.timers)) {
      if (reward.source === 'free_timer' && reward.sourceData.type === kind) this.launchTimer(type);
    }
    return { ...reward, status: 'collected' };
  }

  /** Gives the proofs by kind. A training ticket also boosts one spin in the period of `periodKey`. */
  spend(counts, periodKey) {
    const spent = Object.entries(counts);
    if (spent.some(([name, count]) => count < 0 || (this.balance[name] ?? 0) < count)) throw new Refusal('not_enough');
    for (const [name, count] of spent) this.balance[name] = (this.balance[name] ?? 0) - count;

    const proofs = {};
    for (const kind of PROVEN_SPENDS.filter((name) => counts[name] > 0)) {
      proofs[kind] = { rewardType: kind, valid: true, hash: crypto.randomUUID() };
      if (kind === 'trainingTicket') {
        const holdsFreeBoost = this.boosts(periodKey).some(({ rouletteType }) => rouletteType === 'ads');
        Object.assign(proofs[kind], { periodKey, rouletteType: holdsFreeBoost ? 'premium' : 'ads' });
      }
      this.proofs.push({ kind, ...proofs[kind] });
    }
    return proofs;
  }

  /** The proofs that can still boost a spin in this period. */
  boosts(periodKey) {
    return this.proofs.filter((proof) => proof.periodKey === periodKey && !proof.spun);
  }

  /** Takes a proof of one of these kinds for `use`, "scored" or "spun". Each serves once for each use. */
  redeem(hash, kinds, use) {
    const proof = this.proofs.find((held) => held.hash === hash && kinds.includes(held.kind) && !held[use]);
    if (!proof) throw new Refusal('invalid', { hash: 'not_found' });
    proof[use] = true;
    return proof;
  }

  timer(type) {
    return this.timers.find((timer) => timer.type === type);
  }

  launchTimer(type, duration = undefined) {
    this.#publish('launchTimer', { timer: this.#startTimer(type, duration) }, this);
  }

  /** Takes the player's word that the time is up, since a test's game may run on a faster clock. */
  collectTimer(type) {
    const timer = this.timer(type);
    if (!timer) throw new Refusal('not_found');
    this.timers = this.timers.filter((other) => other !== timer);
    this.grant('free_timer', { type: content.timers[type].kind }, content.timers[type].balance);
    return timer;
  }

  #startTimer(type, duration = content.timers[type].minutes * MINUTE) {
    const timer = { id: this.nextId(), type, finishAt: this.#clock.now() + duration };
    this.timers = [...this.timers.filter((other) => other.type !== type), timer];
    return timer;
  }
}

module.exports = { Player };
