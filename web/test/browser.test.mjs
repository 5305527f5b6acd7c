// The web build in Debian's chromium, headless, as a phone with a touch
// screen: start, touch, saves, sound, offline start, and the same stage
// outcome as the desktop's headless run.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  launch,
  onServiceWorkers,
  onScreen,
  phone,
  phonePage,
  repo,
  serve,
  site,
  state,
  tap,
  waitForState,
} from './harness.mjs';

const shots = path.join(repo, 'build', 'web-test');
fs.mkdirSync(shots, { recursive: true });

// One chromium for every test; each test has a browser context of its own,
// which shares no storage, cache or service worker with the others.
let server, chromium, profile;
before(async () => {
  server = await serve();
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'skies-profile-'));
  chromium = await launch(profile);
});
after(async () => {
  await chromium?.close();
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
  await server?.stop();
});

// A fresh browser context of the one chromium, closed after `body`.
async function withBrowser(body) {
  const context = await chromium.createBrowserContext();
  try {
    return await body(context);
  } finally {
    await context.close();
  }
}

const atMenu = (s) => s.room === 'rm_main' && s.frame > 100;

// Taps `what` until the state passes `test`: a card shown over the game (the
// local ads' interstitial) takes the first tap.
async function tapUntil(page, what, test) {
  for (let i = 0; i < 5; ++i) {
    await tap(page, what);
    try {
      return await waitForState(page, test, 1000);
    } catch {
      /* tap again */
    }
  }
  return waitForState(page, test, 1000);
}

// Headless chromium lets any page start sound; a phone's browser holds an
// audio context until the page resumes it during a touch. This makes the
// page's contexts behave as a phone's.
function holdAudioUntilGesture() {
  const Real = window.AudioContext;
  window.AudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      super.suspend();
    }
    resume() {
      return navigator.userActivation.isActive ? super.resume() : Promise.resolve();
    }
  };
}

// The share of sampled pixels unlike the most common colour of a PNG image.
async function variety(page, png) {
  return page.evaluate(async (b64) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const img = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, img.width, img.height).data;
    const counts = new Map();
    let n = 0;
    for (let i = 0; i < px.length; i += 4 * 97, ++n) {
      const k = (px[i] << 16) | (px[i + 1] << 8) | px[i + 2];
      counts.set(k, (counts.get(k) || 0) + 1);
    }
    return 1 - Math.max(...counts.values()) / n;
  }, png.toString('base64'));
}

