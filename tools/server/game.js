// The game's state, in memory, with the resolvers that read and change it and the commands by which tests steer it.
const crypto = require('crypto');
const { Refusal, find } = require('./api');
const { Challenges } = require('./challenges');
const { DAY, HOUR } = require('./clock');
const content = require('./content');
const { Player } = require('./player');
const { Shop } = require('./shop');
const { Wheels } = require('./wheels');

/** The schedule's days begin with the daily challenge's periods. */
const dayOf = (time) => Math.floor((time + content.challenges[0].utcOffset * HOUR) / DAY);

class Game {
  #clock;
  #challenges;
  #wheels = new Wheels();
  #shop = new Shop();
  #firstDay;

  #players = [];
  #playersByDevice = new Map();
  /** A player whom commands have set up before anyone signed in. The next one to sign in takes it over. */
  #preparedPlayer;
  #watchedAdverts = new Set();
  #giftRefusal;
  #scoreKey;
  #channels;

  constructor(scoreKey, channels, clock) {
    this.#scoreKey = scoreKey;
    this.#channels = channels;
    this.#clock = clock;
    this.#challenges = new Challenges(clock);
    this.#firstDay = dayOf(clock.now());
  }

  signUp() {
    const player = this.#preparedPlayer ?? this.#newPlayer();
    this.#preparedPlayer = undefined;
    return player;
  }

  playerOf(accessKey) {
    return this.#players.find((player) => player.accessKey === accessKey);
  }

