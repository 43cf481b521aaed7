// The shop: it believes any receipt that names one of its products, but only once.
const { Refusal } = require('./api');
const { shopItems } = require('./content');

/** A receipt nests JSON in JSON, at each level either as an object or as its text. */
function unfold(value) {
  try {
    return typeof value === 'string' ? JSON.parse(value) : value;
  } catch {
    return undefined;
  }
}

const deliver = (player, item) => player.grant('shop_item', { id: item.id, name: item.name }, item.rewards[0]);

class Shop {
  #completedOrders = new Set();

  buy(player, receipt) {
    const { productId, orderId } = unfold(unfold(unfold(receipt)?.Payload)?.json) ?? {};
    const item = shopItems.find(({ androidId, type }) => androidId === productId && type !== 'ads');
    if (!item || !orderId) throw new Refusal('invalid', { receipt: 'not_valid' });
    if (this.#completedOrders.has(orderId)) {
      throw new Refusal('invalid', { hash: 'This transaction has already been completed' });
    }

    this.#completedOrders.add(orderId);
    player.purchasesCount++;
    return [deliver(player, item)];
  }

  payWithAdvert(player, itemName) {
    const item = shopItems.find(({ name, type }) => name === itemName && type === 'ads');
    if (!item) throw new Refusal('not_found');
    deliver(player, item);
  }
}

module.exports = { Shop };
