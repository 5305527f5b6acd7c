// Serves the built site: node web/serve.mjs DIR [--port N] [--lan]
// On 127.0.0.1 unless --lan is given (then on every interface, for a phone on
// the same network). Prints the address it listens on. Every answer carries
// validators (ETag, Last-Modified) and a conditional request for an unchanged
// file is answered 304, so the service worker's install and a reload fetch
// again only what changed; text-like files go gzipped to a client that takes it.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pipeline } from 'node:stream';
import zlib from 'node:zlib';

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
  '.woff2': 'font/woff2',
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

// Sent gzipped when the client takes it; the others (pictures in PNG, fonts
// in WOFF2) are compressed already.
const compressible = new Set(['.html', '.js', '.svg', '.json', '.webmanifest', '.wasm']);

// Whether an Accept-Encoding header takes gzip (named, or by *, at a weight above 0).
function acceptsGzip(header) {
  let gzip = null,
    any = null;
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => /^\s*q=([\d.]+)\s*$/.exec(p)).find(Boolean);
    const weight = q ? Number(q[1]) : 1;
    if (name === 'gzip' || name === 'x-gzip') gzip = weight;
    else if (name === '*') any = weight;
  }
  return (gzip ?? any ?? 0) > 0;
}

// Whether If-None-Match names `etag` (weakly compared, as for a GET).
function matchesEtag(header, etag) {
  const bare = (t) => t.trim().replace(/^W\//, '');
  return header.trim() === '*' || header.split(',').some((t) => bare(t) === bare(etag));
}

// One gzipped copy per file version (its inode, size and modification time),
// made at its first request and kept.
const gzipped = new Map();
function gzipOf(real, fd, version, done) {
  const kept = gzipped.get(real);
  if (kept && kept.version === version)
    return kept.waiting ? kept.waiting.push(done) : done(null, kept.body);
  const entry = { version, waiting: [done], body: null };
  gzipped.set(real, entry);
  const finish = (err, body) => {
    const waiting = entry.waiting;
    entry.waiting = null;
    if (err && gzipped.get(real) === entry) gzipped.delete(real);
    else if (!err) entry.body = body;
    for (const w of waiting) w(err, body);
  };
  fs.readFile(fd, (err, raw) => {
    if (err) return finish(err);
    zlib.gzip(raw, { level: 9 }, finish);
  });
}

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
      fs.fstat(fd, { bigint: true }, (err, st) => {
        const status = err ? statusOf(err) : st.isFile() ? 200 : 404;
        const close = () => fs.close(fd, () => {});
        if (status !== 200) {
          close();
          return answer(res, status);
        }
        const type = path.extname(real);
        const version = `${st.ino.toString(16)}-${st.size.toString(16)}-${st.mtimeNs.toString(16)}`;
        const gzip = compressible.has(type) && acceptsGzip(req.headers['accept-encoding']);
        // A version's gzipped answer is another entity than its plain one.
        const etag = `"${version}${gzip ? '-gz' : ''}"`;
        const headers = {
          'Content-Type': types[type] || 'application/octet-stream',
          // The service worker keeps the offline copy; the server is asked each time.
          'Cache-Control': 'no-cache',
          ETag: etag,
          'Last-Modified': st.mtime.toUTCString(),
        };
        if (compressible.has(type)) headers.Vary = 'Accept-Encoding';
        const inm = req.headers['if-none-match'];
        const ims = Date.parse(req.headers['if-modified-since'] || '');
        // If-Modified-Since counts only without If-None-Match, and in whole seconds.
        const unchanged =
          inm !== undefined
            ? matchesEtag(inm, etag)
            : !Number.isNaN(ims) && (st.mtimeMs / 1000n) * 1000n <= BigInt(ims);
        if (unchanged) {
          close();
          // Only what a 304 must repeat: the validator and the caching rules.
          const { ETag, 'Cache-Control': cache, Vary } = headers;
          res.writeHead(
            304,
            Vary ? { ETag, 'Cache-Control': cache, Vary } : { ETag, 'Cache-Control': cache },
          );
          return res.end();
        }
        if (res.destroyed) return close();
        if (gzip) {
          return gzipOf(real, fd, version, (err, body) => {
            close();
            if (err) return answer(res, statusOf(err));
            res.writeHead(200, {
              ...headers,
              'Content-Encoding': 'gzip',
              'Content-Length': body.length,
            });
            res.end(req.method === 'HEAD' ? undefined : body);
          });
        }
        res.writeHead(200, { ...headers, 'Content-Length': Number(st.size) });
        if (req.method === 'HEAD') {
          close();
          return res.end();
        }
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
