// A proxy on the loopback address that lets nothing through. Each engine sends
// everything not meant for 127.0.0.1 here, so that no test reaches the network
// even where a browser's own background service was missed, and the sink
// remembers who asked: the page's requests, its service worker's and the
// browser's own alike.
import {createServer} from 'node:http';

export async function startSink() {
  const asked = [];
  const server = createServer((req, res) => {
    asked.push(`${req.method} ${req.url}`);
    res.writeHead(502, {'Content-Type': 'text/plain'}).end('no network in the tests');
  });
  // Encrypted requests come as CONNECT host:port; the tunnel is never opened.
  server.on('connect', (req, socket) => {
    asked.push(`CONNECT ${req.url}`);
    socket.end('HTTP/1.1 502 Bad Gateway\r\n\r\n');
  });
  await new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(0, '127.0.0.1', ok);
  });
  return {
    host: '127.0.0.1',
    port: server.address().port,
    url: `http://127.0.0.1:${server.address().port}`,
    asked,
    stop() {
      server.closeAllConnections();
      return new Promise((done) => server.close(done));
    },
  };
}
