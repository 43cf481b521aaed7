// Usage: node main.js [CERTIFICATE KEY]
//
// Prints the game's settings as one line, then answers one command a line until its input ends; "time" is not
// answered.
const fs = require('fs');
const readline = require('readline');
const { StandInServer } = require('./server');

async function main(certificate, key) {
  const server = new StandInServer();
  const tls = certificate && { cert: fs.readFileSync(certificate), key: fs.readFileSync(key) };
  console.log(JSON.stringify(await server.start(tls)));
  for await (const line of readline.createInterface({ input: process.stdin })) {
    const command = JSON.parse(line);
    const answer = server.control(command);
    if (command.command !== 'time') console.log(JSON.stringify(answer));  // The game's time comes every frame.
  }
  process.exit(0);
}

main(...process.argv.slice(2));
