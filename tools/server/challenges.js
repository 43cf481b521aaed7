// The challenges: their periods, their leaderboards against made-up rivals, and what a finished period pays.
const { Refusal } = require('./api');
const { HOUR, MINUTE } = require('./clock');
const content = require('./content');

const NO_PLACE = 2 ** 31 - 1;

/** Which runs count, by the ticket that paid for them. */
const COUNTED_TICKETS = { daily: ['ticket'], weekly: ['trainingTicket'], monthly: ['ticket', 'trainingTicket'] };

const challengeOf = (type) => content.challenges.find((challenge) => challenge.type === type);
const stamp = (time) => new Date(time).toISOString().slice(0, 16).replace('T', ' ');

function periodAt(challenge, time) {
  const length = challenge.duration * MINUTE;
  const origin = challenge.startPoint - challenge.utcOffset * HOUR;
  const number = Math.floor((time - origin) / length);
  const start = origin + number * length;
  return { challenge, number, start, end: start + length, key: `${stamp(start)}/${stamp(start + length)}` };
}

function periodOfKey(challenge, key) {
  const start = Date.parse(`${key.split('/')[0].replace(' ', 'T')}Z`);
  const period = !Number.isNaN(start) && periodAt(challenge, start);
  if (period.key !== key) throw new Refusal('invalid', { periodKey: 'not_found' });
  return period;
}

/** Null without a score in the period. The daily challenge ranks by the best run, the others by the sum. */
function pointsOf(player, { challenge, start, end }, before = Infinity) {
  const counts = ({ kind, playedAt }) =>
    COUNTED_TICKETS[challenge.type].includes(kind) && playedAt >= start && playedAt < Math.min(end, before);
  const points = player.scores.filter(counts).map((score) => score.points);
  if (points.length === 0) return null;
  return challenge.type === 'daily' ? Math.max(...points) : points.reduce((sum, run) => sum + run);
}

class Challenges {
  rivalCount = 160;
  /** Whether a leaderboard holds every row, whatever its sectors ask for. */
  sendsEveryRow = false;

  #clock;

  constructor(clock) {
    this.#clock = clock;
  }

  currentPeriod(type) {
    return periodAt(challengeOf(type), this.#clock.now());
  }

  /** The challenges' records, as `player` sees them. */
  records(player) {
    return content.challenges.map((challenge) => ({
      ...challenge,
      leaderboard: (request) => this.#leaderboard(player, periodOfKey(challenge, request.periodKey), request),
    }));
  }

  /** Ends a period for the player, at the place that the scores earn or else at `position`. */
  finish(player, period, position = undefined) {
    const row = this.#standings(player, period).find(({ id }) => id === player.id);
    player.results.push({ period, position: position ?? row.position, points: row.points ?? 0, delivered: false });
  }

  /** Turns the results of ended periods into inbox messages and rewards. */
  processInbox(player) {
    for (const challenge of content.challenges) {
      for (const period of player.scores.map(({ playedAt }) => periodAt(challenge, playedAt))) {
        const isDue = period.end <= this.#clock.now() && pointsOf(player, period) !== null;
        if (isDue && !player.results.some((result) => result.period.key === period.key)) this.finish(player, period);
      }
    }

    const delivery = { inboxMessages: [], rewards: [] };
    for (const result of player.results.filter(({ delivered }) => !delivered)) this.#deliver(player, result, delivery);
    player.inbox.push(...delivery.inboxMessages);
    return delivery;
  }

  #deliver(player, result, { inboxMessages, rewards }) {
    const { period, position, points } = result;
    const { type, inboxMilestones, winnersPrize } = period.challenge;
    const uniqKey = `${type} ${period.key}`;
    const data = { type: 'challenge', position: String(position), scoring: String(points) };
    const tell = (name) => inboxMessages.push({ id: player.nextId(), name, status: 'new', uniqKey, data });
    result.delivered = true;
    tell(`${type}_result`);

    const milestone = inboxMilestones.find(({ bounds }) => position >= bounds[0] && position <= bounds[1]);
    if (milestone) {
      const name = milestone.name.split('_').pop();
      tell(name);
      rewards.push(player.addReward('inbox', { type: 'challenge', uniqKey, name }, milestone.rewards[0]));
    }
    if (position === 1) rewards.push(player.addReward(`${type}_gold`, { periodKey: period.key }, winnersPrize));
  }

  /** Everyone, best first. The rivals' points fall off smoothly, and their order changes with each period. */
  #standings(player, period, before = undefined) {
    const { id: challengeId, topScore } = period.challenge;
    const rows = Array.from({ length: this.rivalCount }, (_, rank) => ({
      ...content.rival((rank + 37 * period.number + 53 * challengeId) % this.rivalCount),
      points: Math.ceil(topScore * (1 - rank / this.rivalCount) * (1 + rank / 4) ** -0.45),
    }));
    const isWin = (result) => result.period.challenge === period.challenge && result.position === 1;
    const wonAt = player.results.findLast(isWin)?.period.end;
    rows.push({ id: player.id, nickname: player.nickname, points: pointsOf(player, period, before), wonAt });
    rows.sort((a, b) => (b.points ?? -1) - (a.points ?? -1));
    return rows.map((row, index) => ({ ...row, position: row.points === null ? NO_PLACE : index + 1 }));
  }

  #leaderboard(player, period, { sectors = [], previousPeriodAt }) {
    const standings = this.#standings(player, period);
    const ownIndex = standings.findIndex(({ id }) => id === player.id);
    const covers = ({ type, value = 0, up = 0, down = 0 }, row, index) => {
      if (type === 'BOUND') return row.position >= value && row.position <= Math.max(value, down);
      if (type === 'CURRENT') return index >= ownIndex - up && index <= ownIndex + down;
      return index === ownIndex || player.friendships.some(({ friend }) => friend.id === row.id);
    };

    const earlier = previousPeriodAt ? this.#standings(player, period, previousPeriodAt.getTime()) : [];
    const earlierIndex = new Map(earlier.map(({ id }, index) => [id, index]));
    // The leader has a card of its own, so the first milestone's row stands before the second place.
    const milestonesAt = (position) =>
      period.challenge.inboxMilestones.filter(({ bounds }) => Math.max(bounds[0], 2) === position);

    return standings
      .map((row, index) => ({
        ...row,
        maxPoints: row.points,
        totalPoints: row.points,
        shift: previousPeriodAt && earlierIndex.get(row.id) - index,
        cursors: milestonesAt(row.position).map(({ name }) => name),
      }))
      .filter((row, index) => this.sendsEveryRow || sectors.some((sector) => covers(sector, row, index)));
  }
}

module.exports = { Challenges };
