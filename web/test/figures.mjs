// The web build's figures, each the median of several runs in headless
// chromium as a phone (not a test: the machine is shared and noisy).
//   node figures.mjs [--runs N] [--seconds S]
// 1. the players' site's download, each file gzipped (the pages run on the
//    tests' site, for its hooks);
// 2. from navigation to the first drawn frame, on a fresh profile;
// 3. logic and drawing per frame in stage 30 with weapon level 12 (the
//    built-in player steering): median and 99th percentile.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, phonePage, serve, site, waitForState } from './harness.mjs';

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i >= 0 ? Number(process.argv[i + 1]) : fallback;
};
const runs = arg('--runs', 5);
const seconds = arg('--seconds', 40);

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const percentile = (xs, p) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)];
};

function siteSize() {
  let raw = 0,
    gz = 0;
  const walk = (dir) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      const p = path.join(dir, e.name);
      if (e.isDirectory()) {
        walk(p);
        continue;
      }
      const bytes = fs.readFileSync(p);
      raw += bytes.length;
      gz += zlib.gzipSync(bytes, { level: 9 }).length;
    }
  };
  walk(site);
  return {
    raw,
    gz,
    wasm: zlib.gzipSync(fs.readFileSync(path.join(site, 'skies.wasm')), { level: 9 }).length,
  };
}

async function withPage(body) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'skies-figures-'));
  const browser = await launch(profile);
  try {
    return await body(await phonePage(browser));
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

const server = await serve();
try {
  const size = siteSize();
  console.log(
    `site download: ${(size.gz / 1024).toFixed(0)} KB gzipped (${(size.raw / 1024).toFixed(0)} KB raw); ` +
      `wasm ${(size.wasm / 1024).toFixed(0)} KB gzipped`,
  );

  const firsts = [];
  for (let i = 0; i < runs; ++i) {
    firsts.push(
      await withPage(async (page) => {
        await page.goto(server.url);
        await page.waitForFunction(() => window.skiesTest && skiesTest.firstFrameAt() > 0, {
          timeout: 20000,
        });
        return page.evaluate(() => skiesTest.firstFrameAt());
      }),
    );
  }
  console.log(
    `navigation to first frame: median ${median(firsts).toFixed(0)} ms ` +
      `(runs: ${firsts.map((t) => t.toFixed(0)).join(', ')})`,
  );

  const medians = [],
    p99s = [];
  for (let i = 0; i < runs; ++i) {
    const times = await withPage(async (page) => {
      await page.goto(server.url + '?test');
      await waitForState(page, (s) => s.room === 'rm_main' && s.frame > 100);
      const before = await page.evaluate(() => skiesTest.frameTimes().length);
      await page.evaluate(() => skiesTest.startStage(30, 12, 999, true));
      await new Promise((r) => setTimeout(r, seconds * 1000));
      const s = await waitForState(page, () => true);
      if (s.room !== 'lv1') console.warn(`left the stage early, in ${s.room}`);
      return (await page.evaluate(() => skiesTest.frameTimes())).slice(before + 2);
    });
    medians.push(median(times));
    p99s.push(percentile(times, 99));
    console.log(
      `  run ${i + 1}: ${times.length} frames, median ${median(times).toFixed(3)} ms, ` +
        `p99 ${percentile(times, 99).toFixed(3)} ms`,
    );
  }
  console.log(
    `stage 30, weapon 12, step + draw: median ${median(medians).toFixed(3)} ms, ` +
      `99th percentile ${median(p99s).toFixed(3)} ms (medians of ${runs} runs)`,
  );
} finally {
  await server.stop();
}
