// The web build's figures, each the median of several runs in headless
// chromium as a phone, each run on a fresh profile (not a test: the machine
// is shared and noisy).
//   node figures.mjs [--runs N] [--seconds S]
// 1. a first visit to the players' site: the bytes the browser received
//    (encodedDataLength, as DevTools counts them) for the page's fetches and
//    the service worker's, until the worker is active with its files cached;
// 2. from navigation start to the first drawn frame;
// 3. the main thread's whole work per drawn frame, in stage 30 with weapon
//    level 12 on the built-in player, at 1x and 4x CPU throttling: from a
//    DevTools trace, the task that ran the frame's animation callback
//    (script, canvas drawing, paint and commit) and the main thread's busy
//    time from one drawn frame to the next; median, 99th percentile, and the
//    frames the game's clock called for that were not drawn;
// 4. after that stage: the page's renderer process's PSS (and its anonymous,
//    shared-memory and file-backed parts), the wasm heap and the JS heap.
// Pages 2-4 run on the tests' site, for its hooks.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, onServiceWorkers, phonePage, serve, site, waitForState } from './harness.mjs';

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i >= 0 ? Number(process.argv[i + 1]) : fallback;
};
const runs = arg('--runs', 5);
const seconds = arg('--seconds', 15);
const roomSpeed = 30; // the game's frames per second

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const percentile = (xs, p) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)];
};
const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;
const mb = (n) => `${(n / 1e6).toFixed(1)} MB`;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function withBrowser(body) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'skies-figures-'));
  const browser = await launch(profile);
  try {
    return await body(browser);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// Counts what a CDP session's Network domain saw finish.
function countBytes(session) {
  const tally = { bytes: 0, requests: 0 };
  session.on('Network.loadingFinished', (e) => {
    tally.bytes += e.encodedDataLength;
    tally.requests += 1;
  });
  return tally;
}

// 1. A first visit: the page's fetches and the worker's, each on its own target.
async function firstVisit(url) {
  return withBrowser(async (browser) => {
    const page = await phonePage(browser);
    const client = await page.createCDPSession();
    await client.send('Network.enable');
    const pageTally = countBytes(client);
    const workers = [];
    await onServiceWorkers(browser, async (s) => {
      workers.push(countBytes(s));
      await s.send('Network.enable').catch(() => {});
    });
    await page.goto(url);
    await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.ready;
      // Active means installed: every file of the build is in its cache.
      if (reg.active.state !== 'activated')
        await new Promise((r) =>
          reg.active.addEventListener('statechange', () => reg.active.state === 'activated' && r()),
        );
    });
    const worker = () =>
      workers.reduce((a, t) => ({ bytes: a.bytes + t.bytes, requests: a.requests + t.requests }), {
        bytes: 0,
        requests: 0,
      });
    // Whatever the page still loads once it is up (pictures of later rooms).
    let last = -1;
    while (last !== pageTally.requests + worker().requests) {
      last = pageTally.requests + worker().requests;
      await sleep(1500);
    }
    return { page: { ...pageTally }, worker: worker() };
  });
}

// 2. Navigation start to the first drawn frame (the page's own performance.now()).
async function firstFrame(url) {
  return withBrowser(async (browser) => {
    const page = await phonePage(browser);
    await page.goto(url);
    await page.waitForFunction(() => window.skiesTest && skiesTest.firstFrameAt() > 0, {
      timeout: 20000,
    });
    return page.evaluate(() => skiesTest.firstFrameAt());
  });
}

const traceCategories = [
  '-*',
  'devtools.timeline',
  'disabled-by-default-devtools.timeline',
  'disabled-by-default-devtools.timeline.frame',
  'toplevel',
];
const isTask = (e) =>
  e.ph === 'X' && (e.name === 'RunTask' || e.name === 'ThreadControllerImpl::RunTask');

// From a trace: the main thread's top-level tasks, and those that drew a game
// frame (the test page marks each with a time stamp).
function frameTasks(trace) {
  const events = trace.traceEvents;
  const marks = events.filter(
    (e) => e.name === 'TimeStamp' && e.args?.data?.message === 'skies-frame',
  );
  if (!marks.length) throw new Error('no drawn frame in the trace');
  const { pid, tid } = marks[0];
  const tasks = events
    .filter((e) => isTask(e) && e.pid === pid && e.tid === tid)
    .sort((a, b) => a.ts - b.ts);
  // Nested tasks (a task run inside another) count once, in their outer one.
  const top = [];
  for (const t of tasks) {
    const outer = top[top.length - 1];
    if (outer && t.ts < outer.ts + outer.dur) continue;
    top.push(t);
  }
  const drawn = [];
  let i = 0;
  for (const m of marks.sort((a, b) => a.ts - b.ts)) {
    while (i < top.length && top[i].ts + top[i].dur < m.ts) ++i;
    if (i < top.length && top[i].ts <= m.ts) drawn.push(i);
  }
  const frameMs = drawn.map((k) => top[k].dur / 1000);
  // Busy from the start of one drawn frame's task to the next one's.
  const busyMs = [];
  for (let k = 1; k < drawn.length; ++k) {
    let busy = 0;
    for (let j = drawn[k - 1]; j < drawn[k]; ++j) busy += top[j].dur;
    busyMs.push(busy / 1000);
  }
  const span = (marks[marks.length - 1].ts - marks[0].ts) / 1e6;
  const due = Math.round(span * roomSpeed) + 1;
  return { pid, frameMs, busyMs, dropped: Math.max(0, 1 - marks.length / due) };
}

