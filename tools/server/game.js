// The game's state, in memory, and the resolvers that read and change it.
const crypto = require('crypto');
const { Refusal } = require('./api');

const HOUR = 60 * 60 * 1000;
const DAY = 24 * HOUR;

const minigames = [{ id: 1, key: 'Zavrik', name: 'Zavrik', description: 'Run, goose.', enabled: true }];
const boosters = [
  { id: 1, name: 'time_slow', boosterName: 'time_slow', minigameKey: 'universal', tier: 0, enabled: true },
];
const lots = [
  { id: 1, type: 'ads', category: 'currency', material: 'ticket', count: 1, weight: 1 },
  { id: 2, type: 'premium', category: 'booster', material: 'time_slow', count: 2, weight: 1 },
];
const shopItems = [{ id: 1, name: 'tickets', androidId: 'tickets', cost: '0.99', rewards: [{ ticket: 5 }] }];

function find(records, id) {
  const record = records.find((candidate) => candidate.id === id);
  if (!record) throw new Refusal('not_found');
  return record;
}

function schedule(days) {
  const today = Date.now() - (Date.now() % DAY);
  const gameOn = (_, day) => ({ id: day + 1, minigame: minigames[0], scheduledDate: today + day * DAY });
  return Array.from({ length: days }, gameOn);
}

class Game {
  #players = new Map();
  #nextId = 1;
  #scoreKey;
  #publish;

  /** `publish(field, event, player)` sends a live event. */
  constructor(scoreKey, publish) {
    this.#scoreKey = scoreKey;
    this.#publish = publish;
  }

  signUp() {
    const player = {
      id: this.#nextId++,
      accessKey: crypto.randomBytes(16).toString('base64'),
      nickname: 'Goose',
      timezoneOffset: '0',
      balance: { ticket: 5, trainingTicket: 5, spin: 2, friendGift: 1 },
      authSystems: [{ id: 1, type: 'DEVICE' }],
      friendships: [],
      rewards: [this.#reward({ ticket: 1 })],
      inbox: [{ id: 1, name: 'welcome', status: 'new', data: {} }],
      timers: [{ id: 1, type: 'TICKET', finishAt: Date.now() }],
      scores: [],
    };
    this.#players.set(player.accessKey, player);
    return player;
  }

  playerOf(accessKey) {
    return this.#players.get(accessKey);
  }

  /** The root fields as `player` sees them. Any other root field answers null. */
  resolvers(player) {
    return { ...this.#queries(player), ...this.#economy(player), ...this.#social(player) };
  }

  #queries(player) {
    return {
      user: ({ id = player.id }) => find([...this.#players.values()], id),
      authSystems: player.authSystems,
      friendships: player.friendships,
      rewards: player.rewards,
      inboxMessages: player.inbox,
      timers: player.timers,
      actionTransactions: [],
      currentTime: Date.now(),
      configuration: { id: 1, name: 'default', boosters, wheelsLots: lots },
      challenges: [this.#challenge()],
      challenge: ({ id }) => find([this.#challenge()], id),
      minigames,
      scheduledGames: ({ limit = 1 }) => schedule(limit),
      shopItems,
      rouletteLots: ({ type }) => lots.filter((lot) => lot.type === type),
    };
  }

  #economy(player) {
    return {
      reduceBalance: ({ extra }) => this.#spend(player, extra),
      collectReward: ({ id }) => this.#collect(player, find(player.rewards, id)),
      collectTimer: ({ type }) => this.#restartTimer(player, type),
      processInboxMessages: () => ({ inboxMessages: player.inbox, rewards: [] }),
      collectInboxMessages: ({ ids }) => ids.map((id) => Object.assign(find(player.inbox, id), { status: 'read' })),
      spinRoulette: ({ lotIds }) => find(lots, lotIds[0]),
      buyShopItem: () => [this.#give(player, shopItems[0].rewards[0])],
      giveFtueReward: () => Boolean(this.#give(player, { spin: 1 })),
      useSmartLink: ({ reward = {} }) => Boolean(this.#give(player, reward)),
      updateRecord: (record) => {
        player.scores.push(this.#decryptScore(record));
        return this.#challenge();
      },
    };
  }

  #social(player) {
    return {
      updateUser: ({ user }) => Object.assign(player, user),
      updateAuthSystem: ({ id, entity }) => Object.assign(find(player.authSystems, id), entity),
      socialConnect: ({ type }) => ({ type, user: player }),
      useReferralLink: true,
      addFriends: ({ ids, provider }) => {
        for (const id of ids) player.friendships.push({ friend: { id: Number(id), nickname: 'Gander' }, provider });
        return 'ok';
      },
      removeFriends: ({ ids }) => {
        player.friendships = player.friendships.filter(({ friend }) => !ids.includes(String(friend.id)));
        return 'ok';
      },
      giveGift: ({ friendId }) => this.#giveGift(player, friendId),
    };
  }

  #reward(balance) {
    return { id: this.#nextId++, balance, source: 'gift', sourceData: {}, status: 'new', type: 'balance' };
  }

  #give(player, balance) {
    const reward = this.#reward(balance);
    player.rewards.push(reward);
    this.#publish('newReward', { reward }, player);
    return reward;
  }

  #collect(player, reward) {
    player.rewards = player.rewards.filter((other) => other !== reward);
    for (const [name, count] of Object.entries(reward.balance)) {
      player.balance[name] = (player.balance[name] ?? 0) + count;
    }
    return { ...reward, status: 'collected' };
  }

  #spend(player, counts) {
    const spent = Object.entries(counts);
    if (spent.some(([name, count]) => (player.balance[name] ?? 0) < count)) throw new Refusal('not_enough');
    for (const [name, count] of spent) player.balance[name] -= count;
    return Object.fromEntries(spent.map(([name]) => [name, { valid: true, hash: crypto.randomUUID() }]));
  }

  #restartTimer(player, type) {
    const timer = player.timers.find((candidate) => candidate.type === type);
    if (!timer) throw new Refusal('not_found');
    timer.finishAt = Date.now() + HOUR;
    this.#publish('launchTimer', { timer }, player);
    return timer;
  }

  #giveGift(player, friendId) {
    const friendship = player.friendships.find(({ friend }) => friend.id === friendId);
    if (!friendship) throw new Refusal('invalid', { friendId: 'not_friend' });
    if (friendship.nextGiftTime > Date.now()) throw new Refusal('invalid', { friendId: 'too_early' });
    friendship.nextGiftTime = Date.now() + DAY;
    return friendship.nextGiftTime;
  }

  #decryptScore({ points, initializationVector }) {
    const cipher = crypto.createDecipheriv('aes-256-cbc', this.#scoreKey, Buffer.from(initializationVector, 'base64'));
    return Number(cipher.update(points, 'base64', 'utf8') + cipher.final('utf8'));
  }

  #challenge() {
    const leaderboard = () =>
      [...this.#players.values()]
        .filter(({ scores }) => scores.length > 0)
        .map(({ id, nickname, scores }) => ({ id, nickname, maxPoints: Math.max(...scores) }))
        .sort((a, b) => b.maxPoints - a.maxPoints)
        .map((row, index) => ({ ...row, position: index + 1 }));
    const inboxMilestones = [{ name: 'daily_top', bounds: [1, 3], rewards: [{ spin: 1 }] }];
    return { id: 1, type: 'daily', enabled: true, duration: 24 * 60, startPoint: 0, inboxMilestones, leaderboard };
  }
}

module.exports = { Game };