  /** The root fields as `player` sees them; without one there is only `login`. Any other root field answers null. */
  resolvers(player) {
    const login = ({ device }) => this.#login(device);
    return player ? { login, ...this.#queries(player), ...this.#economy(player), ...this.#social(player) } : { login };
  }

  /** The advert service reports a watched video, which pays for a spin of the free wheel or for a shop item. */
  advertWatched(report) {
    const player = find(this.#players, Number(report.custom_user_id));
    if (this.#watchedAdverts.has(report.event_id)) return;
    this.#watchedAdverts.add(report.event_id);

    if (report.custom_shop_item_name) return this.#shop.payWithAdvert(player, report.custom_shop_item_name);
    const lotIds = (report.custom_lot_ids ?? '').split(',').map(Number);
    this.#wheels.spin(player, 'ads', lotIds, report.custom_boosted_hash);
  }

  /** The game's commands of README.md. Those about a player mean the newest one. */
  commands() {
    const player = () => this.#players.at(-1) ?? (this.#preparedPlayer = this.#newPlayer());
    return {
      player: (changes) => Object.assign(player(), changes),
      wallet: (counts) => Object.assign(player().balance, counts),
      grant: ({ source, sourceData = {}, balance }) => player().grant(source, sourceData, balance),
      timer: ({ type, seconds }) => player().launchTimer(type, seconds * 1000),
      score: ({ points, kind = 'ticket' }) => void player().scores.push({ points, kind, playedAt: this.#clock.now() }),
      finishChallenge: ({ type, position }) =>
        this.#challenges.finish(player(), this.#challenges.currentPeriod(type), position),
      leaderboard: ({ rows }) => void Object.assign(this.#challenges, { rivalCount: rows - 1, sendsEveryRow: true }),
      nextLot: ({ id, material }) => void (this.#wheels.nextLot = id ?? material),
      withholdPrize: ({ count = 1 }) => void (this.#wheels.withheldPrizes = count),
      refuseGift: ({ code = 'unopened_rewards_limit' }) => void (this.#giftRefusal = code),
      clock: (move) => this.#moveClock(move),
    };
  }

  #newPlayer() {
    const player = new Player(this.#players.length + 1, this.#clock, (...event) => this.#channels.publish(...event));
    this.#players.push(player);
    return player;
  }

  #login(device) {
    const { id } = typeof device === 'string' ? JSON.parse(device) : device;
    if (!id) throw new Refusal('invalid', { device: 'no_id' });
    if (!this.#playersByDevice.has(id)) this.#playersByDevice.set(id, this.signUp());
    return this.#playersByDevice.get(id);
  }

  #moveClock({ now, beforeEndOf, seconds = 0 }) {
    if (beforeEndOf) {
      this.#clock.set(this.#challenges.currentPeriod(beforeEndOf).end - seconds * 1000);
    } else {
      this.#clock.set((now ? Date.parse(now) : this.#clock.now()) + seconds * 1000);
    }
    return { now: new Date(this.#clock.now()) };
  }

  #queries(player) {
    const { boosters, lots, minigames, shopItems } = content;
    return {
      user: ({ id = player.id }) => find(this.#players, id),
      authSystems: player.authSystems,
      friendships: player.friendships,
      rewards: () => {
        // What was waiting to be pushed is part of the state that the player is now reading.
        this.#channels.forgetHeldEvents(player);
        return player.rewards;
      },
      inboxMessages: player.inbox,
      timers: player.timers,
      actionTransactions: () => this.#boostTransactions(player),
      currentTime: this.#clock.now(),
      configuration: { id: 1, name: 'default', boosters, wheelsLots: lots },
      challenges: () => this.#challenges.records(player),
      challenge: ({ id }) => find(this.#challenges.records(player), id),
      minigames,
      scheduledGames: ({ limit = 1 }) => this.#schedule(limit),
      shopItems,
      rouletteLots: ({ type }) => this.#wheels.lots(type),
    };
  }

  #economy(player) {
    return {
      reduceBalance: ({ extra }) => player.spend(extra, this.#challenges.currentPeriod('daily').key),
      collectReward: ({ id }) => player.collect(id),
      collectTimer: ({ type }) => player.collectTimer(type),
      processInboxMessages: () => this.#challenges.processInbox(player),
      collectInboxMessages: ({ ids }) => {
        const read = player.inbox.filter(({ id }) => ids.includes(id));
        player.inbox = player.inbox.filter((message) => !read.includes(message));
        return read.map((message) => ({ ...message, status: 'read' }));
      },
      spinRoulette: ({ lotIds, hash, boostedHash }) => {
        player.redeem(hash, ['spin'], 'spun');
        return this.#wheels.spin(player, 'premium', lotIds, boostedHash);
      },
      buyShopItem: ({ receipt }) => this.#shop.buy(player, receipt),
      giveFtueReward: ({ ftueKey }) => {
        if (player.giftedTips.has(ftueKey)) throw new Refusal('invalid', { ftueKey: 'already_given' });
        player.giftedTips.add(ftueKey);
        return Boolean(player.grant('ftue', { name: ftueKey }, { spin: 1 }));
      },
      useSmartLink: ({ reward = {} }) => Boolean(player.grant('smart_link', {}, reward)),
      updateRecord: (record) => this.#recordScore(player, record),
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

  #schedule(days) {
    return Array.from({ length: days }, (_, ahead) => {
      const day = dayOf(this.#clock.now()) + ahead;
      const minigame = content.minigames.at((day - this.#firstDay) % content.minigames.length);
      return { id: day, minigame, scheduledDate: day * DAY };
    });
  }

  #boostTransactions(player) {
    return player.boosts(this.#challenges.currentPeriod('daily').key).map(({ hash, rouletteType, periodKey }) => {
      return { hash, resource: 'training_ticket', status: 'spin', extra: { roulette_type: rouletteType, periodKey } };
    });
  }

  #giveGift(player, friendId) {
    const refuse = (code) => {
      throw new Refusal('invalid', { friendId: [{ code }] });
    };
    const forcedRefusal = this.#giftRefusal;
    this.#giftRefusal = undefined;
    if (forcedRefusal) refuse(forcedRefusal);

    const friendship = player.friendships.find(({ friend }) => friend.id === friendId) ?? refuse('not_friend');
    if (friendship.nextGiftTime > this.#clock.now()) refuse('cool_down_limit');
    if (player.balance.friendGift < 1) refuse('no_friend_gifts');
    player.balance.friendGift--;
    friendship.nextGiftTime = this.#clock.now() + DAY;
    return friendship.nextGiftTime;
  }

  #recordScore(player, { hash, initializationVector, minigameKey, playedAt = this.#clock.now(), points }) {
    const cipher = crypto.createDecipheriv('aes-256-cbc', this.#scoreKey, Buffer.from(initializationVector, 'base64'));
    const score = Number(cipher.update(points, 'base64', 'utf8') + cipher.final('utf8'));
    const { kind } = player.redeem(hash, ['ticket', 'trainingTicket'], 'scored');
    player.scores.push({ points: score, minigameKey, kind, playedAt: Number(playedAt) });
    return this.#challenges.records(player).find(({ type }) => type === (kind === 'ticket' ? 'daily' : 'weekly'));
  }
}

module.exports = { Game };
