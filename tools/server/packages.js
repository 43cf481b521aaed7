// The two packages that the server needs. Debian keeps them where only its own build of Node looks.
module.paths.push('/usr/share/nodejs');

module.exports = { graphql: require('graphql'), ws: require('ws') };
