// What the stand-in has on offer. The texts of these names are in assets/texts/catalogue.csv.

const withIds = (records, firstId = 1) => records.map((record, index) => ({ id: firstId + index, ...record }));

/** In the order in which they are scheduled. The game looks a minigame's title up by its name. */
const minigames = withIds(
  ['Zavrik', 'CitySmash', 'RollJump', 'TrayGame', 'TrommelGame', 'TargetHit', 'DropDown', 'DunkMaster'].map((key) => ({
    key,
    name: key,
    description: '',
    enabled: true,
  })),
);

const boosters = withIds(
  ['time_slow', 'double_score', 'invulnerability'].map((boosterName) => ({
    name: `universal_${boosterName}`,
    boosterName,
    minigameKey: 'universal',
    tier: 0,
    enabled: true,
  })),
);

const startingBalance = {
  ticket: 5,
  trainingTicket: 5,
  spin: 3,
  friendGift: 3,
  universalTimeSlow: 1,
  universalDoubleScore: 2,
  universalInvulnerability: 1,
};

/** By wire name: how long each runs, and the reward that it yields. */
const timers = {
  TICKET: { minutes: 20, kind: 'ticket', balance: { ticket: 1 } },
  FRIEND_GIFT: { minutes: 240, kind: 'friend_gift', balance: { friendGift: 1 } },
};

/** Each row is a lot's category, material, count and weight. */
function wheel(type, rows) {
  return rows.map(([category, material, count, weight]) => {
    return { type, category, material, count, weight, rarityCategory: weight < 8 ? 'rare' : 'common' };
  });
}

const lots = withIds([
  ...wheel('ads', [
    ['trainingTicket', 'training_ticket', 1, 20],
    ['trainingTicket', 'training_ticket', 3, 6],
    ['ticket', 'ticket', 1, 10],
    ['ticket', 'ticket', 2, 3],
    ['spin', 'spin', 1, 10],
    ['timer', 'cut_timer', 1, 8],
    ['timer', 'cut_timer', 1, 8],
    ['booster', 'universal_time_slow', 1, 12],
    ['booster', 'universal_double_score', 1, 12],
    ['booster', 'universal_invulnerability', 1, 11],
  ]),
  ...wheel('premium', [
    ['ticket', 'ticket', 2, 18],
    ['ticket', 'ticket', 5, 7],
    ['ticket', 'ticket', 15, 1],
    ['trainingTicket', 'training_ticket', 3, 18],
    ['trainingTicket', 'training_ticket', 8, 6],
    ['spin', 'spin', 2, 10],
    ['spin', 'spin', 5, 3],
    ['booster', 'universal_time_slow', 3, 13],
    ['booster', 'universal_double_score', 3, 12],
    ['booster', 'universal_invulnerability', 2, 12],
  ]),
]).map((lot) => ({ ...lot, uniqueKey: lot.id }));

const eachBooster = (count) => ({
  universalTimeSlow: count,
  universalDoubleScore: count,
  universalInvulnerability: count,
});

function shopItem(name, cost, reward, details = {}) {
  const productId = name.replace(/(?<=.)[A-Z]/g, '_$&').toLowerCase();
  const listing = { category: 'Shop_Item', type: 'purchase', enabled: true, priority: 0, imagePath: name };
  return { name, cost, rewards: [reward], androidId: productId, iosId: productId, ...listing, ...details };
}

const shopItems = withIds([
  shopItem('TicketsFew', '0.99', { ticket: 5 }),
  shopItem('TicketsRoll', '2.99', { ticket: 20 }),
  shopItem('TicketsCrate', '6.99', { ticket: 60 }),
  shopItem('SpinsFew', '0.99', { spin: 3 }),
  shopItem('SpinsMany', '2.99', { spin: 12 }),
  shopItem('SpinsHeap', '5.99', { spin: 30 }),
  shopItem('TimeSlow', '1.49', { universalTimeSlow: 5 }),
  shopItem('DoubleScore', '1.99', { universalDoubleScore: 5 }),
  shopItem('Invulnerability', '1.99', { universalInvulnerability: 5 }),
  shopItem('StarterOffer', '1.99', { ticket: 10, training_ticket: 10, spin: 5 }, { category: 'Offer' }),
  shopItem('StuntPack', '4.99', eachBooster(5)),
  shopItem('DirectorsPack', '9.99', { ticket: 50, spin: 20, universalDoubleScore: 10 }),
  shopItem('ContinueTicket', '0.49', { ticket: 1 }),
  shopItem('AdsOfferTicket', '0', { ticket: 1 }, { category: 'Offer', type: 'ads' }),
]).map((item, index, all) => ({ ...item, sorting: all.length - index }));

/** A milestone's bounds are its first and its last place. Prizes grow with `size`. */
function challenge(type, days, size, topScore) {
  const milestone = (name, bounds, reward) => ({ name: `${type}_${name}`, bounds, rewards: [reward] });
  return {
    type,
    enabled: true,
    duration: days * 24 * 60,
    startPoint: Date.UTC(2024, 0, 1),
    utcOffset: -7,
    winRateLimit: 3,
    inboxMilestones: [
      milestone('gold', [1, 10], { ticket: 5 * size, spin: 3 * size }),
      milestone('silver', [11, 50], { ticket: 2 * size, spin: size }),
      milestone('bronze', [51, 100], { trainingTicket: 3 * size }),
    ],
    winnersPrize: { ticket: 25 * size },
    topScore,
  };
}

const challenges = withIds([
  challenge('daily', 1, 1, 940),
  challenge('weekly', 7, 2, 7800),
  challenge('monthly', 28, 4, 31500),
]);

const RIVAL_FIRST_NAMES = `Captain Dizzy Lady Turbo Grumpy Sir Lucky Professor Tiny Wild Sneaky Auntie Major Fluffy
  Disco Baron Speedy`.split(/\s+/);
const RIVAL_LAST_NAMES = `Honk Waddles Feathers Gander Quill Puddle Beaky Mallard Pickles Noodle Biscuit Flapjack
  Pebble`.split(/\s+/);

/** The made-up player of that number, from 0. The two lists share no factor, so every pair comes up in turn. */
function rival(index) {
  const round = Math.floor(index / (RIVAL_FIRST_NAMES.length * RIVAL_LAST_NAMES.length));
  const name = [RIVAL_FIRST_NAMES, RIVAL_LAST_NAMES].map((names) => names[index % names.length]).join(' ');
  return { id: 1001 + index, nickname: round > 0 ? `${name} ${round + 1}` : name };
}

const friends = [0, 4, 9, 21, 38, 77].map(rival);

module.exports = { boosters, challenges, friends, lots, minigames, rival, shopItems, startingBalance, timers };
