// Players' pictures, drawn on request: /avatars/ID.png is a PNG, 160 by 120, of a colour that the id picks.
// /avatars/broken.png answers with text, as a misconfigured picture host would.
const zlib = require('zlib');

const WIDTH = 160;
const HEIGHT = 120;

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit++) crc = crc & 1 ? (crc >>> 1) ^ 0xedb88320 : crc >>> 1;
  }
  return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

function picture(id) {
  const colour = [(id * 97) % 256, (id * 57 + 80) % 256, (id * 31 + 160) % 256];
  const row = Buffer.concat([Buffer.from([0]), Buffer.from(Array(WIDTH).fill(colour).flat())]);
  const header = Buffer.alloc(13);
  header.writeUInt32BE(WIDTH, 0);
  header.writeUInt32BE(HEIGHT, 4);
  header.set([8, 2, 0, 0, 0], 8); // 8 bits a channel, RGB.
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  const pixels = zlib.deflateSync(Buffer.concat(Array(HEIGHT).fill(row)));
  return Buffer.concat([signature, chunk('IHDR', header), chunk('IDAT', pixels), chunk('IEND', Buffer.alloc(0))]);
}

/** Answers a request below /avatars/, or returns false for another path. */
function serveAvatar(path, response) {
  const match = /^\/avatars\/(\d+|broken)\.png$/.exec(path);
  if (!match) return false;
  if (match[1] === 'broken') {
    response.writeHead(200, { 'Content-Type': 'image/png' }).end('this is no picture');
  } else {
    response.writeHead(200, { 'Content-Type': 'image/png' }).end(picture(Number(match[1])));
  }
  return true;
}

module.exports = { serveAvatar };
