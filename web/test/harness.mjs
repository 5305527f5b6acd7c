// What the browser tests and the figures share: the site served on
// 127.0.0.1, and Debian's chromium, headless, as a phone (390 x 844 CSS
// pixels at a pixel ratio of 3, touch).
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '..', '..');
// The players' site, and the tests' one, whose page runs the test module.
export const site = process.env.SKIES_SITE || path.join(repo, 'build', 'web');
export const testSite = process.env.SKIES_TEST_SITE || path.join(repo, 'build', 'web-test-site');

export const phone = {
  width: 390,
  height: 844,
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

// Starts the static server on a free port; resolves to { url, pid, stop }.
// `nodeArgs` go to node before the server's script, `env` adds to its environment.
export function serve(dir = testSite, { nodeArgs = [], env = {} } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(
      process.execPath,
      [...nodeArgs, path.join(repo, 'web', 'serve.mjs'), dir, '--port', '0'],
      { stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, ...env } },
    );
    child.once('error', reject);
    child.once('exit', (code) => reject(new Error(`server exited with ${code}`)));
    child.stdout.setEncoding('utf8');
    child.stdout.once('data', (line) => {
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(line);
      if (!m) return reject(new Error(`server said: ${line}`));
      child.removeAllListeners('exit');
      resolve({
        url: m[1],
        pid: child.pid,
        stop: () =>
          new Promise((done) => {
            if (child.exitCode !== null) return done();
            child.once('exit', () => done());
            child.kill();
          }),
      });
    });
  });
}

export async function launch(profileDir) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profileDir,
    args: ['--no-sandbox', '--autoplay-policy=user-gesture-required', '--disable-gpu'],
  });
}

// Calls `listen` with a CDP session on each service worker the browser starts,
// before the worker runs a line, so that a Network domain enabled there sees
// every fetch the worker makes.
export async function onServiceWorkers(browser, listen) {
  const root = await browser.target().createCDPSession();
  root.on('Target.attachedToTarget', async ({ sessionId, targetInfo }) => {
    const session = root.connection().session(sessionId);
    if (!session) return;
    if (targetInfo.type === 'service_worker') await listen(session);
    await session.send('Runtime.runIfWaitingForDebugger').catch(() => {});
  });
  await root.send('Target.setAutoAttach', {
    autoAttach: true,
    waitForDebuggerOnStart: true,
    flatten: true,
    filter: [{ type: 'service_worker' }],
  });
}

// A page on the phone's viewport that keeps every console error and page error.
export async function phonePage(browser) {
  const page = await browser.newPage();
  await page.emulate({
    viewport: phone,
    userAgent:
      'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
      'Chrome/156.0 Mobile Safari/537.36',
  });
  page.errors = [];
  page.warnings = [];
  page.on('console', (m) => {
    if (m.type() === 'error') page.errors.push(m.text());
    if (m.type() === 'warn' || m.type() === 'warning') page.warnings.push(m.text());
  });
  page.on('pageerror', (e) => page.errors.push(String(e)));
  return page;
}

export const state = (page) => page.evaluate(() => window.skiesTest.state());

// Waits until the page's state satisfies `test` (a function of the state).
export async function waitForState(page, test, timeout = 15000) {
  const until = Date.now() + timeout;
  for (;;) {
    let s = null;
    try {
      s = await state(page);
    } catch {
      /* the module is not up yet */
    }
    if (s && test(s)) return s;
    if (Date.now() > until) throw new Error(`timed out; last state ${JSON.stringify(s)}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Where `what` lies on the page, in CSS pixels, as the page itself lays the
// room out: an object type's name (its first instance), an on-screen key's
// name ('alt', ...) or a room point { x, y }. The page must be opened with ?test.
export async function onScreen(page, what) {
  const at = await page.evaluate(
    (w) => (typeof w === 'string' ? skiesTest.onScreen(w) : skiesTest.onScreen('', w.x, w.y)),
    what,
  );
  if (!at) throw new Error(`nothing on the page for ${JSON.stringify(what)}`);
  return at;
}

// A quick tap on `what` (as onScreen takes it).
export async function tap(page, what) {
  const at = await onScreen(page, what);
  await page.touchscreen.tap(at.x, at.y);
}
