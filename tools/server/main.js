// Usage: node main.js [CERTIFICATE KEY]
//
// Prints the game's settings as one line, then answers one command a line until its input ends.
const fs = require('fs');
const readline = require('readline');
const { StandInServer } = require('./server');

async function main(certificate, key) {
  const server = new StandInServer();
  const tls = certificate && { cert: fs.readFileSync(certificate), key: fs.readFileSync(key) };
  console.log(JSON.stringify(await server.start(tls)));
  for await (const line of readline.createInterface({ input: process.stdin })) {
    console.log(JSON.stringify(server.control(JSON.parse(line))));
  }
  process.exit(0);
}

main(...process.argv.slice(2));
