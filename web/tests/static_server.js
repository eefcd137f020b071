// A small web server for build-web/ on 127.0.0.1 (a free port), counting the bytes it sends: the browser tests
// open the page through it and report the size of the download.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// Resolves to { url, close(), sent: { bytes, files: {name: bytes} } }.
function serve(root) {
  const sent = { bytes: 0, files: {} };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(root, name);
    if (!file.startsWith(path.resolve(root) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end('not found');
      return;
    }
    const body = fs.readFileSync(file);
    sent.bytes += body.length;
    sent.files[name] = (sent.files[name] || 0) + body.length;
    res.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream',
      'Content-Length': body.length, 'Cache-Control': 'no-store' });
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`, sent, close: () => new Promise((r) => server.close(r)),
  })));
}
module.exports = { serve };