// A process's proportional set size from its smaps_rollup, in bytes: the
// whole, and its parts: anonymous (the page's own heaps and canvases), shared
// memory (the frames handed to the compositor) and file-backed (chromium's
// code, whose share depends on how many of its processes run at the time).
function pss(pid) {
  const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  const kb = (key) => {
    const m = new RegExp(`^${key}:\\s+(\\d+) kB`, 'm').exec(rollup);
    return m ? Number(m[1]) * 1024 : NaN;
  };
  return { all: kb('Pss'), anon: kb('Pss_Anon'), shmem: kb('Pss_Shmem'), file: kb('Pss_File') };
}
// Whether `pid` is a renderer under the browser process `root`.
function isRendererOf(pid, root) {
  for (let p = pid; p > 1; ) {
    const stat = fs.readFileSync(`/proc/${p}/stat`, 'utf8');
    p = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    if (p === root)
      return fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer');
  }
  return false;
}

// 3 and 4. The stage at each throttling rate, then the memory.
async function stageRun(url) {
  return withBrowser(async (browser) => {
    const page = await phonePage(browser);
    const client = await page.createCDPSession();
    await page.goto(url + '?test');
    await waitForState(page, (s) => s.room === 'rm_main' && s.frame > 100);
    await page.evaluate(() => {
      skiesTest.markFrames();
      skiesTest.startStage(30, 12, 999, true);
    });
    await sleep(2000);
    const out = {};
    for (const rate of [1, 4]) {
      await client.send('Emulation.setCPUThrottlingRate', { rate });
      await page.tracing.start({ categories: traceCategories });
      await sleep(seconds * 1000);
      const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString('utf8'));
      out[rate] = frameTasks(trace);
    }
    await client.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    const s = await waitForState(page, () => true);
    if (s.room !== 'lv1') console.warn(`left the stage early, in ${s.room}`);
    const { pid } = out[1];
    if (!isRendererOf(pid, browser.process().pid))
      throw new Error(`${pid} is not this browser's renderer`);
    await client.send('Performance.enable');
    const { metrics } = await client.send('Performance.getMetrics');
    out.memory = {
      pss: pss(pid),
      wasm: await page.evaluate(() => skiesTest.wasmBytes()),
      js: metrics.find((m) => m.name === 'JSHeapUsedSize').value,
    };
    return out;
  });
}

const players = await serve(site);
const tests = await serve();
try {
  const visits = [];
  for (let i = 0; i < runs; ++i) visits.push(await firstVisit(players.url));
  const total = (v) => v.page.bytes + v.worker.bytes;
  console.log(
    `first visit: ${kib(median(visits.map(total)))} received ` +
      `(page ${kib(median(visits.map((v) => v.page.bytes)))} in ` +
      `${median(visits.map((v) => v.page.requests))} requests, service worker ` +
      `${kib(median(visits.map((v) => v.worker.bytes)))} in ` +
      `${median(visits.map((v) => v.worker.requests))}; runs: ` +
      `${visits.map((v) => kib(total(v))).join(', ')})`,
  );

  const firsts = [];
  for (let i = 0; i < runs; ++i) firsts.push(await firstFrame(tests.url));
  console.log(
    `navigation to first frame: median ${median(firsts).toFixed(0)} ms ` +
      `(runs: ${firsts.map((t) => t.toFixed(0)).join(', ')})`,
  );

  const stages = [];
  for (let i = 0; i < runs; ++i) {
    const r = await stageRun(tests.url);
    stages.push(r);
    console.log(
      `  run ${i + 1}: ` +
        [1, 4]
          .map(
            (rate) =>
              `${rate}x ${r[rate].frameMs.length} frames, median ${median(r[rate].frameMs).toFixed(1)} ms, ` +
              `p99 ${percentile(r[rate].frameMs, 99).toFixed(1)} ms, ` +
              `${(100 * r[rate].dropped).toFixed(0)}% dropped`,
          )
          .join('; ') +
        `; PSS ${mb(r.memory.pss.all)}`,
    );
  }
  for (const rate of [1, 4]) {
    const of = (f) => median(stages.map((r) => f(r[rate]))).toFixed(1);
    console.log(
      `stage 30, weapon 12, main thread per drawn frame at ${rate}x CPU: ` +
        `task median ${of((r) => median(r.frameMs))} ms, p99 ${of((r) => percentile(r.frameMs, 99))} ms; ` +
        `busy frame to frame median ${of((r) => median(r.busyMs))} ms, ` +
        `p99 ${of((r) => percentile(r.busyMs, 99))} ms; ` +
        `${of((r) => 100 * r.dropped)}% of frames not drawn`,
    );
  }
  const mem = (k) => median(stages.map((r) => r.memory[k]));
  const part = (k) => mb(median(stages.map((r) => r.memory.pss[k])));
  console.log(
    `after the stage: renderer PSS ${part('all')} (anonymous ${part('anon')}, ` +
      `shared memory ${part('shmem')}, files ${part('file')}), wasm heap ${mb(mem('wasm'))}, ` +
      `JS heap ${mb(mem('js'))} (medians of ${runs} runs)`,
  );
} finally {
  await players.stop();
  await tests.stop();
}