describe('the page on a phone', () => {
  test('boots to the main menu, sharp and without a console error', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await page.goto(server.url);
      await waitForState(page, atMenu);
      const png = await page.screenshot({ path: path.join(shots, 'menu.png') });
      assert.ok((await variety(page, png)) > 0.3, 'the menu screenshot is mostly one colour');
      // The canvas is the room's picture at the screen's full width, one
      // backing pixel to each of the screen's (layout keeps 64ths of a pixel).
      const canvas = await page.evaluate(() => {
        const c = document.getElementById('game');
        const r = c.getBoundingClientRect();
        return { backing: [c.width, c.height], css: [r.width * 3, r.height * 3] };
      });
      assert.deepEqual(canvas.backing, [390 * 3, Math.round((704 * 390 * 3) / 512)]);
      canvas.css.forEach((v, i) => assert.ok(Math.abs(v - canvas.backing[i]) < 0.1, `${v}`));

      // Turned to landscape, the pictures are made again at the new scale.
      await page.setViewport({ ...phone, width: 844, height: 390 });
      await page.waitForFunction(
        (want) => Math.abs(SkiesWeb.scale - want) < 1e-9 && SkiesWeb.artReady,
        { timeout: 5000 },
        Math.min((844 * 3) / 512, (390 * 3) / 704),
      );
      assert.deepEqual(page.errors, []);
    });
  });

  test('turned to landscape, the scrolling sea shows no seam between its tiles', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      // Fit by the height: 1170 backing rows for 704 room rows, a fractional scale.
      await page.setViewport({ ...phone, width: 844, height: 390 });
      await page.goto(server.url + '?test');
      await waitForState(page, atMenu);
      await page.evaluate(() => skiesTest.gotoRoom('lv3')); // the sea with nothing flying over it
      await waitForState(page, (s) => s.room === 'lv3' && s.frame > 0);
      // Rows of the sea band that are mostly the room's black backdrop, over many frames.
      const seams = await page.evaluate(async () => {
        const c = document.getElementById('game');
        const g = c.getContext('2d');
        const scale = Math.min(c.width / 512, c.height / 704);
        const x = Math.floor((c.width - 512 * scale) / 2),
          w = Math.round(512 * scale);
        const top = Math.round(60 * scale),
          bottom = Math.round(600 * scale);
        const found = [];
        for (let sample = 0; sample < 60; ++sample) {
          await new Promise((r) => requestAnimationFrame(r));
          const px = g.getImageData(x, top, w, bottom - top).data;
          for (let row = 0; row < bottom - top; ++row) {
            let dark = 0;
            for (let i = row * w * 4, end = i + w * 4; i < end; i += 4)
              if (px[i] + px[i + 1] + px[i + 2] === 0) ++dark;
            if (dark > w / 2) found.push(`sample ${sample}, row ${top + row}`);
          }
        }
        return found;
      });
      assert.deepEqual(seams, []);
      assert.deepEqual(page.errors, []);
    });
  });

  test('a tap on NEW GAME starts stage 1; a held, moving finger steers and fires', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await page.goto(server.url + '?test');
      await waitForState(page, atMenu);
      await tap(page, { x: 500, y: 20 }); // beside every button: nothing happens
      await tap(page, 'obj_new'); // NEW GAME, a quick tap between two frames
      const s = await waitForState(page, (s) => s.room === 'lv1' && s.plane);
      assert.equal(s.stage, 1);
      const startX = s.plane.x;

      let at = await onScreen(page, { x: startX, y: 650 });
      await page.touchscreen.touchStart(at.x, at.y);
      for (let i = 1; i <= 20; ++i) {
        at = await onScreen(page, { x: startX - 6 * i, y: 650 });
        await page.touchscreen.touchMove(at.x, at.y);
        await new Promise((r) => setTimeout(r, 25));
      }
      const held = await waitForState(
        page,
        (s) => s.plane && s.plane.x < startX - 60 && (s.counts.obj_Player_Bullet || 0) > 0,
      );
      await page.screenshot({ path: path.join(shots, 'play.png') });
      await page.touchscreen.touchEnd();
      assert.ok(held.plane.x < startX);
      assert.deepEqual(page.errors, []);
    });
  });

  test('a finger held through the end of a stage does not press RETRY when it lifts', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await page.goto(server.url + '?test');
      await waitForState(page, atMenu);
      await page.evaluate(() => skiesTest.startStage(1, 12, 999, false));
      await waitForState(page, (s) => s.room === 'lv1' && s.plane);
      // Where RETRY will stand on the result screen.
      const retry = await onScreen(page, { x: 144, y: 590 });
      await page.touchscreen.touchStart(retry.x, retry.y); // steers and fires the whole stage
      const ended = await waitForState(page, (s) => s.room === 'rm_stage_end', 90000);
      await page.touchscreen.touchEnd();
      const after = await waitForState(page, (s) => s.frame > ended.frame + 30);
      assert.equal(after.room, 'rm_stage_end');

      await tap(page, 'obj_retry'); // a touch of the result screen's own
      await waitForState(page, (s) => s.room === 'lv1');
      assert.deepEqual(page.errors, []);
    });
  });

  test('the audio context runs after the first touch', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await page.evaluateOnNewDocument(holdAudioUntilGesture);
      await page.goto(server.url + '?test');
      await waitForState(page, atMenu);
      assert.equal(await page.evaluate(() => skiesTest.audioState()), 'suspended');
      await tap(page, { x: 500, y: 20 });
      await page.waitForFunction(() => skiesTest.audioState() === 'running', { timeout: 5000 });
    });
  });

  test('eight explosions over the loudest music stay under full scale; a click alone is unchanged', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await page.goto(server.url);
      await waitForState(page, atMenu);
      await page.waitForFunction(
        () => {
          const a = SkiesWeb.audio;
          return a.buffers.snd_Explosion1 && a.buffers.snd__click && a.playing.snd_bg?.length;
        },
        { timeout: 20000 },
      );
      // The page's own buffers through the page's own output chain, rendered
      // offline; the music as the page queued it, a few seconds of its slices.
      const r = await page.evaluate(async () => {
        const a = SkiesWeb.audio;
        const rate = a.ctx.sampleRate;
        const seen = new Set(),
          slices = [];
        for (const until = performance.now() + 3000; performance.now() < until; ) {
          for (const src of a.playing.snd_bg || []) {
            if (seen.has(src)) continue;
            seen.add(src);
            slices.push(src.buffer.getChannelData(0));
          }
          await new Promise((done) => setTimeout(done, 100));
        }
        const queued = new Float32Array(slices.reduce((n, s) => n + s.length, 0));
        slices.reduce((at, s) => (queued.set(s, at), at + s.length), 0);
        const buffers = { ...a.buffers, snd_bg: a.ctx.createBuffer(1, queued.length, rate) };
        buffers.snd_bg.copyToChannel(queued, 0);
        const data = (name) => buffers[name].getChannelData(0);
        const loudestAt = (s) => s.reduce((m, v, i) => (Math.abs(v) > Math.abs(s[m]) ? i : m), 0);
        const render = async (frames, plays) => {
          const off = new OfflineAudioContext(1, frames, rate);
          const input = a.master(off, off.destination);
          for (const [name, offset] of plays) {
            const src = off.createBufferSource();
            src.buffer = buffers[name];
            src.connect(input);
            src.start(0, offset / rate);
          }
          return (await off.startRendering()).getChannelData(0);
        };
        const peak = (s) => s.reduce((m, v) => Math.max(m, Math.abs(v)), 0);
        const music = data('snd_bg'),
          boom = data('snd_Explosion1');
        const from = Math.min(
          Math.max(0, loudestAt(music) - loudestAt(boom)),
          music.length - boom.length,
        );
        const plays = [['snd_bg', from]];
        for (let i = 0; i < 8; ++i) plays.push(['snd_Explosion1', 0]);
        let sum = 0;
        for (let i = 0; i < boom.length; ++i)
          sum = Math.max(sum, Math.abs(music[from + i] + 8 * boom[i]));
        const loud = await render(rate, plays);
        const click = data('snd__click');
        const alone = await render(click.length, [['snd__click', 0]]);
        return {
          sum,
          peak: peak(loud),
          clickOff: alone.reduce((m, v, i) => Math.max(m, Math.abs(v - click[i])), 0),
        };
      });
      assert.ok(r.sum > 2, `a plain sum would peak at ${r.sum}`);
      assert.ok(r.peak < 1 && r.peak > 0.95, `the mix peaks at ${r.peak}`);
      // Unchanged but for the shaper's float rounding, a small part of a 16-bit step.
      assert.ok(r.clickOff < 1e-5, `the click alone is off by ${r.clickOff}`);
    });
  });

  test('EXIT leaves a page that offers to play again; store links open in a new tab', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await page.goto(server.url + '?test');
      await waitForState(page, atMenu);
      await page.evaluate(() => {
        window.opened = [];
        window.open = (...args) => {
          window.opened.push(args);
          return null;
        };
      });
      await tap(page, 'obj_prom1'); // the first store button
      await page.waitForFunction(() => window.opened.length > 0, { timeout: 5000 });
      const [url, target] = (await page.evaluate(() => window.opened))[0];
      assert.match(url, /^https:\/\//);
      assert.equal(target, '_blank');

      await tap(page, 'obj_exit');
      await page.waitForSelector('#ended:not([hidden])', { timeout: 5000 });
      assert.equal((await state(page)).running, false);
    });
  });
});

