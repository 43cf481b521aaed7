// The server's time, in milliseconds, which a test can move.

const MINUTE = 60 * 1000;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

class Clock {
  #offset = 0;

  now() {
    return Date.now() + this.#offset;
  }

  set(time) {
    this.#offset = time - Date.now();
  }
}

module.exports = { Clock, DAY, HOUR, MINUTE };
