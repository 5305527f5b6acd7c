// Lays out the static site from the built module and the game's files:
//   node web/site.mjs MODULE_DIR OUT_DIR [--test]
// index page, module, pictures, fonts (as WOFF2 subsets of the characters
// the game draws, font_subset.txt), the web app manifest with icons drawn
// from the game's own pictures, and a service worker that caches every file
// of this build under a version made from their contents. With --test, the
// browser tests' site instead: its page runs the test module (skies_test)
// and the test hooks' script, test.js.
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const args = process.argv.slice(2);
const forTests = args.includes('--test');
const [moduleDir, outDir] = args.filter((a) => a !== '--test').map((p) => path.resolve(p));
if (!moduleDir || !outDir) {
  console.error('usage: node web/site.mjs MODULE_DIR OUT_DIR [--test]');
  process.exit(2);
}

const copy = (from, to) => {
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.copyFileSync(from, to);
};

fs.rmSync(outDir, { recursive: true, force: true });
for (const f of ['boot.js', 'manifest.webmanifest']) copy(path.join(here, f), path.join(outDir, f));
const module = forTests ? 'skies_test' : 'skies';
for (const f of [`${module}.js`, `${module}.wasm`])
  copy(path.join(moduleDir, f), path.join(outDir, f));
// The tests' page is the players' one with the test module and its hooks.
const page = fs.readFileSync(path.join(here, 'index.html'), 'utf8');
const moduleTag = '<script src="skies.js" async></script>';
if (!page.includes(moduleTag))
  throw new Error(`index.html does not load the module by ${moduleTag}`);
fs.writeFileSync(
  path.join(outDir, 'index.html'),
  forTests
    ? page.replace(
        moduleTag,
        `<script src="test.js"></script>\n<script src="${module}.js" async></script>`,
      )
    : page,
);
if (forTests) copy(path.join(here, 'test.js'), path.join(outDir, 'test.js'));

const sprites = path.join(root, 'assets', 'sprites');
for (const f of fs
  .readdirSync(sprites)
  .filter((f) => f.endsWith('.svg'))
  .sort())
  copy(path.join(sprites, f), path.join(outDir, 'assets', 'sprites', f));

// The fonts the font manifest names, listed by the module's build (the game's
// own reader of the manifest), served under fonts/ by file name as WOFF2
// subsets of the characters the game draws; made again only when the font or
// the characters change.
const ranges = fs
  .readFileSync(path.join(here, 'font_subset.txt'), 'utf8')
  .split('\n')
  .map((l) => l.trim())
  .filter((l) => l && !l.startsWith('#'));
for (const file of new Set(
  fs.readFileSync(path.join(moduleDir, 'fonts.txt'), 'utf8').split('\n').filter(Boolean),
)) {
  const name = `${path.basename(file, path.extname(file))}.woff2`;
  const key = createHash('sha256')
    .update(fs.readFileSync(file))
    .update(ranges.join(','))
    .digest('hex')
    .slice(0, 16);
  const subset = path.join(path.dirname(outDir), 'web-fonts', key, name);
  if (!fs.existsSync(subset)) {
    fs.mkdirSync(path.dirname(subset), { recursive: true });
    const made = `${subset}.part`;
    try {
      execFileSync(
        'pyftsubset',
        [file, `--unicodes=${ranges.join(',')}`, '--flavor=woff2', `--output-file=${made}`],
        { stdio: ['ignore', 'ignore', 'pipe'] },
      );
    } catch (e) {
      if (e.code === 'ENOENT')
        throw new Error(
          "pyftsubset not found: the page's fonts need fonttools and python3-brotli (scripts/deps.sh installs them)",
        );
      throw new Error(`pyftsubset failed on ${file}: ${String(e.stderr || e.message).trim()}`);
    }
    fs.renameSync(made, subset);
  }
  copy(subset, path.join(outDir, 'fonts', name));
}

// Icons: the plane over the sea, drawn by the browser; made again only when
// their pictures change.
const iconInputs = ['sea.svg', 'MyPlane.svg'].map((f) => path.join(sprites, f));
const iconKey = createHash('sha256')
  .update(iconInputs.map((f) => fs.readFileSync(f)).join(''))
  .digest('hex')
  .slice(0, 16);
const iconCache = path.join(path.dirname(outDir), 'web-icons', iconKey);
for (const size of [192, 512]) {
  const png = path.join(iconCache, `icon-${size}.png`);
  if (!fs.existsSync(png)) {
    fs.mkdirSync(iconCache, { recursive: true });
    const page = path.join(iconCache, `icon-${size}.html`);
    const plane = Math.round(size * 0.7);
    fs.writeFileSync(
      page,
      `<!doctype html><body style="margin:0;overflow:hidden">
<div style="width:${size}px;height:${size}px;position:relative;overflow:hidden;
background:url('file://${iconInputs[0]}') 0 0/${size * 2}px ${size}px">
<img src="file://${iconInputs[1]}" style="position:absolute;left:${(size - plane) / 2}px;
top:${(size - plane) / 2}px;width:${plane}px;height:${plane}px"></div></body>`,
    );
    execFileSync(
      process.env.CHROMIUM || '/usr/bin/chromium',
      [
        '--headless',
        '--no-sandbox',
        '--disable-gpu',
        '--hide-scrollbars',
        '--allow-file-access-from-files',
        `--window-size=${size},${size}`,
        `--screenshot=${png}`,
        `file://${page}`,
      ],
      { stdio: 'ignore' },
    );
    if (!fs.existsSync(png)) throw new Error(`cannot draw the ${size} px icon`);
  }
  copy(png, path.join(outDir, 'icons', `icon-${size}.png`));
}

// Every file, for the service worker to cache, and the build's version.
const files = [];
const walk = (dir) => {
  for (const e of fs
    .readdirSync(dir, { withFileTypes: true })
    .sort((a, b) => a.name.localeCompare(b.name))) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) walk(p);
    else files.push(path.relative(outDir, p).split(path.sep).join('/'));
  }
};
walk(outDir);
const version = createHash('sha256');
for (const f of files) version.update(f).update(fs.readFileSync(path.join(outDir, f)));
// The worker's template holds its version and its file list as placeholders
// (the list's in a form the formatter may spread over lines).
const swTemplate = fs.readFileSync(path.join(here, 'sw.js'), 'utf8');
const filesPlaceholder = /\[\s*\/\* @FILES@ \*\/\s*\]/;
if (!swTemplate.includes("'@VERSION@'") || !filesPlaceholder.test(swTemplate))
  throw new Error('sw.js has lost its @VERSION@ or @FILES@ placeholder');
const sw = swTemplate
  .replace('@VERSION@', version.digest('hex').slice(0, 16))
  .replace(filesPlaceholder, JSON.stringify(['./', ...files], null, 2));
fs.writeFileSync(path.join(outDir, 'sw.js'), sw);
console.log(`site: ${outDir} (${files.length + 1} files)`);