describe('saves in the browser', () => {
  test('a save made in the shop survives a reload; a corrupt one loads the defaults', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await page.goto(server.url + '?test');
      await waitForState(page, atMenu);
      await page.evaluate(() => {
        skiesTest.setScore(4321);
        skiesTest.gotoRoom('rm_buy');
      });
      await waitForState(page, (s) => s.room === 'rm_buy' && s.frame > 0);
      await tapUntil(page, 'alt', (s) => s.room === 'rm_main'); // BACK saves
      assert.match(await page.evaluate(() => localStorage.getItem('save.ini')), /score\s*=\s*4321/);

      await page.reload();
      const kept = await waitForState(page, atMenu);
      assert.equal(kept.score, 4321);

      await page.evaluate(() =>
        localStorage.setItem(
          'save.ini',
          '\u0000garbage\n[save]\nscore = lots\nstage = 99\nbullet = -3\nship = 7\n',
        ),
      );
      await page.reload();
      const fresh = await waitForState(page, atMenu);
      assert.deepEqual([fresh.score, fresh.stage, fresh.bullet], [0, 1, 0]);
      assert.deepEqual(page.errors, []);
    });
  });

  test('each save a refused storage turns down gives one console line; play goes on', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await page.goto(server.url + '?test');
      await waitForState(page, atMenu);
      await page.evaluate(() => {
        Storage.prototype.setItem = () => {
          throw new DOMException('full', 'QuotaExceededError');
        };
      });
      for (let i = 0; i < 2; ++i) {
        await page.evaluate((n) => {
          skiesTest.setScore(100 + n);
          skiesTest.gotoRoom('rm_buy');
        }, i);
        await waitForState(page, (s) => s.room === 'rm_buy');
        await tapUntil(page, 'alt', (s) => s.room === 'rm_main'); // BACK
      }
      const lines = [...page.errors, ...page.warnings];
      assert.equal(lines.length, 2, lines.join('\n'));
      for (const line of lines) assert.match(line, /save\.ini.*QuotaExceededError/);
      const after = await state(page);
      assert.equal(after.running, true);
      assert.equal(after.counts.obj_save_notice, 1); // the player's line
    });
  });

  test('a storage that refuses the read: the player is told, the game starts fresh', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await page.evaluateOnNewDocument(() => {
        Storage.prototype.getItem = () => {
          throw new DOMException('denied', 'SecurityError');
        };
      });
      await page.goto(server.url + '?test');
      const s = await waitForState(page, (t) => t.counts.obj_save_notice === 1);
      assert.deepEqual([s.stage, s.score], [1, 0]);
      const lines = [...page.errors, ...page.warnings];
      assert.equal(lines.length, 1, lines.join('\n'));
      assert.match(lines[0], /save\.ini: cannot be read \(SecurityError: denied\)/);
    });
  });

  // The text of the desktop's save test ANulOrABrokenCharacterCostsOnlyItsLine,
  // and the progress the desktop loads from its bytes.
  test('a NUL or a lone surrogate costs only its line, as on the desktop', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await page.goto(server.url + '?test');
      await waitForState(page, atMenu);
      await page.evaluate(() =>
        localStorage.setItem(
          'save.ini',
          '[save]\nstage=7\nbullet=2\u0000garbage\nscore=12345\nship=2\uD800\nlevel=3\n',
        ),
      );
      await page.reload();
      const s = await waitForState(page, atMenu);
      assert.deepEqual([s.stage, s.bullet, s.score, s.ship, s.level], [7, 2, 12345, 1, 3]);
    });
  });
});

