// The server's time, in milliseconds, which a test can move.
//
// It follows the machine's clock until it is told the game's time: from then on it stands still between those
// reports, so that a game on a virtual clock sees the server's clock and delays run at its own pace.

const MINUTE = 60 * 1000;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

class Clock {
  #offset = 0;
  #followed = null;
  /** What waits for the followed clock, soonest first: `{due, action}`. */
  #waiting = [];

  now() {
    return this.#base() + this.#offset;
  }

  set(time) {
    this.#offset = time - this.#base();
  }

  /** The game's clock now stands at `time`; what was due by then is done, in order. */
  follow(time) {
    this.#followed = time;
    while (this.#waiting.length > 0 && this.#waiting[0].due <= time) this.#waiting.shift().action();
  }

  /** Runs `action` once the clock has moved on by `milliseconds`, by the game's clock when it follows that. */
  after(milliseconds, action) {
    if (this.#followed === null) return void setTimeout(action, milliseconds);
    const due = this.#followed + milliseconds;
    const index = this.#waiting.findIndex((waiting) => waiting.due > due);
    this.#waiting.splice(index < 0 ? this.#waiting.length : index, 0, { due, action });
  }

  #base() {
    return this.#followed ?? Date.now();
  }
}

module.exports = { Clock, DAY, HOUR, MINUTE };
