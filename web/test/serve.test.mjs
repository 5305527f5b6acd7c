// The site server (web/serve.mjs) on a folder of its own: a file that fails to
// open is answered with an error and the server goes on; a download cut short
// closes its file; nothing is served from outside the folder through a link;
// a port it cannot listen on ends it with one line; validators and 304s, and
// gzip for the text-like files.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { after, before, describe, test } from 'node:test';
import { repo, serve } from './harness.mjs';

let scratch, root;
before(() => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'skies-serve-'));
  root = path.join(scratch, 'site');
  fs.mkdirSync(path.join(root, 'inner'), { recursive: true });
  fs.writeFileSync(path.join(root, 'index.html'), '<!doctype html>home');
  fs.writeFileSync(path.join(root, 'inner', 'kept.txt'), 'kept');
  fs.writeFileSync(path.join(root, 'big.bin'), Buffer.alloc(16 << 20, 7));
  fs.mkdirSync(path.join(scratch, 'outside'));
  fs.writeFileSync(path.join(scratch, 'outside', 'secret.txt'), 'secret');
});
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

// Resolves to { status, body } of a GET.
function get(url) {
  return new Promise((resolve, reject) => {
    http
      .get(url, (res) => {
        let body = '';
        res.setEncoding('latin1');
        res.on('data', (c) => {
          body += c;
        });
        res.on('end', () => resolve({ status: res.statusCode, body }));
      })
      .on('error', reject);
  });
}

// Resolves to { status, headers, body } (body a Buffer, as sent) of a request.
function request(url, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    http
      .request(url, { method, headers }, (res) => {
        const chunks = [];
        res.on('data', (c) => chunks.push(c));
        res.on('end', () =>
          resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }),
        );
      })
      .on('error', reject)
      .end();
  });
}

