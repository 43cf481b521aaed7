// The two prize wheels. A prize reaches the player only as a pushed reward that names its lot.
const crypto = require('crypto');
const { Refusal } = require('./api');
const content = require('./content');

const BOOST_FACTOR = 2;

function drawByWeight(lots) {
  let draw = crypto.randomInt(lots.reduce((sum, lot) => sum + lot.weight, 0));
  return lots.find((lot) => (draw -= lot.weight) < 0);
}

class Wheels {
  /** The id or the material of the lot that wins the next spin. */
  nextLot = undefined;
  /** How many of the next spins grant nothing. */
  withheldPrizes = 0;

  lots(type) {
    return content.lots.filter((lot) => lot.type === type);
  }

  spin(player, type, lotIds, boostedHash) {
    const canBeWon = (lot) => lot.category !== 'timer' || player.timer('TICKET');
    const shown = this.lots(type).filter((lot) => lotIds.includes(lot.id) && canBeWon(lot));
    if (shown.length === 0) throw new Refusal('invalid', { lotIds: 'not_found' });
    if (boostedHash) player.redeem(boostedHash, ['trainingTicket'], 'spun');

    const lot = shown.find(({ id, material }) => [id, material].includes(this.nextLot)) ?? drawByWeight(shown);
    this.nextLot = undefined;
    if (this.withheldPrizes > 0) {
      this.withheldPrizes--;
    } else {
      const count = lot.count * (boostedHash ? BOOST_FACTOR : 1);
      player.grant(`${type}_roulette`, { id: lot.id }, { [lot.material]: count });
    }
    return lot;
  }
}

module.exports = { Wheels };
