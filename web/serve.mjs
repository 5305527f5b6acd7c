// Serves the built site: node web/serve.mjs DIR [--port N] [--lan]
// On 127.0.0.1 unless --lan is given (then on every interface, for a phone on
// the same network). Prints the address it listens on.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pipeline } from 'node:stream';

const fail = (line, code = 1) => {
  console.error(`serve: ${line}`);
  process.exit(code);
};

const args = process.argv.slice(2);
const lan = args.includes('--lan');
const portAt = args.indexOf('--port');
const portText = portAt >= 0 ? args[portAt + 1] : '8016';
if (!/^\d{1,5}$/.test(portText || '') || Number(portText) > 65535)
  fail(`--port needs a number from 0 to 65535, not '${portText ?? ''}'`, 2);
const port = Number(portText);
const host = lan ? '0.0.0.0' : '127.0.0.1';

// The folder as it really lies, links resolved: every file served must too.
let root;
try {
  root = fs.realpathSync(path.resolve(args[0] || 'build/web'));
} catch (e) {
  fail(`${args[0] || 'build/web'}: ${e.code === 'ENOENT' ? 'no such folder' : e.message}`);
}

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

// An error from looking up or opening a file, as the answer's status.
const statusOf = (err) => {
  if (['ENOENT', 'ENOTDIR', 'ELOOP', 'EISDIR'].includes(err.code)) return 404;
  if (['EACCES', 'EPERM'].includes(err.code)) return 403;
  if (['EMFILE', 'ENFILE', 'EAGAIN'].includes(err.code)) return 503;
  return 500;
};

const answer = (res, status) => {
  if (!res.headersSent) res.writeHead(status);
  res.end();
};

// Opened without waiting on a pipe and without following a last link (the
// path is already resolved), then checked on the open file itself.
const openFlags = fs.constants.O_RDONLY | fs.constants.O_NONBLOCK | fs.constants.O_NOFOLLOW;

const server = http.createServer((req, res) => {
  let rel;
  try {
    rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  } catch {
    answer(res, 400);
    return;
  }
  if (rel.includes('\0')) {
    answer(res, 400);
    return;
  }
  if (rel.endsWith('/')) rel += 'index.html';
  // Only files under the site's folder, whatever the address says.
  const file = path.resolve(root, '.' + path.posix.normalize(rel));
  if (!file.startsWith(root + path.sep) || (req.method !== 'GET' && req.method !== 'HEAD')) {
    answer(res, 403);
    return;
  }
  fs.realpath(file, (err, real) => {
    if (err) return answer(res, statusOf(err));
    // A link out of the folder is answered as if nothing were there.
    if (!real.startsWith(root + path.sep)) return answer(res, 404);
    fs.open(real, openFlags, (err, fd) => {
      if (err) return answer(res, statusOf(err));
      fs.fstat(fd, (err, st) => {
        const status = err ? statusOf(err) : st.isFile() ? 200 : 404;
        if (status !== 200 || req.method === 'HEAD' || res.destroyed) fs.close(fd, () => {});
        if (status !== 200) return answer(res, status);
        res.writeHead(200, {
          'Content-Type': types[path.extname(real)] || 'application/octet-stream',
          'Content-Length': st.size,
          // The service worker keeps the offline copy; the server always answers afresh.
          'Cache-Control': 'no-cache',
        });
        if (req.method === 'HEAD' || res.destroyed) return res.end();
        // Ends the stream, and closes its file, however the download ends.
        pipeline(fs.createReadStream('', { fd }), res, () => {});
      });
    });
  });
});

server.on('error', (e) => fail(`cannot listen on ${host}:${port}: ${e.code || e.message}`));
server.listen(port, host, () => {
  const { port: bound } = server.address();
  console.log(`serving ${root} on http://127.0.0.1:${bound}/`);
  if (lan) {
    for (const addrs of Object.values(os.networkInterfaces()))
      for (const a of addrs || [])
        if (a.family === 'IPv4' && !a.internal)
          console.log(`  on the network: http://${a.address}:${bound}/`);
  }
});