// Runs the server with `args` and resolves to how it ended.
function runServer(args) {
  return new Promise((resolve) => {
    const child = spawn(process.execPath, [path.join(repo, 'web', 'serve.mjs'), root, ...args], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let err = '';
    child.stderr.setEncoding('utf8');
    child.stderr.on('data', (c) => {
      err += c;
    });
    const timer = setTimeout(() => child.kill(), 5000);
    child.on('exit', (code) => {
      clearTimeout(timer);
      resolve({ code, err });
    });
  });
}

// The server's open descriptors of `file`, from /proc.
function openCount(pid, file) {
  const dir = `/proc/${pid}/fd`;
  let n = 0;
  for (const fd of fs.readdirSync(dir)) {
    try {
      if (fs.readlinkSync(path.join(dir, fd)) === file) ++n;
    } catch {
      /* closed meanwhile */
    }
  }
  return n;
}

describe('the site server', () => {
  test('a file that vanishes between its lookup and its opening is answered; serving goes on', async () => {
    const gone = path.join(root, 'gone.txt');
    fs.writeFileSync(gone, 'soon gone');
    // Removes the file as soon as the server has looked it up, whichever way it looks.
    const hook = path.join(scratch, 'vanish-hook.mjs');
    fs.writeFileSync(
      hook,
      `import fs from 'node:fs';
const target = process.env.SKIES_VANISH;
const vanish = (p) => { if (String(p) === target) fs.rmSync(target, { force: true }); };
for (const name of ['stat', 'lstat', 'realpath']) {
  const real = fs[name];
  fs[name] = function (p, ...rest) {
    const done = rest.pop();
    return real.call(this, p, ...rest, (err, ...out) => { if (!err) vanish(p); done(err, ...out); });
  };
  const promised = fs.promises[name];
  fs.promises[name] = async (p, ...rest) => { const out = await promised(p, ...rest); vanish(p); return out; };
}
`,
    );
    const server = await serve(root, { nodeArgs: ['--import', hook], env: { SKIES_VANISH: gone } });
    try {
      const r = await get(server.url + 'gone.txt');
      assert.ok(r.status >= 400, `status ${r.status}`);
      assert.equal(fs.existsSync(gone), false); // it did vanish in between
      assert.deepEqual(await get(server.url), { status: 200, body: '<!doctype html>home' });
    } finally {
      await server.stop();
    }
  });

  test('downloads cut short close their files', async () => {
    const server = await serve(root);
    const big = fs.realpathSync(path.join(root, 'big.bin'));
    try {
      await Promise.all(
        Array.from(
          { length: 8 },
          () =>
            new Promise((resolve, reject) => {
              const req = http.get(server.url + 'big.bin', (res) => {
                res.once('data', () => {
                  req.destroy();
                  resolve();
                });
              });
              req.on('error', () => {});
              req.setTimeout(5000, () => reject(new Error('no data')));
            }),
        ),
      );
      let open = openCount(server.pid, big);
      for (let i = 0; i < 50 && open > 0; ++i) {
        await new Promise((r) => setTimeout(r, 50));
        open = openCount(server.pid, big);
      }
      assert.equal(open, 0);
      assert.equal((await get(server.url + 'inner/kept.txt')).body, 'kept');
    } finally {
      await server.stop();
    }
  });

  test('links are followed only to files inside the folder', async () => {
    fs.symlinkSync(path.join(scratch, 'outside', 'secret.txt'), path.join(root, 'leak.txt'));
    fs.symlinkSync(path.join(scratch, 'outside'), path.join(root, 'out'));
    fs.symlinkSync(path.join(root, 'inner', 'kept.txt'), path.join(root, 'alias.txt'));
    const server = await serve(root);
    try {
      for (const rel of ['leak.txt', 'out/secret.txt']) {
        const r = await get(server.url + rel);
        assert.equal(r.status, 404, rel);
        assert.doesNotMatch(r.body, /secret/, rel);
      }
      assert.deepEqual(await get(server.url + 'alias.txt'), { status: 200, body: 'kept' });
    } finally {
      await server.stop();
    }
  });

  test('a busy port or a port that is no number ends the server with one line', async () => {
    const holder = net.createServer();
    await new Promise((r) => holder.listen(0, '127.0.0.1', r));
    try {
      for (const args of [
        ['--port', String(holder.address().port)],
        ['--port', 'eighty'],
        ['--port', '70000'],
        ['--port'],
      ]) {
        const { code, err } = await runServer(args);
        assert.notEqual(code, 0, args.join(' '));
        assert.equal(err.split('\n').filter(Boolean).length, 1, `${args.join(' ')}: ${err}`);
        assert.doesNotMatch(err, /^\s+at /m, args.join(' '));
      }
    } finally {
      holder.close();
    }
  });

  test('an unchanged file is answered 304 to its ETag or date; a changed one has a new ETag', async () => {
    const file = path.join(root, 'inner', 'changing.js');
    fs.writeFileSync(file, 'one');
    const server = await serve(root);
    const url = server.url + 'inner/changing.js';
    try {
      const first = await request(url);
      const { etag, 'last-modified': modified } = first.headers;
      assert.equal(first.status, 200);
      assert.equal(first.headers['cache-control'], 'no-cache');
      assert.ok(etag && modified, JSON.stringify(first.headers));
      for (const headers of [
        { 'If-None-Match': etag },
        { 'If-None-Match': `"other", W/${etag}` },
        { 'If-Modified-Since': modified },
      ]) {
        const r = await request(url, { headers });
        assert.equal(r.status, 304, JSON.stringify(headers));
        assert.equal(r.body.length, 0);
        assert.equal(r.headers.etag, etag);
      }
      // If-None-Match decides when both are sent.
      assert.equal(
        (
          await request(url, {
            headers: { 'If-None-Match': '"other"', 'If-Modified-Since': modified },
          })
        ).status,
        200,
      );
      fs.writeFileSync(file, 'two, longer');
      const changed = await request(url, { headers: { 'If-None-Match': etag } });
      assert.equal(changed.status, 200);
      assert.equal(changed.body.toString(), 'two, longer');
      assert.notEqual(changed.headers.etag, etag);
    } finally {
      await server.stop();
    }
  });

  test('text-like files go gzipped to a client that takes gzip, as their own entity', async () => {
    const text = 'function f() { return 1; }\n'.repeat(200);
    fs.writeFileSync(path.join(root, 'inner', 'code.js'), text);
    fs.writeFileSync(path.join(root, 'inner', 'font.woff2'), text);
    const server = await serve(root);
    const url = server.url + 'inner/code.js';
    try {
      const plain = await request(url);
      const gz = await request(url, { headers: { 'Accept-Encoding': 'br, gzip;q=0.8' } });
      assert.equal(plain.headers['content-encoding'], undefined);
      assert.equal(gz.headers['content-encoding'], 'gzip');
      assert.equal(zlib.gunzipSync(gz.body).toString(), text);
      assert.equal(Number(gz.headers['content-length']), gz.body.length);
      assert.ok(gz.body.length < text.length / 4);
      assert.notEqual(gz.headers.etag, plain.headers.etag);
      for (const r of [plain, gz]) assert.equal(r.headers.vary, 'Accept-Encoding');
      // Each encoding's ETag validates that encoding only.
      const again = await request(url, {
        headers: { 'Accept-Encoding': 'gzip', 'If-None-Match': gz.headers.etag },
      });
      assert.equal(again.status, 304);
      const other = await request(url, { headers: { 'If-None-Match': gz.headers.etag } });
      assert.equal(other.status, 200);
      assert.equal(other.body.toString(), text);
      for (const [rel, enc] of [
        ['inner/code.js', 'gzip;q=0'],
        ['inner/code.js', 'identity'],
        ['inner/font.woff2', 'gzip'],
      ]) {
        const r = await request(server.url + rel, { headers: { 'Accept-Encoding': enc } });
        assert.equal(r.headers['content-encoding'], undefined, `${rel} ${enc}`);
        assert.equal(r.body.toString(), text, `${rel} ${enc}`);
      }
    } finally {
      await server.stop();
    }
  });

  test("HEAD answers a GET's headers without its body", async () => {
    fs.writeFileSync(path.join(root, 'inner', 'page.html'), '<p>'.repeat(500));
    const server = await serve(root);
    try {
      for (const headers of [{}, { 'Accept-Encoding': 'gzip' }]) {
        const url = server.url + 'inner/page.html';
        const get = await request(url, { headers });
        const head = await request(url, { method: 'HEAD', headers });
        assert.equal(head.status, 200);
        assert.equal(head.body.length, 0);
        for (const h of [
          'content-type',
          'content-length',
          'content-encoding',
          'etag',
          'last-modified',
        ])
          assert.equal(head.headers[h], get.headers[h], `${h} ${JSON.stringify(headers)}`);
      }
    } finally {
      await server.stop();
    }
  });
});