describe('offline', () => {
  test('with the server stopped, a reload starts the game from the service worker', async () => {
    const own = await serve();
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await page.goto(own.url);
      await waitForState(page, atMenu);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await own.stop();
      await page.reload();
      await waitForState(page, atMenu);
      assert.deepEqual(page.errors, []);
    });
  });
});

describe('a first visit', () => {
  test("downloads each file once: the worker's install revalidates what the page has", async () => {
    const own = await serve(site);
    await withBrowser(async (browser) => {
      // Every answer off the network that carried a file's body (a 200, where a
      // revalidation is a 304), by address, from the page or the worker.
      const bodies = new Map();
      const count = (session, who) => {
        const urls = new Map();
        session.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
        session.on('Network.responseReceivedExtraInfo', (e) => {
          if (e.statusCode !== 200) return;
          const url = urls.get(e.requestId);
          bodies.set(url, [...(bodies.get(url) || []), who]);
        });
        return session.send('Network.enable');
      };
      await onServiceWorkers(chromium, (s) => count(s, 'worker'));
      const page = await phonePage(browser);
      await count(await page.createCDPSession(), 'page');
      await page.goto(own.url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const twice = [...bodies].filter(([, who]) => who.length > 1);
      assert.ok(bodies.size > 20, `only ${bodies.size} files seen`);
      assert.deepEqual(twice, []);
    });
    await own.stop();
  });
});

describe('the same game as the desktop', () => {
  const simulator = path.join(repo, 'build', 'default', 'tools', 'simulate');
  test("one seed and the built-in player give the desktop headless run's outcome", async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await page.goto(server.url + '?test');
      await waitForState(page, atMenu);
      for (const [stage, seed, weapon, hp] of [
        [1, 5, 3, 999],
        [12, 9, 12, 4],
        [23, 3, 6, 999],
      ]) {
        const desktop = execFileSync(
          simulator,
          ['--stage', stage, '--seed', seed, '--weapon', weapon, '--hp', hp].map(String),
          { encoding: 'utf8' },
        ).trim();
        const web = await page.evaluate(
          (...a) => skiesTest.simulate(...a),
          stage,
          seed,
          weapon,
          hp,
        );
        assert.equal(web, desktop);
      }
    });
  });
});

describe("the players' site", () => {
  test('carries no test code: no hooks in its module, no test script', () => {
    const files = fs.readdirSync(site, { recursive: true });
    assert.ok(files.includes('skies.js'), `no module in ${site}`);
    assert.deepEqual(
      files.filter((f) => /test/i.test(f)),
      [],
    );
    for (const f of ['index.html', 'boot.js', 'skies.js', 'sw.js'])
      assert.doesNotMatch(
        fs.readFileSync(path.join(site, f), 'utf8'),
        /_skies_\w+|skiesTest|test\.js/,
        f,
      );
  });
});
